/*
 * Checks the arithmetic behind pixel formats without reading a file: the bytes one image level
 * takes, the properties and names found by format id, and the length of a mip chain. Ids that have
 * no format are part of the cases and must give a harmless answer, such as size 0 or the name "?".
 */
#include "engine/files/Image.h"
#include "engine/files/PixelFormat.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

struct sLevelSizeCase
{
    int32_t format;
    uint32_t width;
    uint32_t height;
    // Needs 64 bits: 65536 x 65536 x 4 is 2^34, which would become 0 in 32 bits.
    uint64_t bytes;
};

TEST(PixelFormatTest, LevelSizes)
{
    // Small block-compressed levels have a least size. DXT1 at 2 x 2 still takes one whole block
    // of 8 bytes, and PVRTC4 at 4 x 4 takes 32, as much as 8 x 8 at 4 bits.
    const sLevelSizeCase cases[] = {
        {PF_UNKNOWN, 16, 16, 0},
        {PF_L8, 3, 5, 15},
        {PF_L8A8, 3, 5, 30},
        {PF_R5G6B5, 4, 4, 32},
        {PF_R8G8B8, 3, 5, 45},
        {PF_R4G4B4A4, 4, 4, 32},
        {PF_R8G8B8X8, 3, 5, 60},
        {PF_R8G8B8A8, 1, 1, 4},
        {PF_DXT1, 2, 2, 8},
        {PF_DXT5, 2, 2, 16},
        {PF_DXT3, 8, 8, 64},
        {PF_PVRTC4_RGB, 4, 4, 32},
        {PF_PVRTC4_RGBA, 16, 16, 128},
        {PF_PVRTC2_RGB, 4, 4, 16},
        {PF_PVRTC2_RGBA, 16, 8, 32},
        {99, 16, 16, 0},
        {-1, 16, 16, 0},
        // Partial blocks count whole: 6 x 6 is 2 x 2 blocks, 5 x 9 is 2 x 3.
        {PF_DXT1, 6, 6, 32},
        {PF_DXT5, 5, 9, 96},
        // No 32-bit wrap-around for sizes a file may claim.
        {PF_R8G8B8A8, 65536, 65536, 17179869184ull},
    };
    for (const sLevelSizeCase& c : cases)
        EXPECT_EQ(ImageLevelSize(c.width, c.height, c.format), c.bytes)
            << "format " << c.format << " " << c.width << "x" << c.height;
}

TEST(PixelFormatTest, TableAndMipCounts)
{
    EXPECT_STREQ(PixelFormatName(PF_R8G8B8X8), "R8G8B8X8");
    EXPECT_STREQ(PixelFormatName(PF_PVRTC4_RGBA), "PVRTC4_RGBA");
    EXPECT_STREQ(PixelFormatName(20), "?");
    const cPixelFormat& dxt3 = GetPixelFormat(PF_DXT3);
    EXPECT_EQ(dxt3.compressed, 1);
    EXPECT_EQ(dxt3.components, 4);
    EXPECT_EQ(dxt3.alpha, 1);
    EXPECT_EQ(GetPixelFormat(15).id, PF_UNKNOWN);

    EXPECT_EQ(MipLevelCount(1, 1), 1);
    EXPECT_EQ(MipLevelCount(2, 3), 2);
    EXPECT_EQ(MipLevelCount(3, 1), 2);
    // The larger side decides, halved and rounded down until it is 1: 4 x 7 goes 7, 3, 1 and so
    // has 3 levels.
    EXPECT_EQ(MipLevelCount(4, 7), 3);
    EXPECT_EQ(MipLevelCount(1, 8), 4);
    EXPECT_EQ(MipLevelCount(256, 128), 9);
}

} // namespace
