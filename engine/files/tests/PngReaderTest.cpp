/*
 * Builds PNG files in memory from a PngPicture, saves them through the fixture and checks what
 * ReadPng makes of them. PNG is lossless, so decoded bytes are compared exactly, except where
 * gamma correction rounds. The good files cover the colour layouts, row order and gamma. The
 * damaged ones are made by cutting, scrambling or patching a good file, and have to give a result
 * code and a warning while the target image keeps its format and width.
 */
#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "engine/files/Image.h"
#include "engine/files/tests/DataTestImages.h"
#include "engine/files/tests/FileTestFixture.h"

#include <gmock/gmock.h>
#include <zlib.h>

using ::testing::HasSubstr;

namespace
{

class PngReaderTest : public FileTestFixture
{
protected:
    cFilePath Save(const std::string& name, const std::string& bytes)
    {
        WriteFile(Path(name), bytes);
        return cFilePath(Path(name));
    }

    // Copies level 0 out of the image, so that a whole picture can be compared with one expected
    // vector.
    static std::vector<uint8_t> Pixels(const cImage& image)
    {
        const uint8_t* level = image.GetLevel(0);
        return std::vector<uint8_t>(level, level + image.LevelSize(0));
    }
};

PngPicture Palette(bool withAlpha)
{
    PngPicture picture;
    picture.width = 2;
    picture.colorType = PNG_COLOR_TYPE_PALETTE;
    picture.palette = {{10, 20, 30}, {200, 100, 50}};
    if (withAlpha)
        picture.paletteAlpha = {0, 128};
    // The rows hold palette indices, one byte per pixel, not colours. Index 0 decodes to 10, 20,
    // 30 and index 1 to 200, 100, 50; with transparency they also get alpha 0 and 128, which adds
    // a fourth byte to each pixel.
    picture.rows = {0, 1};
    return picture;
}

TEST_F(PngReaderTest, EachLayoutDecodesToItsFormat)
{
    PngPicture grey2;
    grey2.width = 4;
    grey2.bitDepth = 2;
    grey2.colorType = PNG_COLOR_TYPE_GRAY;
    // 0x1B is 00 01 10 11 in binary. Two-bit samples are spread over the whole byte range by a
    // factor of 85, which gives 0, 85, 170 and 255.
    grey2.rows = {0x1B}; // samples 0, 1, 2, 3

    PngPicture rgb16;
    rgb16.bitDepth = 16;
    // Sixteen-bit samples are stored high byte first, and the reader keeps the high byte: 0x1234
    // becomes 0x12.
    rgb16.rows = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};

    PngPicture greyAlpha;
    greyAlpha.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
    greyAlpha.rows = {77, 99};

    PngPicture rgba;
    rgba.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    rgba.rows = {1, 2, 3, 4};

    PngPicture greyKey;
    greyKey.width = 2;
    greyKey.colorType = PNG_COLOR_TYPE_GRAY;
    greyKey.rows = {5, 6};
    // A transparent key turns grey into grey with alpha. The sample equal to the key, 5, gets
    // alpha 0 and the other one, 6, gets 255.
    greyKey.hasTransparentGrey = true;
    greyKey.transparentGrey = 5;

    const struct
    {
        const char* name;
        PngPicture picture;
        int32_t format;
        std::vector<uint8_t> pixels;
    } cases[] = {
        {"palette with transparency", Palette(true), PF_R8G8B8A8,
         {10, 20, 30, 0, 200, 100, 50, 128}},
        {"palette", Palette(false), PF_R8G8B8, {10, 20, 30, 200, 100, 50}},
        {"2-bit grey", grey2, PF_L8, {0, 85, 170, 255}},
        {"16-bit RGB", rgb16, PF_R8G8B8, {0x12, 0x56, 0x9A}},
        {"grey with alpha", greyAlpha, PF_L8A8, {77, 99}},
        {"RGBA", rgba, PF_R8G8B8A8, {1, 2, 3, 4}},
        {"grey with transparent key", greyKey, PF_L8A8, {5, 0, 6, 255}},
    };
    for (const auto& c : cases)
    {
        cImage image;
        ASSERT_EQ(ReadPng(&image, Save("a.png", EncodePng(c.picture))), DATA_OK) << c.name;
        EXPECT_EQ(image.GetFormat().id, c.format) << c.name;
        EXPECT_EQ(image.GetWidth(), c.picture.width) << c.name;
        EXPECT_EQ(image.GetLevelCount(), 1) << c.name;
        EXPECT_EQ(Pixels(image), c.pixels) << c.name;
    }
}

