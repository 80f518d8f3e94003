/*
 * Checks textures and their registry with no device present, where pixels stay in the texture's
 * own image and no device texture appears. Registering a name again has to change the existing
 * object in place, because callers hold on to its pointer. File textures are tried through
 * SetWanted and Apply with paths that do not exist, so the failures can be counted in the log.
 */
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"
#include "TextureTestSupport.h"

#include <gtest/gtest.h>

// Without a device: what textures and the registry do before the device exists or after it
// went away.
namespace
{

class TextureTest : public ::testing::Test
{
protected:
    // The registry outlives the fixture; without this, the size check in
    // RegisteringAgainKeepsTheObject would depend on the tests run before it.
    void TearDown() override { g_textureRegistry.clear(); }
    cTestLog m_log;
};

TEST_F(TextureTest, ImageWaitsForTheDevice)
{
    cImage image(PF_R8G8B8A8, 64, 32, 1);
    image.GetLevel(0)[0] = 7;
    vgk::cTexture* texture = RegisterTexture("panel", image);
    ASSERT_NE(texture->GetImage(), nullptr);
    EXPECT_EQ(texture->GetImage()->GetLevel(0)[0], 7);
    EXPECT_EQ(texture->GetDeviceTexture(), nullptr);
    EXPECT_FALSE(texture->Apply());

    // Starts at 1 so that the 0 below shows that Dump wrote it.
    uint64_t bytes = 1;
    EXPECT_EQ(texture->Dump(bytes), "  panel                                    |      64x32 |        R8G8B8A8 | -");
    EXPECT_EQ(bytes, 0u);
}

TEST_F(TextureTest, RegisteringAgainKeepsTheObject)
{
    vgk::cTexture* texture = RegisterTexture("shared", cImage(PF_L8, 4, 4, 1));
    EXPECT_EQ(RegisterTexture("shared", cImage(PF_L8A8, 8, 2, 1)), texture);
    EXPECT_EQ(texture->GetImage()->GetFormat().id, PF_L8A8);
    EXPECT_EQ(texture->GetImage()->GetWidth(), 8u);
    EXPECT_EQ(FindTexture("shared"), texture);
    EXPECT_EQ(FindTexture("absent"), nullptr);

    // From an image to files and back: still the same object.
    EXPECT_EQ(RegisterTextureFile("shared", cFilePath("/nowhere/a.png"), cFilePath()), texture);
    EXPECT_EQ(texture->GetImage(), nullptr);
    EXPECT_EQ(texture->GetFileName(), "a.png");
    // Three registrations and a failed lookup leave one entry, so FindTexture adds nothing for an
    // unknown name.
    EXPECT_EQ(g_textureRegistry.size(), 1u);
}

TEST_F(TextureTest, MissingFileIsRetried)
{
    vgk::cTexture* texture =
        RegisterTextureFile("ghost", cFilePath("/nowhere/texture/ghost.png"), cFilePath());
    EXPECT_FALSE(texture->Apply());
    texture->SetWanted(true);
    // Apply returns true for an attempt that failed as well, and the failure is not remembered:
    // two calls give two warnings. The call before SetWanted tried nothing and is not counted.
    EXPECT_TRUE(texture->Apply());
    EXPECT_TRUE(texture->Apply());
    EXPECT_EQ(m_log.Count("Apply can't load texture: ghost.png"), 2);
    EXPECT_EQ(texture->GetDeviceTexture(), nullptr);

    uint64_t bytes = 0;
    EXPECT_NE(texture->Dump(bytes).find("|        0x0 |               ? | -"), std::string::npos);

    // Releasing a wanted texture that never reached the device says so.
    ReleaseTextures();
    EXPECT_EQ(m_log.Count("OnDeleteContext 'ghost'. Device texture not found."), 1);
}

} // namespace
