/*
 * Checks which decoder a file name leads to and how the decoded pixels are laid out in memory. The
 * encoders of the test header produce the file bytes, the fixture puts them on disk or into an
 * archive, and ReadImage fills a cImage from the path.
 */
#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "engine/files/Image.h"
#include "engine/files/tests/DataTestImages.h"
#include "engine/files/tests/FileTestFixture.h"

namespace
{

class DataImageTest : public FileTestFixture
{
};

std::string RgbPng()
{
    PngPicture picture;
    picture.rows = {1, 2, 3};
    return EncodePng(picture);
}

TEST_F(DataImageTest, TheExactExtensionChoosesTheDecoder)
{
    const std::string png = RgbPng();
    const std::vector<uint8_t> grey(8 * 8, 200);
    const std::string jpeg = EncodeJpeg(8, 8, 1, grey);
    // The target image starts as PF_L8, so that format after a failure means it was not changed. A
    // grey JPEG decodes to the same format, and there the result code makes the difference.
    const struct
    {
        const char* name;
        const std::string& bytes;
        DataResult result;
        int32_t format;
    } cases[] = {
        {"a.png", png, DATA_OK, PF_R8G8B8X8},
        {"a.PNG", png, DATA_BAD_FORMAT, PF_L8},
        {"a.jpg", jpeg, DATA_OK, PF_L8},
        {"a.alpha", jpeg, DATA_OK, PF_L8},
        {"a.jpeg", jpeg, DATA_BAD_FORMAT, PF_L8},
        {"a.bmp", png, DATA_BAD_FORMAT, PF_L8},
        {"a", png, DATA_BAD_FORMAT, PF_L8},
        {"a.jpg", png, DATA_NO_TARGET, PF_L8}, // the name decides, not the content
    };
    for (const auto& c : cases)
    {
        // Written anew for each case, since a.jpg occurs twice with different bytes.
        WriteFile(Path(c.name), c.bytes);
        cImage image(PF_L8, 2, 2, 1);
        EXPECT_EQ(ReadImage(&image, cFilePath(Path(c.name))), c.result) << c.name;
        EXPECT_EQ(image.GetFormat().id, c.format) << c.name;
    }
    EXPECT_EQ(ReadImage(nullptr, cFilePath(Path("a.png"))), DATA_NO_TARGET);
}

TEST_F(DataImageTest, ColourImagesArriveInDeviceByteOrder)
{
    WriteFile(Path("rgb.png"), RgbPng());
    cImage image;
    ASSERT_EQ(ReadImage(&image, cFilePath(Path("rgb.png"))), DATA_OK);
    ASSERT_EQ(image.GetFormat().id, PF_R8G8B8X8);
    const uint8_t* p = image.GetLevel(0);
    // The pixel 1, 2, 3 arrives as blue, green, red, and the unused fourth byte is filled with
    // 255.
    EXPECT_EQ(std::vector<uint8_t>(p, p + 4), (std::vector<uint8_t>{3, 2, 1, 255}));

    PngPicture rgba;
    rgba.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    rgba.rows = {1, 2, 3, 4};
    WriteFile(Path("rgba.png"), EncodePng(rgba));
    ASSERT_EQ(ReadImage(&image, cFilePath(Path("rgba.png"))), DATA_OK);
    // Fetched again, because decoding into the same image may have replaced its pixel storage.
    p = image.GetLevel(0);
    EXPECT_EQ(std::vector<uint8_t>(p, p + 4), (std::vector<uint8_t>{3, 2, 1, 4}));
}

TEST_F(DataImageTest, ImagesInsideArchivesDecode)
{
    WriteZip(Path("data.zip"), {{"texture/a.png", RgbPng()}});
    cImage image;
    ASSERT_EQ(ReadImage(&image, cFilePath(Path("data.zip/texture/a.png"))), DATA_OK);
    EXPECT_EQ(image.GetFormat().id, PF_R8G8B8X8);
    EXPECT_EQ(ReadImage(&image, cFilePath(Path("data.zip/texture/b.png"))), DATA_CANNOT_OPEN);
}

} // namespace
