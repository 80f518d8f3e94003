// Scene objects drawn by the real device on an offscreen window, read back as pixels.

#include "SceneTestSupport.h"
#include "cmake/TempFolder.h"
#include "engine/files/PathVariables.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/tests/TextureTestDevice.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"

#include <gtest/gtest.h>


namespace
{
class cDrawScreen : public cBaseWidget
{
public:
    cDrawScreen() : cBaseWidget("objects") {}
};

class ObjectDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPathVariable(PATHVAR_APP, m_folder.Path());
        m_game = new cGame();
        m_device = std::make_unique<cTestDevice>(1024, 768);
        ASSERT_TRUE(m_device->Ok());
        m_screen = new cDrawScreen();  // the engine core owns it
        ASSERT_TRUE(m_device->BeginFrame(0xFF000000));
        Begin2D(1024, 768, false);
        SetDrawColor(0xFFFFFFFF);
        SetBlendMode(BLEND_ALPHA, 0.0f);
    }
    void TearDown() override
    {
        m_device->EndFrame();
        g_spriteInfoMap.clear();
        g_textureRegistry.clear();
        m_device.reset();
        delete m_game;
    }

    // A texture one texel high, from ARGB texels.
    vgk::cTexture* Texture(const std::string& name, const std::vector<uint32_t>& texels)
    {
        cImage image(PF_R8G8B8A8, static_cast<uint32_t>(texels.size()), 1, 1);
        uint8_t* bytes = image.GetLevel(0);
        for (size_t i = 0; i < texels.size(); ++i)
        {
            bytes[i * 4 + 0] = static_cast<uint8_t>(texels[i]);
            bytes[i * 4 + 1] = static_cast<uint8_t>(texels[i] >> 8);
            bytes[i * 4 + 2] = static_cast<uint8_t>(texels[i] >> 16);
            bytes[i * 4 + 3] = static_cast<uint8_t>(texels[i] >> 24);
        }
        return RegisterTexture(name, image);
    }
    // A virtual pixel, x right and y up.
    uint32_t At(int x, int y) const { return m_device->Pixel(x, 767 - y); }
    static int Channel(uint32_t color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

    const cTempFolder m_folder{"scene-draw"};
    cGame* m_game = nullptr;
    std::unique_ptr<cTestDevice> m_device;
    cTestMiddle m_middle;
    cSceneSprites m_sprites;
    cDrawScreen* m_screen = nullptr;
};

TEST_F(ObjectDrawTest, GlowAddsOverOpaqueTexelsOnly)
{
    vgk::cTexture* texture = Texture("glow", {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                              0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF});
    m_sprites.Add("glow", 1, 10.0f, 20.0f, 10.0f, 0.0f, 0.0f, texture);
    cObject object(m_screen);
    ASSERT_TRUE(object.AddAnimation("glow", "glow"));
    object.PlayAnimation("glow", ANIM_STOP);
    object.SetPositionXY(100.0f, 100.0f);
    object.SetColor(0xFF404040, 0xFFFFFFFF);
    object.SetGlow(0.5f);
    cBatch* batch = m_screen->GetBatch();
    object.Render();
    batch->Flush();
    batch->Clear();

    // 0x40 drawn, then 0x7F added one to one where the texel's alpha passes the test.
    const uint32_t lit = At(106, 105);
    EXPECT_NEAR(Channel(lit, 16), 0xBF, 2);
    EXPECT_NEAR(Channel(lit, 8), 0xBF, 2);
    EXPECT_EQ(At(115, 105) & 0xFFFFFF, 0u);

    // The layer's alpha blending is back, without the alpha test: a faint quad still shows.
    batch->PushQuad(nullptr, rect{}, rect{200, 200, 10, 10}, 0x10FFFFFF);
    batch->Flush();
    batch->Clear();
    EXPECT_NEAR(Channel(At(205, 205), 16), 0x10, 2);
}

TEST_F(ObjectDrawTest, CrossFadeBlendsTheOldFrameIntoTheNew)
{
    vgk::cTexture* texture = Texture("fade", {0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00});
    m_sprites.Add("fade", 2, 10.0f, 20.0f, 10.0f, 0.0f, 0.0f, texture, 0.5f);
    cObject object(m_screen);
    ASSERT_TRUE(object.AddAnimation("fade", "fade"));
    object.SetFadeTime(0.5f);
    object.PlayAnimation("fade", ANIM_STOP);
    object.SetPositionXY(100.0f, 100.0f);
    object.SetFrame(1);
    object.Tick(0.125f);
    cBatch* batch = m_screen->GetBatch();

    // A quarter of the way: the old frame whole, the new one at half alpha over it.
    object.Render();
    batch->Flush();
    batch->Clear();
    const uint32_t half = At(110, 105);
    EXPECT_NEAR(Channel(half, 16), 0x80, 3);
    EXPECT_NEAR(Channel(half, 8), 0x7F, 3);

    // The end of the fade: only the new frame.
    object.Tick(0.5f);
    object.Render();
    batch->Flush();
    batch->Clear();
    EXPECT_EQ(At(110, 105) & 0xFFFFFF, 0x00FF00u);
}
}  // namespace
