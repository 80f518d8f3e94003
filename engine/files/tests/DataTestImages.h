/*
 * Encodes small pictures into strings that tests can write out as files. The PNG encoder takes its
 * settings from a PngPicture and collects libpng's output through a write callback, the JPEG
 * encoder lets the library fill a memory buffer, and the PVR helper places fields at fixed
 * offsets. The functions are inline so that several test sources can include them.
 */
#pragma once
// Image files made in the test itself: PNG and JPEG through the real encoders, PVR headers
// by hand.

#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct PngPicture
{
    uint32_t width = 1;
    uint32_t height = 1;
    int bitDepth = 8;
    int colorType = PNG_COLOR_TYPE_RGB;
    std::vector<uint8_t> rows; // height rows of packed samples, big-endian at 16 bits
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha;
    bool hasTransparentGrey = false;
    uint16_t transparentGrey = 0;
    double gamma = 0; // 0: no gAMA chunk
};

inline void AppendPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

inline std::string EncodePng(const PngPicture& picture)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so a picture it rejects ends as an
    // empty string.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(png, &out, AppendPngBytes, nullptr);
    png_set_IHDR(png, info, picture.width, picture.height, picture.bitDepth, picture.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!picture.palette.empty())
        png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
    if (!picture.paletteAlpha.empty())
        png_set_tRNS(png, info, picture.paletteAlpha.data(), static_cast<int>(picture.paletteAlpha.size()),
                     nullptr);
    if (picture.hasTransparentGrey)
    {
        png_color_16 grey{};
        grey.gray = picture.transparentGrey;
        png_set_tRNS(png, info, nullptr, 0, &grey);
    }
    if (picture.gamma > 0)
        png_set_gAMA(png, info, picture.gamma);
    png_write_info(png, info);
    // The row length follows from the data: 18 bytes in 3 rows give 6, two RGB pixels of 8 bits.
    // libpng reads as many bytes for a row as the size, depth and colour type demand, so rows must
    // hold at least that much. A height of 0 does not get here, as png_set_IHDR rejects it.
    const size_t rowBytes = picture.rows.size() / picture.height;
    for (uint32_t y = 0; y < picture.height; ++y)
        png_write_row(png, const_cast<png_bytep>(picture.rows.data() + y * rowBytes));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// components 1 (grey) or 3 (RGB); pixels row by row.
inline std::string EncodeJpeg(uint32_t width, uint32_t height, int components,
                              const std::vector<uint8_t>& pixels)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The standard handler ends the process on a fatal error, so no failure is returned to the
    // caller.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself and enlarges it as needed. Pointer and
    // size are final only after jpeg_finish_compress, and the memory is the caller's to free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // Chooses its settings by in_color_space, which must therefore be set before.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height)
    {
        JSAMPROW row =
            const_cast<JSAMPROW>(pixels.data() + cinfo.next_scanline * width * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

// The 52-byte version 2 header; every field not given is 0.
inline std::string PvrHeader(uint32_t width, uint32_t height, uint32_t flags, uint32_t alphaMask,
                             const char* identifier = "PVR!")
{
    std::string header(52, '\0');
    auto put = [&header](size_t offset, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // Values are stored lowest byte first, so 52 becomes 34 00 00 00 in hexadecimal. Height comes
    // before width here, the reverse of the parameters.
    put(0, 52);
    put(4, height);
    put(8, width);
    put(16, flags);
    put(40, alphaMask);
    // Copies exactly four characters, so an identifier passed in must have at least that many.
    header.replace(44, 4, identifier, 4);
    return header;
}
