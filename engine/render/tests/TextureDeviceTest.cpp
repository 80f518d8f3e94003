/*
 * Runs registered textures against a real device and follows their pixels as the device textures
 * are released and made again. An image texture hands its pixels to the device and gets them back
 * on release, while a file texture keeps no copy and is loaded again from its file. The tests
 * drive this through the registry calls and through SetWanted and Apply, and count log lines to
 * see which warnings were given. The registry is global, so the fixture empties it after each
 * test, while its device is still there.
 */
#include "cmake/TempFolder.h"
#include "engine/files/FilePath.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"
#include "TextureTestDevice.h"
#include "TextureTestSupport.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

namespace
{

class TextureDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_device.Ok()); }
    // gtest destroys the fixture's members after TearDown, so the textures go while m_device still
    // exists.
    void TearDown() override { g_textureRegistry.clear(); }

    // A w x h RGBA file in a temporary folder.
    cFilePath WritePng(const std::string& name, uint32_t w, uint32_t h)
    {
        // One grey value throughout: the tests that load the file look at its size and format, not
        // at its pixels.
        std::vector<uint8_t> pixels(w * h * 4, 0x7F);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = w;
        image.height = h;
        image.format = PNG_FORMAT_RGBA;
        const std::string path = m_folder.Path() + "/" + name;
        png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
        return cFilePath(path);
    }

    // Fills byte i of a level with i * 7 + level, cut to 8 bits. As 7 is odd, 256 bytes pass
    // before the sequence repeats, so shifted data shows up, and the level term tells levels
    // apart: byte 3 is 21 in level 0 and 22 in level 1.
    static cImage Pattern(int32_t format, uint32_t w, uint32_t h, int32_t levels)
    {
        cImage image(format, w, h, levels);
        for (int32_t level = 0; level < image.GetLevelCount(); ++level)
            for (uint64_t i = 0; i < image.LevelSize(level); ++i)
                image.GetLevel(level)[i] = static_cast<uint8_t>(i * 7 + level);
        return image;
    }

    // Declared before the device, so the log is there while the device is created and is closed
    // after the device has gone.
    cTestLog m_log;
    cTestDevice m_device{64, 64};
    const cTempFolder m_folder{"vgk-texture"};
};

TEST_F(TextureDeviceTest, ImageTextureSurvivesReleaseAndRecreate)
{
    const cImage image = Pattern(PF_R8G8B8A8, 4, 4, 1);
    vgk::cTexture* texture = RegisterTexture("pattern", image);
    ASSERT_NE(texture->GetDeviceTexture(), nullptr);
    // Once the device has the pixels, the texture holds no copy of its own.
    EXPECT_EQ(texture->GetImage(), nullptr);
    EXPECT_EQ(texture->GetDeviceTexture()->filter, TEXFILTER_LINEAR);
    EXPECT_EQ(texture->GetDeviceTexture()->levels, 1);

    uint64_t bytes = 0;
    EXPECT_EQ(texture->Dump(bytes),
              "  pattern                                  |        4x4 |        R8G8B8A8 | 64 B");
    EXPECT_EQ(bytes, 64u);

    // The release reads the pixels back from the device into a new image; 4 x 4 texels of 4 bytes
    // make the 64 bytes compared here.
    ReleaseTextures();
    EXPECT_EQ(texture->GetDeviceTexture(), nullptr);
    ASSERT_NE(texture->GetImage(), nullptr);
    const uint8_t* back = texture->GetImage()->GetLevel(0);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 64),
              std::vector<uint8_t>(image.GetLevel(0), image.GetLevel(0) + 64));

    RecreateTextures();
    EXPECT_NE(texture->GetDeviceTexture(), nullptr);
    EXPECT_EQ(texture->GetImage(), nullptr);
}

