/*
 * Describes pixel formats from a constant table and computes the bytes one image level takes. Both
 * table lookups go through Entry, which maps an id outside the table to the unknown format, so
 * callers may pass unchecked ids.
 */
#include "engine/files/PixelFormat.h"

#include <algorithm>

namespace
{

struct sFormatEntry
{
    cPixelFormat format;
    const char* name;
};

// Indexed by id, so the rows must keep the order of ePixelFormatId. After the id come compressed,
// components and alpha.
const sFormatEntry kFormats[PF_COUNT] = {
    {{PF_UNKNOWN, 0, 0, 0}, "?"},
    {{PF_L8, 0, 1, 0}, "L8"},
    {{PF_L8A8, 0, 2, 1}, "L8A8"},
    {{PF_R5G6B5, 0, 3, 0}, "R5G6B5"},
    {{PF_R8G8B8, 0, 3, 0}, "R8G8B8"},
    {{PF_R4G4B4A4, 0, 4, 1}, "R4G4B4A4"},
    {{PF_R8G8B8X8, 0, 4, 0}, "R8G8B8X8"},
    {{PF_R8G8B8A8, 0, 4, 1}, "R8G8B8A8"},
    {{PF_DXT1, 1, 3, 0}, "DXT1"},
    {{PF_DXT3, 1, 4, 1}, "DXT3"},
    {{PF_DXT5, 1, 4, 1}, "DXT5"},
    {{PF_PVRTC2_RGB, 1, 3, 0}, "PVRTC2_RGB"},
    {{PF_PVRTC2_RGBA, 1, 4, 1}, "PVRTC2_RGBA"},
    {{PF_PVRTC4_RGB, 1, 3, 0}, "PVRTC4_RGB"},
    {{PF_PVRTC4_RGBA, 1, 4, 1}, "PVRTC4_RGBA"},
};

const sFormatEntry& Entry(int32_t id)
{
    return kFormats[(id >= 0 && id < PF_COUNT) ? id : PF_UNKNOWN];
}

// Whole 4 x 4 blocks, a partial block at an edge counting as a full one.
uint64_t BlockCount(uint64_t width, uint64_t height)
{
    // 5 x 4 pixels give (8 / 4) * (7 / 4) = 2 * 1 = 2 blocks.
    return ((width + 3) / 4) * ((height + 3) / 4);
}

} // namespace

const cPixelFormat& GetPixelFormat(int32_t id)
{
    return Entry(id).format;
}

const char* PixelFormatName(int32_t id)
{
    return Entry(id).name;
}

int32_t MipLevelCount(uint32_t width, uint32_t height)
{
    uint32_t side = std::max(width, height);
    int32_t count = 0;
    // 8 x 2 counts the sides 8, 4, 2 and 1, so 4 levels.
    while (side > 0)
    {
        ++count;
        side >>= 1;
    }
    return count;
}

uint64_t ImageLevelSize(uint32_t width, uint32_t height, int32_t formatId)
{
    // Widened first, so the products below are computed in 64 bits.
    const uint64_t w = width;
    const uint64_t h = height;
    switch (formatId)
    {
    case PF_L8: return w * h;
    case PF_L8A8:
    case PF_R5G6B5:
    case PF_R4G4B4A4: return 2 * w * h;
    case PF_R8G8B8: return 3 * w * h;
    case PF_R8G8B8X8:
    case PF_R8G8B8A8: return 4 * w * h;
    case PF_DXT1: return BlockCount(w, h) * 8;
    case PF_DXT3:
    case PF_DXT5: return BlockCount(w, h) * 16;
    case PF_PVRTC2_RGB:
    // A side below 8 counts as 8: at 2 bits a pixel, 4 x 4 takes 8 * 8 * 2 / 8 = 16 bytes.
    case PF_PVRTC2_RGBA: return std::max<uint64_t>(w, 8) * std::max<uint64_t>(h, 8) * 2 / 8;
    case PF_PVRTC4_RGB:
    case PF_PVRTC4_RGBA: return std::max<uint64_t>(w, 8) * std::max<uint64_t>(h, 8) * 4 / 8;
    default: return 0;
    }
}
