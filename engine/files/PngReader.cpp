#include "engine/files/DataManager.h"

#include "engine/files/File.h"
#include "engine/files/Image.h"
#include "engine/log/Log.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

constexpr uint8_t kPngSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr double kScreenGamma = 2.2;
constexpr double kDefaultFileGamma = 0.45455;

// Everything the decoding fills lives outside the function that holds the setjmp, so that
// its values are well defined after libpng jumps back.
struct PngDecoded
{
    cImage image;
    std::vector<uint8_t> scratch;
    std::vector<png_bytep> rows;
    bool pixelsRead = false;
};

// The signature and the start of the header chunk are read before libpng starts, so that a
// refused size never reaches the library; its reads are served from them first.
struct PngSource
{
    cFile* file;
    uint8_t head[24];
    size_t headLength;
    size_t headPos;
};

// A short read is raised as a libpng error instead of handing over stale bytes.
void PngReadData(png_structp png, png_bytep data, png_size_t length)
{
    PngSource* src = static_cast<PngSource*>(png_get_io_ptr(png));
    const size_t fromHead = std::min(length, src->headLength - src->headPos);
    std::memcpy(data, src->head + src->headPos, fromHead);
    src->headPos += fromHead;
    size_t got = fromHead;
    try
    {
        if (got < length)
            got += src->file->Read(data + got, 1, length - got);
    }
    catch (...)
    {
    }
    if (got != length)
        png_error(png, "Read past end of file");
}

uint32_t ReadBE32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

// Width and height of a header chunk that follows the signature; a file that does not
// start so is left to libpng to reject.
bool HeadSizeRefused(const PngSource& src)
{
    if (src.headLength < sizeof(src.head) || std::memcmp(src.head + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t width = ReadBE32(src.head + 16);
    const uint32_t height = ReadBE32(src.head + 20);
    return width == 0 || height == 0 || width > kMaxImageDimension || height > kMaxImageDimension;
}

int32_t FormatOfColorType(int colorType)
{
    switch (colorType)
    {
    case PNG_COLOR_TYPE_GRAY: return PF_L8;
    case PNG_COLOR_TYPE_RGB: return PF_R8G8B8;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return PF_L8A8;
    case PNG_COLOR_TYPE_RGB_ALPHA: return PF_R8G8B8A8;
    default: return PF_UNKNOWN;
    }
}

// False when libpng raised an error.
bool DecodePng(png_structp png, png_infop info, PngDecoded& out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;

    png_set_sig_bytes(png, sizeof(kPngSignature));
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);

    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE && bitDepth <= 8)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    double fileGamma = kDefaultFileGamma;
    if (!png_get_gAMA(png, info, &fileGamma))
        fileGamma = kDefaultFileGamma;
    png_set_gamma(png, kScreenGamma, fileGamma);
    png_set_interlace_handling(png);

    png_read_update_info(png, info);
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    const size_t rowBytes = png_get_rowbytes(png, info);

    // Known formats decode straight into the image; any other only into a scratch block.
    const int32_t format = FormatOfColorType(colorType);
    out.image.Create(format, width, height, 1);
    uint8_t* pixels = out.image.GetLevel(0);
    if (!pixels || out.image.LevelSize(0) != static_cast<uint64_t>(rowBytes) * height)
    {
        out.scratch.resize(rowBytes * height);
        pixels = out.scratch.data();
    }
    out.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        out.rows[y] = pixels + y * rowBytes;

    png_read_image(png, out.rows.data());
    out.pixelsRead = true;
    png_read_end(png, nullptr);
    return true;
}

} // namespace

DataResult ReadPng(cImage* image, const cFilePath& path)
{
    if (!image)
        return DATA_NO_TARGET;
    cFile file;
    if (file.Open(path, "rb") != FILE_OPENED)
        return DATA_CANNOT_OPEN;

    PngSource src{&file, {}, 0, sizeof(kPngSignature)};
    src.headLength = file.Read(src.head, 1, sizeof(src.head));
    if (src.headLength < sizeof(kPngSignature) ||
        std::memcmp(src.head, kPngSignature, sizeof(kPngSignature)) != 0)
    {
        Log("Data Manager", "^5", "Invalid PNG format: Unknown signature in file %s",
            path.GetFullPath());
        return DATA_BAD_FORMAT;
    }
    if (HeadSizeRefused(src))
    {
        Log("Data Manager", "^5", "Invalid PNG format: Image size out of range in file %s",
            path.GetFullPath());
        return DATA_BAD_FORMAT;
    }

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
    {
        Log("Data Manager", "^5", "Create 'png_struct' - failed");
        return DATA_NO_TARGET;
    }
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        Log("Data Manager", "^5", "Create 'png_info' - failed");
        return DATA_NO_TARGET;
    }
    png_set_read_fn(png, &src, PngReadData);

    PngDecoded decoded;
    bool ok = false;
    try
    {
        // Damage after the last row (a missing or broken end chunk) keeps the image.
        ok = DecodePng(png, info, decoded) || decoded.pixelsRead;
    }
    catch (...)
    {
    }
    png_destroy_read_struct(&png, &info, nullptr);
    file.Close();

    if (!ok)
    {
        Log("Data Manager", "^5", "Internal error in PNG file: %s", path.GetFullPath());
        return DATA_NO_TARGET;
    }
    *image = std::move(decoded.image);
    return DATA_OK;
}