TEST_F(PngReaderTest, RowsStayTopFirst)
{
    PngPicture picture;
    picture.height = 3;
    picture.colorType = PNG_COLOR_TYPE_GRAY;
    // One pixel per row, so a reader that flipped the picture would return 3, 2, 1.
    picture.rows = {1, 2, 3};
    cImage image;
    ASSERT_EQ(ReadPng(&image, Save("rows.png", EncodePng(picture))), DATA_OK);
    EXPECT_EQ(Pixels(image), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(PngReaderTest, FileGammaIsCorrectedForTheScreen)
{
    PngPicture picture;
    picture.colorType = PNG_COLOR_TYPE_GRAY;
    picture.rows = {128};
    cImage plain;
    ASSERT_EQ(ReadPng(&plain, Save("plain.png", EncodePng(picture))), DATA_OK);
    // Without a gamma entry in the file the sample passes through unchanged, which gives the
    // baseline for the second half.
    EXPECT_EQ(Pixels(plain), std::vector<uint8_t>{128});

    picture.gamma = 1.0; // linear samples: brightened by 1/2.2
    cImage linear;
    ASSERT_EQ(ReadPng(&linear, Save("linear.png", EncodePng(picture))), DATA_OK);
    // 255 * (128 / 255)^(1 / 2.2) is about 186.4; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(Pixels(linear)[0], 186, 1);
}

// A valid file with its header's width and height replaced and the chunk's checksum mended.
std::string WithSize(std::string png, uint32_t width, uint32_t height)
{
    for (int i = 0; i < 4; ++i)
    {
        // The signature takes 8 bytes and the chunk's length and type 4 each, so the width is at
        // offset 16 and the height at 20, high byte first.
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The checksum covers the chunk's type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right after them at 29. With a stale checksum the read would fail on the chunk before
    // the size could be judged.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

TEST_F(PngReaderTest, DamagedFilesGiveTheirCodeAndWarning)
{
    PngPicture picture;
    picture.width = 64;
    picture.height = 64;
    picture.rows.resize(64 * 64 * 3);
    for (size_t i = 0; i < picture.rows.size(); ++i)
        picture.rows[i] = static_cast<uint8_t>(i * 7);
    const std::string good = EncodePng(picture);
    std::string corrupt = good;
    // The range lies beyond the signature and header chunk, which end at byte 33, so the size is
    // still read correctly and the failure comes later. XOR with a nonzero value changes each byte
    // in the range.
    for (size_t i = 60; i < 90; ++i)
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);

    // A wrong signature or an impossible size gives DATA_BAD_FORMAT. Once the signature is
    // accepted, a stream that breaks off or does not decode gives DATA_NO_TARGET.
    const struct
    {
        const char* name;
        std::string bytes;
        DataResult result;
        const char* warning;
    } cases[] = {
        {"empty", "", DATA_BAD_FORMAT, "Invalid PNG format: Unknown signature in file "},
        {"garbage", "this is not a picture at all", DATA_BAD_FORMAT,
         "Invalid PNG format: Unknown signature in file "},
        {"signature only", good.substr(0, 8), DATA_NO_TARGET, "Internal error in PNG file: "},
        {"truncated", good.substr(0, good.size() / 2), DATA_NO_TARGET,
         "Internal error in PNG file: "},
        {"corrupt data", corrupt, DATA_NO_TARGET, "Internal error in PNG file: "},
        {"zero width", WithSize(good, 0, 64), DATA_BAD_FORMAT,
         "Invalid PNG format: Image size out of range in file "},
        {"too high", WithSize(good, 64, 16385), DATA_BAD_FORMAT,
         "Invalid PNG format: Image size out of range in file "},
    };
    for (const auto& c : cases)
    {
        const cFilePath path = Save("bad.png", c.bytes);
        // A small image in another format stands in the target, so the checks below show that a
        // failed read replaced nothing.
        cImage image(PF_L8, 3, 3, 1);
        EXPECT_EQ(ReadPng(&image, path), c.result) << c.name;
        EXPECT_THAT(LogText(), HasSubstr("^7Data Manager^6: ^5" + std::string(c.warning) +
                                         path.GetFullPath() + "\n"))
            << c.name;
        EXPECT_EQ(image.GetFormat().id, PF_L8) << c.name;
        EXPECT_EQ(image.GetWidth(), 3u) << c.name;
    }
}

TEST_F(PngReaderTest, AMissingEndChunkKeepsTheImage)
{
    PngPicture picture;
    picture.colorType = PNG_COLOR_TYPE_GRAY;
    picture.rows = {42};
    const std::string png = EncodePng(picture);
    cImage image;
    // The end chunk has no data: 4 bytes of length, 4 of type and 4 of checksum. Cutting 12 bytes
    // removes exactly that chunk and leaves the pixel data complete.
    ASSERT_EQ(ReadPng(&image, Save("noend.png", png.substr(0, png.size() - 12))), DATA_OK);
    EXPECT_EQ(Pixels(image), std::vector<uint8_t>{42});
}

TEST_F(PngReaderTest, MissingFileOrImage)
{
    cImage image;
    EXPECT_EQ(ReadPng(&image, cFilePath(Path("none.png"))), DATA_CANNOT_OPEN);
    EXPECT_EQ(ReadPng(nullptr, Save("a.png", EncodePng(Palette(false)))), DATA_NO_TARGET);
}

} // namespace