TEST_F(TextureDeviceTest, MipLevelsAndWarnings)
{
    // Two of four levels given: the device gets the full chain, of which two are filled.
    const cImage image = Pattern(PF_L8, 8, 8, 2);
    vgk::cTexture* texture = RegisterTexture("mips", image);
    ASSERT_NE(texture->GetDeviceTexture(), nullptr);
    EXPECT_EQ(texture->GetDeviceTexture()->filter, TEXFILTER_LINEAR_MIP_POINT);
    // The full chain of an 8 x 8 texture is 8, 4, 2 and 1, hence four levels.
    EXPECT_EQ(texture->GetDeviceTexture()->levels, 4);
    texture->OnDeleteContext();
    ASSERT_EQ(texture->GetImage()->GetLevelCount(), 4);
    EXPECT_EQ(texture->GetImage()->GetLevel(1)[3], image.GetLevel(1)[3]);

    // 300 is not a power of two and 256 is, so the warning is expected for the width alone.
    RegisterTexture("wide", cImage(PF_R8G8B8X8, 300, 256, 1));
    EXPECT_EQ(m_log.Count("OnCreateContext 'wide'. NPOT texture width"), 1);
    EXPECT_EQ(m_log.Count("OnCreateContext 'wide'. NPOT texture height"), 0);

    // A format that the device refuses leaves the texture with neither a device texture nor an
    // image, so there is nothing to try again with.
    vgk::cTexture* refused = RegisterTexture("r4", cImage(PF_R4G4B4A4, 4, 4, 1));
    EXPECT_EQ(m_log.Count("OnCreateContext 'r4'. Can't create texture"), 1);
    EXPECT_EQ(refused->GetDeviceTexture(), nullptr);
    EXPECT_EQ(refused->GetImage(), nullptr);

    // The first call uses the image that OnDeleteContext brought back above; the second finds the
    // device texture already made, warns and returns false.
    EXPECT_TRUE(texture->OnCreateContext());
    EXPECT_FALSE(texture->OnCreateContext());
    EXPECT_EQ(m_log.Count("OnCreateContext 'mips'. Device texture already exist."), 1);
}

TEST_F(TextureDeviceTest, FileTextureFollowsWanted)
{
    const cFilePath color = WritePng("crate.png", 16, 8);
    vgk::cTexture* texture =
        RegisterTextureFile("crate", color, cFilePath(m_folder.Path() + "/crate.alpha"));
    // Nobody wants the texture yet, so Apply has nothing to do and returns false.
    EXPECT_FALSE(texture->Apply());
    texture->SetWanted(true);
    // The alpha file was not written. That costs a warning, but the colour file is loaded without
    // it.
    EXPECT_TRUE(texture->Apply());
    EXPECT_EQ(m_log.Count("Apply can't load alpha: crate.alpha"), 1);
    ASSERT_NE(texture->GetDeviceTexture(), nullptr);
    EXPECT_EQ(texture->GetDeviceTexture()->width, 16);
    EXPECT_EQ(texture->GetDeviceTexture()->format.id, PF_R8G8B8A8);
    EXPECT_FALSE(texture->Apply());

    // Released with the device and loaded again from the file while still wanted.
    ReleaseTextures();
    EXPECT_EQ(texture->GetDeviceTexture(), nullptr);
    // The pixels can come from the file again, so unlike an image texture this one reads nothing
    // back.
    EXPECT_EQ(texture->GetImage(), nullptr);
    RecreateTextures();
    EXPECT_NE(texture->GetDeviceTexture(), nullptr);

    texture->SetWanted(false);
    EXPECT_TRUE(texture->Apply());
    EXPECT_EQ(texture->GetDeviceTexture(), nullptr);
    EXPECT_FALSE(texture->Apply());

    // New pixels turn it into an image texture.
    texture->SetImage(nullptr);
    EXPECT_TRUE(texture->GetColorFile().IsEmpty());
    EXPECT_EQ(texture->GetDeviceTexture(), nullptr);
}

} // namespace
