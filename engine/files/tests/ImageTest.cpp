/*
 * Checks the chain of levels in a cImage: how Create sizes it, what copying and the pixel
 * conversions do to it, and what a refused call leaves behind. Fill writes a predictable ramp into
 * the levels and Bytes reads one level back, so the expected values can be worked out by hand. The
 * images live in memory, so no fixture is needed.
 */
#include "engine/files/Image.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The level must exist, since GetLevel answers null on an image without levels.
std::vector<uint8_t> Bytes(const cImage& image, int32_t level)
{
    const uint8_t* data = image.GetLevel(level);
    return std::vector<uint8_t>(data, data + image.LevelSize(level));
}

// Byte i of a level becomes start + level * 50 + i, cut to eight bits. With start 10, level 0
// begins at 10 and level 1 at 60, which shows when a conversion takes bytes from the wrong level.
void Fill(cImage& image, uint8_t start)
{
    for (int32_t level = 0; level < image.GetLevelCount(); ++level)
    {
        uint8_t* data = image.GetLevel(level);
        for (uint64_t i = 0; i < image.LevelSize(level); ++i)
            data[i] = static_cast<uint8_t>(start + level * 50 + i);
    }
}

TEST(ImageTest, CreateLevels)
{
    cImage empty;
    EXPECT_EQ(empty.GetFormat().id, PF_UNKNOWN);
    EXPECT_EQ(empty.GetWidth(), 1u);
    EXPECT_EQ(empty.GetLevelCount(), 1);
    EXPECT_EQ(empty.LevelSize(0), 0u);

    // The longer side halves from 256 to 1 in nine steps (256, 128, 64, 32, 16, 8, 4, 2, 1), so
    // the request for 100 levels is cut to 9. The last level is one pixel of four bytes.
    cImage image(PF_R8G8B8A8, 256, 128, 100);
    ASSERT_EQ(image.GetLevelCount(), 9);
    EXPECT_EQ(image.LevelSize(0), 256u * 128u * 4u);
    EXPECT_EQ(image.LevelWidth(8), 1u);
    EXPECT_EQ(image.LevelSize(8), 4u);

    // A zero side is no error: Create answers true but leaves no levels, so its result alone does
    // not promise pixels.
    EXPECT_TRUE(image.Create(PF_R8G8B8A8, 0, 64, 1));
    EXPECT_EQ(image.GetLevelCount(), 0);
    EXPECT_EQ(image.GetLevel(0), nullptr);

    // A request for 0 levels still makes one.
    EXPECT_TRUE(image.Create(PF_L8, 8, 8, 0));
    EXPECT_EQ(image.GetLevelCount(), 1);
    // An unknown format id is accepted as PF_UNKNOWN, whose levels hold no bytes.
    EXPECT_TRUE(image.Create(77, 8, 8, 2));
    EXPECT_EQ(image.GetFormat().id, PF_UNKNOWN);
    EXPECT_EQ(image.LevelSize(0), 0u);
}

TEST(ImageTest, FreeThenCreateAgain)
{
    cImage image(PF_L8, 16, 16, 5);
    image.Free();
    EXPECT_EQ(image.GetLevelCount(), 0);
    EXPECT_EQ(image.GetLevel(0), nullptr);
    image.Create(PF_L8A8, 4, 4, 3);
    EXPECT_EQ(image.GetLevelCount(), 3);
    // The sides go 4, 2, 1, so level 2 is one pixel of two bytes.
    EXPECT_EQ(image.LevelSize(2), 2u);
}

TEST(ImageTest, RefusesOversizedDimensions)
{
    cImage image;
    EXPECT_TRUE(image.Create(PF_L8, kMaxImageDimension, 1, 1));
    EXPECT_FALSE(image.Create(PF_R8G8B8A8, kMaxImageDimension + 1, 4, 1));
    EXPECT_FALSE(image.Create(PF_R8G8B8A8, 4, 0xFFFFFFFFu, 1));
    // A refusal does not keep the earlier image: the one made at the limit above is gone, size
    // included.
    EXPECT_EQ(image.GetLevelCount(), 0);
    EXPECT_EQ(image.GetWidth(), 0u);
}

TEST(ImageTest, CloneCopiesEveryLevel)
{
    cImage image(PF_R8G8B8, 4, 2, 3);
    Fill(image, 1);
    std::unique_ptr<cImage> copy = image.Clone();
    ASSERT_EQ(copy->GetLevelCount(), 3);
    EXPECT_EQ(copy->GetFormat().id, PF_R8G8B8);
    for (int32_t level = 0; level < 3; ++level)
        EXPECT_EQ(Bytes(*copy, level), Bytes(image, level));
    // The copy owns separate storage; equal bytes alone would not show that.
    EXPECT_NE(copy->GetLevel(0), image.GetLevel(0));
}

