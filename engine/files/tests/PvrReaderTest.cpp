/*
 * Puts PVR files together from a header and patterned data, and checks which format the reader
 * chooses, which bytes it keeps and which files it refuses. Good files go through ReadImage and
 * bad ones directly through ReadPvr. The pixel data is never decoded: an image has to hold the
 * file's compressed bytes unchanged.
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

class PvrReaderTest : public FileTestFixture
{
protected:
    cFilePath Save(const std::string& bytes)
    {
        WriteFile(Path("t.pvr"), bytes);
        return cFilePath(Path("t.pvr"));
    }
};

std::string Data(size_t size)
{
    std::string data(size, '\0');
    // 31 is odd, so the byte values do not repeat within 256 positions, and data copied from a
    // wrong offset would show in the comparison.
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>(i * 31 + 7);
    return data;
}

TEST_F(PvrReaderTest, PixelTypeAndAlphaMaskChooseTheFormat)
{
    // In the low byte of the flags, 24 selects 2 bits per pixel and 25 selects 4; 0x8019 ends in
    // 0x19, which is 25. A nonzero alpha mask, even 1, selects the variant with alpha. The 4 x 4
    // picture takes the 32 bytes of an 8 x 8 one.
    const struct
    {
        uint32_t width, height, flags, alphaMask;
        int32_t format;
        size_t bytes;
    } cases[] = {
        {16, 8, 24, 0, PF_PVRTC2_RGB, 16 * 8 * 2 / 8},
        {16, 8, 24, 0xFF000000u, PF_PVRTC2_RGBA, 16 * 8 * 2 / 8},
        {4, 4, 25, 0, PF_PVRTC4_RGB, 8 * 8 * 4 / 8},
        {32, 32, 0x8019, 1, PF_PVRTC4_RGBA, 32 * 32 * 4 / 8}, // only the low byte is the type
    };
    for (const auto& c : cases)
    {
        const std::string data = Data(c.bytes);
        cImage image;
        // The text after the pixel data must be ignored: the level size and the byte comparison
        // below cover just the picture.
        ASSERT_EQ(ReadImage(&image, Save(PvrHeader(c.width, c.height, c.flags, c.alphaMask) + data +
                                         "trailing")),
                  DATA_OK)
            << c.flags;
        EXPECT_EQ(image.GetFormat().id, c.format);
        EXPECT_EQ(image.GetWidth(), c.width);
        EXPECT_EQ(image.GetHeight(), c.height);
        EXPECT_EQ(image.GetLevelCount(), 1);
        ASSERT_EQ(image.LevelSize(0), c.bytes);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.GetLevel(0)), c.bytes), data);
    }
}

TEST_F(PvrReaderTest, BadFilesAreRefused)
{
    // A 16 x 16 picture at 4 bits needs 128 bytes, so these 64 are too few and the last case fails
    // on length. The identifier, pixel type and size have to be checked before the length, or the
    // cases above it would give the wrong warning.
    const std::string data = Data(64);
    const struct
    {
        const char* name;
        std::string bytes;
        const char* warning;
    } cases[] = {
        {"empty", "", "Unknown signature"},
        {"short header", PvrHeader(16, 16, 25, 0).substr(0, 40), "Unknown signature"},
        {"wrong identifier", PvrHeader(16, 16, 25, 0, "PVR?") + data, "Unknown signature"},
        {"other pixel type", PvrHeader(16, 16, 26, 0) + data, "Unknown pixel type"},
        {"zero width", PvrHeader(0, 16, 25, 0) + data, "Image size out of range"},
        {"zero height", PvrHeader(16, 0, 24, 0) + data, "Image size out of range"},
        {"too wide", PvrHeader(16385, 8, 25, 0) + data, "Image size out of range"},
        {"data cut short", PvrHeader(16, 16, 25, 0) + data.substr(0, 100), "Pixel data cut short"},
    };
    for (const auto& c : cases)
    {
        const cFilePath path = Save(c.bytes);
        cImage image(PF_L8, 3, 3, 1);
        EXPECT_EQ(ReadPvr(&image, path), DATA_BAD_FORMAT) << c.name;
        EXPECT_THAT(LogText(), HasSubstr("^7Data Manager^6: ^5Invalid PVR format: " +
                                         std::string(c.warning) + " in file " +
                                         path.GetFullPath() + "\n"))
            << c.name;
        EXPECT_EQ(image.GetFormat().id, PF_L8) << c.name;
    }
    cImage image;
    EXPECT_EQ(ReadPvr(&image, cFilePath(Path("none.pvr"))), DATA_CANNOT_OPEN);
    // 8 x 8 at 4 bits needs 32 bytes and 64 follow the header, so the file is complete and the
    // null image alone causes the code.
    EXPECT_EQ(ReadPvr(nullptr, Save(PvrHeader(8, 8, 25, 0) + data)), DATA_NO_TARGET);
}

} // namespace
