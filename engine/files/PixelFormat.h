#pragma once
// The fifteen pixel formats the engine knows, and the byte size of one image level.

#include <cstdint>

enum ePixelFormatId
{
    PF_UNKNOWN = 0,
    PF_L8 = 1,
    PF_L8A8 = 2,
    PF_R5G6B5 = 3,
    PF_R8G8B8 = 4,
    PF_R4G4B4A4 = 5,
    PF_R8G8B8X8 = 6,
    PF_R8G8B8A8 = 7,
    PF_DXT1 = 8,
    PF_DXT3 = 9,
    PF_DXT5 = 10,
    PF_PVRTC2_RGB = 11,
    PF_PVRTC2_RGBA = 12,
    PF_PVRTC4_RGB = 13,
    PF_PVRTC4_RGBA = 14,
    PF_COUNT = 15,
};

struct cPixelFormat
{
    int32_t id = PF_UNKNOWN;
    int32_t compressed = 0;
    int32_t components = 0;
    int32_t alpha = 0;

    bool operator==(const cPixelFormat& other) const { return id == other.id; }
    bool operator!=(const cPixelFormat& other) const { return id != other.id; }
};

// Sizes read from files are refused above this many pixels on a side.
constexpr uint32_t kMaxImageDimension = 16384;

// The table entry of an id; an id outside the table gives the unknown format.
const cPixelFormat& GetPixelFormat(int32_t id);
// "L8", "DXT1", ...; "?" for the unknown format and ids outside the table.
const char* PixelFormatName(int32_t id);

// 1 + floor(log2(max(width, height))); 0 when both sides are 0.
int32_t MipLevelCount(uint32_t width, uint32_t height);
// Bytes of one width x height level; 0 for an unknown format. 64-bit so that no size a
// file can claim wraps around.
uint64_t ImageLevelSize(uint32_t width, uint32_t height, int32_t formatId);
