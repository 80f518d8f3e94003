#pragma once
// Textures by name (byte-wise order), shared by pointer across the program.

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

extern std::map<std::string, std::shared_ptr<vgk::cTexture>> g_textureRegistry;

// A name that is registered already keeps its texture object, which gets the new pixels or
// files: fonts, sprites and the cursor hold textures by raw pointer.
vgk::cTexture* RegisterTexture(const std::string& name, const cImage& image);
vgk::cTexture* RegisterTextureFile(const std::string& name, const cFilePath& colorFile,
                                   const cFilePath& alphaFile);
// After the device exists: uploads image textures and loads wanted file textures.
void RecreateTextures();
// Before the device goes away.
void ReleaseTextures();
// The texture registered under name, or null.
vgk::cTexture* FindTexture(const std::string& name);
