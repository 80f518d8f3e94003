#pragma once
// The three generation steps of the data set, each writing below the data folder.
#include <string>

namespace datagen {

// Fonts under font/en, covering every character of the given texts.
bool GenerateFonts(const std::string& dataDir, const std::string& texts);
// Pictures and sprite scripts under texture/, and the atlas table for the layouts.
bool GenerateArt(const std::string& dataDir, const std::string& atlasScriptPath);
// Effects under sound/, tracks under music/.
bool GenerateSounds(const std::string& dataDir);

bool WriteTextFile(const std::string& path, const std::string& text);
bool ReadTextFile(const std::string& path, std::string& text);

}  // namespace datagen
