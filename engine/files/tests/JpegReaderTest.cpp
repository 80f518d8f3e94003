/*
 * Encodes small pictures as JPEG in memory, writes them to disk through the fixture and reads them
 * back with ReadJpeg or ReadImage. Pixels are compared with a tolerance, because JPEG coding is
 * lossy. The tests for damaged input alter or shorten a good file, then check the result code, the
 * logged warning and that the target image keeps its old width.
 */
#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "engine/files/Image.h"
#include "engine/files/tests/DataTestImages.h"
#include "engine/files/tests/FileTestFixture.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace
{

class JpegReaderTest : public FileTestFixture
{
protected:
    cFilePath Save(const std::string& name, const std::string& bytes)
    {
        WriteFile(Path(name), bytes);
        return cFilePath(Path(name));
    }
};

// The length of pixel sets the bytes per pixel, so it has to match the component count given to
// EncodeJpeg: 16 x 8 with one byte gives 128 bytes, 8 x 8 with three gives 192.
std::vector<uint8_t> Solid(uint32_t width, uint32_t height, std::vector<uint8_t> pixel)
{
    std::vector<uint8_t> pixels;
    for (uint32_t i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), pixel.begin(), pixel.end());
    return pixels;
}

// Index counts pixels, not bytes: index 63 of an 8 x 8 PF_R8G8B8 image starts at byte 63 * 3 =
// 189. The tolerance of 3 absorbs the coding loss.
void ExpectPixel(const cImage& image, size_t index, const std::vector<uint8_t>& expected)
{
    const size_t stride = static_cast<size_t>(image.GetFormat().components);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(image.GetLevel(0)[index * stride + i], expected[i], 3) << "byte " << i;
}

TEST_F(JpegReaderTest, GreyAndColourFiles)
{
    cImage grey;
    ASSERT_EQ(ReadJpeg(&grey, Save("g.jpg", EncodeJpeg(16, 8, 1, Solid(16, 8, {90})))), DATA_OK);
    EXPECT_EQ(grey.GetFormat().id, PF_L8);
    EXPECT_EQ(grey.GetWidth(), 16u);
    EXPECT_EQ(grey.GetHeight(), 8u);
    EXPECT_EQ(grey.GetLevelCount(), 1);
    ExpectPixel(grey, 0, {90});

    cImage colour;
    ASSERT_EQ(ReadJpeg(&colour, Save("c.jpg", EncodeJpeg(8, 8, 3, Solid(8, 8, {250, 10, 10})))),
              DATA_OK);
    EXPECT_EQ(colour.GetFormat().id, PF_R8G8B8);
    ExpectPixel(colour, 63, {250, 10, 10});
}

TEST_F(JpegReaderTest, AlphaMaskMergesIntoAColourImage)
{
    const cFilePath colourPath = Save("t.jpg", EncodeJpeg(8, 8, 3, Solid(8, 8, {10, 20, 240})));
    const cFilePath maskPath = colourPath.Join(".alpha");
    WriteFile(maskPath.GetFullPath(), EncodeJpeg(8, 8, 1, Solid(8, 8, {128})));
    ASSERT_EQ(maskPath.GetExt(), "alpha");

    cImage colour;
    cImage mask;
    ASSERT_EQ(ReadImage(&colour, colourPath), DATA_OK);
    ASSERT_EQ(ReadImage(&mask, maskPath), DATA_OK);
    // ReadImage yields four bytes per pixel here, where ReadJpeg gives PF_R8G8B8 in the test
    // above. MergeAlpha then puts the mask into the fourth byte, which changes the format to
    // PF_R8G8B8A8.
    EXPECT_EQ(colour.GetFormat().id, PF_R8G8B8X8);
    EXPECT_EQ(mask.GetFormat().id, PF_L8);
    ASSERT_TRUE(colour.MergeAlpha(mask));
    EXPECT_EQ(colour.GetFormat().id, PF_R8G8B8A8);
    ExpectPixel(colour, 9, {240, 20, 10, 128}); // blue, green, red, alpha
}

TEST_F(JpegReaderTest, ACutOffFileStillGivesTheFullSize)
{
    std::vector<uint8_t> pixels(64 * 64 * 3);
    // Varied samples compress badly, so half of the file still reaches past the headers and the
    // cut falls in the coded picture data.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 13);
    const std::string jpeg = EncodeJpeg(64, 64, 3, pixels);
    cImage image;
    ASSERT_EQ(ReadJpeg(&image, Save("cut.jpg", jpeg.substr(0, jpeg.size() / 2))), DATA_OK);
    EXPECT_EQ(image.GetWidth(), 64u);
    EXPECT_EQ(image.GetHeight(), 64u);
    EXPECT_EQ(image.LevelSize(0), 64u * 64u * 3u);
}

// A valid file whose frame header claims another size.
std::string WithSize(std::string jpeg, uint16_t width, uint16_t height)
{
    // FF C0 marks a baseline frame header. Two length bytes and one precision byte follow the
    // marker, so the height starts at offset 5 and the width at 7, high byte first: 20000 is
    // stored as 0x4E, 0x20.
    const size_t sof = jpeg.find("\xFF\xC0");
    if (sof == std::string::npos)
        return std::string();
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

TEST_F(JpegReaderTest, DamagedFilesGiveTheirCodeAndWarning)
{
    const std::string good = EncodeJpeg(8, 8, 1, Solid(8, 8, {50}));
    // A stream that ends or fails before its frame header gives DATA_NO_TARGET, the same code as a
    // null image. A readable header with an impossible size gives DATA_BAD_FORMAT.
    const struct
    {
        const char* name;
        std::string bytes;
        DataResult result;
        const char* warning;
    } cases[] = {
        {"empty", "", DATA_NO_TARGET, "Internal error in JPEG file: "},
        {"garbage", "definitely not a jpeg image", DATA_NO_TARGET, "Internal error in JPEG file: "},
        {"start of image only", good.substr(0, 2), DATA_NO_TARGET, "Internal error in JPEG file: "},
        {"zero height", WithSize(good, 8, 0), DATA_BAD_FORMAT,
         "Invalid JPEG format: Image size out of range in file "},
        {"too wide", WithSize(good, 20000, 8), DATA_BAD_FORMAT,
         "Invalid JPEG format: Image size out of range in file "},
    };
    for (const auto& c : cases)
    {
        const cFilePath path = Save("bad.jpg", c.bytes);
        // The image starts as 3 x 3, a size no case contains, so the width check below shows that
        // a failed read left it alone.
        cImage image(PF_L8, 3, 3, 1);
        EXPECT_EQ(ReadJpeg(&image, path), c.result) << c.name;
        EXPECT_THAT(LogText(), HasSubstr("^7Data Manager^6: ^5" + std::string(c.warning) +
                                         path.GetFullPath() + "\n"))
            << c.name;
        EXPECT_EQ(image.GetWidth(), 3u) << c.name;
    }
}

TEST_F(JpegReaderTest, MissingFileOrImage)
{
    cImage image;
    EXPECT_EQ(ReadJpeg(&image, cFilePath(Path("none.jpg"))), DATA_CANNOT_OPEN);
    // The file itself is valid, so the code can come only from the null image.
    EXPECT_EQ(ReadJpeg(nullptr, Save("a.jpg", EncodeJpeg(8, 8, 1, Solid(8, 8, {1})))),
              DATA_NO_TARGET);
}

} // namespace
