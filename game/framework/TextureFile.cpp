/*
 * Turns a texture path into a registered texture: the path is resolved to a colour file, the image
 * is read with its optional mask, the pixels are registered, and the sprite script beside the
 * image runs last. Immediate loading and reloading both go through ReadColorImage and return its
 * error before registering anything. Deferred loading reads no pixels and gives the registry only
 * the two file paths.
 */
#include "game/framework/TextureFile.h"

#include "engine/files/DataManager.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Image.h"
#include "engine/render/TextureRegistry.h"
#include "engine/script/Script.h"

namespace
{
// The order is the preference: with both a .png and a .jpg present, FindTextureFile returns the
// .png.
const char* const kColorExtensions[] = {".png", ".jpg", ".pvr"};

// The path without its extension, taken literally: no path variable is expanded again.
cFilePath WithoutExtension(const cFilePath& path)
{
    std::string full = path.GetFullPath();
    // The extra 1 removes the dot: "a/b.png" has 7 characters, and 7 - 3 - 1 leaves "a/b".
    if (!path.GetExt().empty())
        full.resize(full.size() - path.GetExt().size() - 1);
    return cFilePath().JoinChild(full);
}

// The colour file a path names: itself when it has an extension, else the first image found.
cFilePath ColorFileOf(const cFilePath& path)
{
    return path.GetExt().empty() ? FindTextureFile(path) : path;
}

// The colour image with its mask merged in, when the mask reads.
int ReadColorImage(cImage& image, const cFilePath& colorFile)
{
    const int result = ReadImage(&image, colorFile);
    if (result != DATA_OK)
        return result;
    const cFilePath alphaFile = FindAlphaFile(WithoutExtension(colorFile));
    cImage mask;
    // A missing or unreadable mask is no error: the colour image is then used as it was read.
    if (!alphaFile.IsEmpty() && ReadImage(&mask, alphaFile) == DATA_OK)
        image.MergeAlpha(mask);
    return DATA_OK;
}

void RunSpriteScript(const cFilePath& colorFile)
{
    const cFilePath script = WithoutExtension(colorFile).Join(".lua");
    if (FileExists(script))
        luafile(script);
}
}  // namespace

bool IsTextureExtension(const std::string& ext)
{
    return ext == "png" || ext == "jpg" || ext == "pvr";
}

cFilePath FindTextureFile(const cFilePath& base)
{
    for (const char* extension : kColorExtensions)
    {
        const cFilePath candidate = base.Join(extension);
        if (FileExists(candidate))
            return candidate;
    }
    return cFilePath();
}

cFilePath FindAlphaFile(const cFilePath& base)
{
    const cFilePath candidate = base.Join(".alpha");
    return FileExists(candidate) ? candidate : cFilePath();
}

int LoadTextureFile(const cFilePath& path, bool deferred)
{
    const cFilePath colorFile = ColorFileOf(path);
    if (colorFile.IsEmpty())
        return DATA_CANNOT_OPEN;
    if (deferred)
    {
        // ColorFileOf returns a path with an extension unchecked, and no image is read on this
        // branch, so a missing file has to be caught here.
        if (!FileExists(colorFile))
            return DATA_CANNOT_OPEN;
        RegisterTextureFile(colorFile.GetName(), colorFile,
                            FindAlphaFile(WithoutExtension(colorFile)));
    }
    else
    {
        cImage image;
        const int result = ReadColorImage(image, colorFile);
        if (result != DATA_OK)
            return result;
        RegisterTexture(colorFile.GetName(), image);
    }
    RunSpriteScript(colorFile);
    return DATA_OK;
}

int ReloadTextureFile(const std::string& name, const cFilePath& path)
{
    const cFilePath colorFile = ColorFileOf(path);
    if (colorFile.IsEmpty())
        return DATA_CANNOT_OPEN;
    cImage image;
    const int result = ReadColorImage(image, colorFile);
    if (result != DATA_OK)
        return result;
    // A registered texture keeps its object and takes the new pixels.
    RegisterTexture(name, image);
    // Runs only after the new pixels are registered, so a failed read leaves the script unrun as
    // well.
    RunSpriteScript(colorFile);
    return DATA_OK;
}
