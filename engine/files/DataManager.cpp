/*
 * Turns whole files into images and texts, and texts back into files. ReadImage picks a decoder by
 * extension, then adjusts the pixel layout; ReadText loads all bytes, tells the encoding by the
 * leading mark and hands out UTF-8. The caller's string is assigned only once the text is
 * complete, so a failed read leaves it as it was.
 */
#include "engine/files/DataManager.h"

#include "engine/base/TextUtils.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/File.h"
#include "engine/files/Image.h"

#include <cstdint>
#include <cstring>
#include <vector>

DataResult ReadImage(cImage* image, const cFilePath& path)
{
    if (!image)
        return DATA_NO_TARGET;
    const std::string& ext = path.GetExt();
    DataResult result;
    if (ext == "png")
        result = ReadPng(image, path);
    else if (ext == "jpg" || ext == "alpha")
        result = ReadJpeg(image, path);
    else if (ext == "pvr")
        result = ReadPvr(image, path);
    else
        return DATA_BAD_FORMAT;
    // The layout steps need decoded pixels, so a decoder's failure is returned before them.
    if (result != DATA_OK)
        return result;
    image->SwapRB();
    image->ExpandRGB();
    return DATA_OK;
}

DataResult ReadText(std::string* out, const cFilePath& path)
{
    if (!out)
        return DATA_NO_TARGET;
    cFile file;
    if (file.Open(path, "rb") != FILE_OPENED)
        return DATA_CANNOT_OPEN;
    std::vector<uint8_t> bytes;
    const bool complete = file.ReadAll(bytes);
    file.Close();
    if (!complete || bytes.empty())
        return DATA_BAD_FORMAT;

    std::string text;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    {
        // An odd last byte is dropped: 7 bytes are the mark and 2 units.
        std::vector<uint16_t> units((bytes.size() - 2) / 2);
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<uint16_t>(bytes[2 + 2 * i] | (bytes[3 + 2 * i] << 8));
        text = Utf16ToUtf8(units);
    }
    else
    {
        const size_t skip =
            bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
        text.assign(reinterpret_cast<const char*>(bytes.data()) + skip, bytes.size() - skip);
    }
    const size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    *out = std::move(text);
    return DATA_OK;
}

DataResult WriteText(const std::string& text, const cFilePath& path)
{
    // Whatever the cause, a failed save becomes DATA_CANNOT_OPEN.
    return WriteFileAtomic(path, text).Ok() ? DATA_OK : DATA_CANNOT_OPEN;
}
