/*
 * Keeps the textures by name and walks them all when the device comes or goes. ReleaseTextures
 * must run while the device can still be read, since image textures save their pixels then;
 * RecreateTextures later uploads what was saved.
 */
#include "engine/render/TextureRegistry.h"

std::map<std::string, std::shared_ptr<vgk::cTexture>> g_textureRegistry;

vgk::cTexture* RegisterTexture(const std::string& name, const cImage& image)
{
    // A new name gets a null entry here, which the reference then fills in place.
    std::shared_ptr<vgk::cTexture>& entry = g_textureRegistry[name];
    if (entry)
        entry->SetImage(&image);
    else
        entry = std::make_shared<vgk::cTexture>(name, image);
    return entry.get();
}

vgk::cTexture* RegisterTextureFile(const std::string& name, const cFilePath& colorFile,
                                   const cFilePath& alphaFile)
{
    std::shared_ptr<vgk::cTexture>& entry = g_textureRegistry[name];
    if (entry)
        entry->SetFiles(colorFile, alphaFile);
    else
        entry = std::make_shared<vgk::cTexture>(name, colorFile, alphaFile);
    return entry.get();
}

void RecreateTextures()
{
    for (auto& [name, texture] : g_textureRegistry)
    {
        if (!texture)
            continue;
        // Pixels in memory come first, so a file texture that already holds its image is not
        // loaded again.
        if (texture->GetImage())
            texture->OnCreateContext();
        else if (texture->IsWanted())
            texture->Apply();
    }
}

void ReleaseTextures()
{
    for (auto& [name, texture] : g_textureRegistry)
    {
        if (texture)
            texture->OnDeleteContext();
    }
}

vgk::cTexture* FindTexture(const std::string& name)
{
    const auto found = g_textureRegistry.find(name);
    return found != g_textureRegistry.end() ? found->second.get() : nullptr;
}
