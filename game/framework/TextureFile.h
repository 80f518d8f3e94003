#pragma once
// How a texture name becomes files: a colour image (".png", ".jpg" or ".pvr"), an optional
// ".alpha" mask and an optional ".lua" sprite description, all sharing one base name.

#include "engine/files/FilePath.h"

#include <string>

// 0 registered; 2 no colour file; otherwise the image reader's result.
int LoadTextureFile(const cFilePath& path, bool deferred);
// New pixels for the texture of that name, or a new texture; then its script runs again.
int ReloadTextureFile(const std::string& name, const cFilePath& path);
// The first existing colour image of base (a path without extension), or an empty path.
cFilePath FindTextureFile(const cFilePath& base);
// base + ".alpha" when that file exists, else an empty path.
cFilePath FindAlphaFile(const cFilePath& base);
// The extensions a colour image may have, exactly as written.
bool IsTextureExtension(const std::string& ext);
