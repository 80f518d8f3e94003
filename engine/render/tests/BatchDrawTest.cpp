#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/TextureRegistry.h"
#include "TextureTestDevice.h"
#include "TextureTestSupport.h"

#include <gtest/gtest.h>

namespace
{

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The 1024 x 768 space on a wider client: 128-pixel bars left and right.
class BatchDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_device.Ok());
        ASSERT_TRUE(m_device.BeginFrame(kBlack));
        Begin2D(1024, 768, true);
        SetBlendMode(0, 0);
        SetDrawColor(kWhite);
    }
    void TearDown() override
    {
        m_device.EndFrame();
        g_textureRegistry.clear();
    }

    // A virtual pixel (x right, y up) in client pixels (y down).
    uint32_t At(int x, int y) const { return m_device.Pixel(128 + x, 767 - y); }

    cTestDevice m_device{1280, 768};
    cBatch m_batch;
};

TEST_F(BatchDrawTest, PillarboxPlacesTheVirtualSpace)
{
    const cRenderViewport& viewport = g_render->CustomViewport();
    EXPECT_EQ(viewport.x, 128);
    EXPECT_EQ(viewport.y, 0);
    EXPECT_EQ(viewport.width, 1024);
    EXPECT_EQ(viewport.height, 768);

    m_batch.PushQuad(nullptr, rect{}, rect{0, 0, 10, 10}, kRed);
    m_batch.PushQuad(nullptr, rect{}, rect{1014, 758, 10, 10}, kGreen);
    m_batch.PushQuad(nullptr, rect{}, rect{500, 300, 1, 1}, kBlue);
    m_batch.Flush();

    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(9, 9), kRed);
    EXPECT_EQ(At(10, 0), kBlack);
    EXPECT_EQ(At(0, 10), kBlack);
    EXPECT_EQ(m_device.Pixel(127, 767), kBlack);
    EXPECT_EQ(At(1023, 767), kGreen);
    EXPECT_EQ(At(1014, 758), kGreen);
    EXPECT_EQ(At(1013, 767), kBlack);
    EXPECT_EQ(m_device.Pixel(128 + 1024, 0), kBlack);
    // A one-unit quad at integer coordinates fills exactly one pixel.
    EXPECT_EQ(At(500, 300), kBlue);
    EXPECT_EQ(At(501, 300), kBlack);
    EXPECT_EQ(At(499, 300), kBlack);
    EXPECT_EQ(At(500, 301), kBlack);
    EXPECT_EQ(At(500, 299), kBlack);
}

TEST_F(BatchDrawTest, NarrowClientAndEmptyRuns)
{
    // Not wider than 4:3: the whole client is used.
    g_render->FullViewport() = {0, 0, 800, 768};
    Begin2D(1024, 768, true);
    EXPECT_EQ(g_render->CustomViewport().x, 0);
    EXPECT_EQ(g_render->CustomViewport().width, 800);
    g_render->FullViewport() = {0, 0, 1280, 768};
    Begin2D(1024, 768, false);
    EXPECT_EQ(g_render->CustomViewport().width, 800);

    // A push that did not fit leaves an empty run, which the flush reports.
    vgk::cTexture* other = RegisterTexture("other", cImage(PF_L8, 1, 1, 1));
    cTestLog log;
    for (int i = 0; i < 10922; ++i)
        m_batch.PushQuad(nullptr, rect{}, rect{0, 0, 1, 1}, kRed);
    EXPECT_EQ(m_batch.Push(other, 6), nullptr);
    m_batch.Flush();
    EXPECT_EQ(log.Count("Trying to draw empty primitive."), 1);
}

TEST_F(BatchDrawTest, TextureRowsAndDrawColour)
{
    // Rows top-down as in an image file: red, green over blue, white. Bytes B, G, R, A.
    cImage image(PF_R8G8B8A8, 2, 2, 1);
    const uint8_t pixels[16] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255};
    std::copy(pixels, pixels + 16, image.GetLevel(0));
    vgk::cTexture* texture = RegisterTexture("quads", image);
    ASSERT_NE(texture->GetDeviceTexture(), nullptr);

    // Point sampling is not asked for: texel centres are hit exactly, so filtering is moot.
    m_batch.PushQuad(texture, rect{0, 0, 1, 1}, rect{100, 100, 2, 2}, kWhite);
    m_batch.Flush();
    EXPECT_EQ(At(100, 101), kRed);
    EXPECT_EQ(At(101, 101), kGreen);
    EXPECT_EQ(At(100, 100), kBlue);
    EXPECT_EQ(At(101, 100), kWhite);

    // The factor replaces the vertex colour: white texel x red factor.
    m_batch.Clear();
    SetDrawColor(kRed);
    m_batch.PushQuad(texture, rect{0.5f, 0, 0.5f, 0.5f}, rect{200, 200, 1, 1}, kGreen);
    m_batch.Flush();
    SetDrawColor(kWhite);
    EXPECT_EQ(At(200, 200), kRed);
}

} // namespace