TEST(ImageTest, ExpandRGBConvertsEveryLevel)
{
    cImage image(PF_R8G8B8, 2, 2, 2);
    Fill(image, 10);
    image.ExpandRGB();
    EXPECT_EQ(image.GetFormat().id, PF_R8G8B8X8);
    ASSERT_EQ(image.GetLevelCount(), 2);
    // Each three-byte pixel gains a fourth byte of 255, so 12 bytes grow to 16.
    EXPECT_EQ(Bytes(image, 0), (std::vector<uint8_t>{10, 11, 12, 255, 13, 14, 15, 255,
                                                     16, 17, 18, 255, 19, 20, 21, 255}));
    EXPECT_EQ(Bytes(image, 1), (std::vector<uint8_t>{60, 61, 62, 255}));

    // An image that already has four components is left as it is, its alpha included.
    cImage rgba(PF_R8G8B8A8, 1, 1, 1);
    Fill(rgba, 1);
    rgba.ExpandRGB();
    EXPECT_EQ(rgba.GetFormat().id, PF_R8G8B8A8);
    EXPECT_EQ(Bytes(rgba, 0), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(ImageTest, SwapRBByStride)
{
    cImage rgb(PF_R8G8B8, 2, 1, 1);
    Fill(rgb, 1);
    rgb.SwapRB();
    EXPECT_EQ(Bytes(rgb, 0), (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));

    cImage rgba(PF_R8G8B8A8, 2, 2, 2);
    Fill(rgba, 0);
    rgba.SwapRB();
    // Level 1 is a single pixel filled with 50, 51, 52, 53. Its first and third bytes trade places
    // and the alpha stays.
    EXPECT_EQ(Bytes(rgba, 1), (std::vector<uint8_t>{52, 51, 50, 53}));

    // With two components there is no red and blue to swap, so the bytes stay.
    cImage grey(PF_L8A8, 2, 1, 1);
    Fill(grey, 1);
    grey.SwapRB();
    EXPECT_EQ(Bytes(grey, 0), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(ImageTest, MergeAlpha)
{
    cImage mask(PF_L8, 2, 1, 1);
    mask.GetLevel(0)[0] = 0x80;
    mask.GetLevel(0)[1] = 0x40;

    cImage rgb(PF_R8G8B8, 2, 1, 1);
    Fill(rgb, 1);
    EXPECT_TRUE(rgb.MergeAlpha(mask));
    EXPECT_EQ(rgb.GetFormat().id, PF_R8G8B8A8);
    EXPECT_EQ(Bytes(rgb, 0), (std::vector<uint8_t>{1, 2, 3, 0x80, 4, 5, 6, 0x40}));

    // A mask with more components is stepped through by its own stride.
    cImage wideMask(PF_R8G8B8X8, 2, 1, 1);
    Fill(wideMask, 100);
    cImage rgbx(PF_R8G8B8X8, 2, 1, 1);
    Fill(rgbx, 1);
    EXPECT_TRUE(rgbx.MergeAlpha(wideMask));
    // The first byte of each mask pixel becomes the alpha. The ramp from 100 has 100 at offset 0
    // and 104 at offset 4, and these replace the fourth bytes 4 and 8.
    EXPECT_EQ(Bytes(rgbx, 0), (std::vector<uint8_t>{1, 2, 3, 100, 5, 6, 7, 104}));

    // A mask of another size is refused before anything changes: format and bytes stay as they
    // were.
    cImage otherSize(PF_L8, 2, 2, 1);
    cImage kept(PF_R8G8B8, 2, 1, 1);
    Fill(kept, 1);
    EXPECT_FALSE(kept.MergeAlpha(otherSize));
    EXPECT_EQ(kept.GetFormat().id, PF_R8G8B8);
    EXPECT_EQ(Bytes(kept, 0), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));

    // The mask fits in size here, so the refusal comes from the one-component format.
    cImage grey(PF_L8, 2, 1, 1);
    EXPECT_FALSE(grey.MergeAlpha(mask));
    EXPECT_EQ(grey.GetFormat().id, PF_L8);
}

TEST(ImageTest, MergeAlphaDropsLevelsWithoutMask)
{
    // Three levels meet a mask with one. Only level 0 can get an alpha, so the others are dropped,
    // and 4 * 4 pixels of four bytes make 64.
    cImage image(PF_R8G8B8, 4, 4, 3);
    cImage mask(PF_L8, 4, 4, 1);
    EXPECT_TRUE(image.MergeAlpha(mask));
    EXPECT_EQ(image.GetLevelCount(), 1);
    EXPECT_EQ(image.LevelSize(0), 64u);
}

} // namespace
