// The renderer on the OpenGL device, end to end: the engine's 2D set-up through cRender, drawn
// into the back buffer and read back.

#include "compat/d3d8/D3D8Testing.h"
#include "engine/render/D3D8Device.h"
#include "engine/render/Render.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
constexpr int kSize = 64;  // the device's own hidden window

// DrawPrimitives gets these as raw memory, so the fields and their order have to match
// cVertexFormat::Vertex2D(): 12 bytes of position, 4 of ARGB colour and 8 of texture coordinates.
struct Vertex
{
    float x, y, z;
    uint32_t color;
    float u, v;
};

class RenderPixelTest : public ::testing::Test
{
protected:
    // The renderer object comes first, then the device, then the defaults, which are set with the
    // device in place. A failed ASSERT leaves this function, and gtest then skips the test body
    // but still runs TearDown. Begin opens the frame here and End closes it in TearDown, so a test
    // draws and reads back inside one frame.
    void SetUp() override
    {
        g_render = new cRender();
        ASSERT_TRUE(DX8Create());
        ASSERT_TRUE(DX8CreateDevice());
        g_render->FullViewport() = cRenderViewport{0, 0, kSize, kSize};
        g_render->SetHardwareDefaults();
        ASSERT_TRUE(Begin());
        g_d3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);

        // The 2D set-up: y up from the bottom-left corner, half a unit of view offset, v turned over.
        mat4 projection;
        projection.m[0][0] = 2.0f / kSize;
        projection.m[1][1] = 2.0f / kSize;
        projection.m[2][2] = -0.0078125f;
        projection.m[3][0] = -1.0f;
        projection.m[3][1] = -1.0f;
        g_render->SetTransform(projection, TRANSFORM_PROJECTION);
        // Direct3D 8 puts pixel centres at whole window coordinates. With the half unit taken off,
        // a quad from x = 5 to 6 spans 4.5 to 5.5 in the window and covers the centre of column 5
        // alone, instead of having its edges run through two centres.
        mat4 view;
        view.m[3][0] = -0.5f;
        view.m[3][1] = 0.5f;
        g_render->SetTransform(view, TRANSFORM_VIEW);
        g_render->SetTransform(mat4(), TRANSFORM_WORLD);
        mat4 flip;
        flip.m[1][1] = -1.0f;
        flip.m[3][1] = 1.0f;
        g_render->SetTransform(flip, TRANSFORM_TEXTURE);
        g_render->SetVertexFormat(cVertexFormat::Vertex2D());
    }

    void TearDown() override
    {
        End();
        DX8ReleaseDevice();
        DX8Destroy();
        delete g_render;
        g_render = nullptr;
    }

    void Quad(float x, float y, float w, float h, uint32_t color)
    {
        const Vertex v[6] = {{x, y, 0, color, 0, 0},     {x + w, y, 0, color, 1, 0},
                             {x, y + h, 0, color, 0, 1}, {x, y + h, 0, color, 0, 1},
                             {x + w, y, 0, color, 1, 0}, {x + w, y + h, 0, color, 1, 1}};
        g_render->DrawPrimitives(2, 6, v);
    }

    // Rows come from the top while quads are placed from the bottom, so the pixel at engine
    // position (x, y) has the index (kSize - 1 - y) * kSize + x.
    std::vector<uint32_t> Pixels()
    {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(D3D8ReadBackBuffer(g_d3dDevice, 0, 0, kSize, kSize, &pixels));
        return pixels;
    }
};

TEST_F(RenderPixelTest, OnePixelQuadThroughTheRenderer)
{
    Quad(5, 7, 1, 1, 0xFFFFFFFF);
    const std::vector<uint32_t> pixels = Pixels();
    // The count catches a quad that spills onto a neighbour even when the expected pixel is right.
    // For y = 7 that pixel is in row 64 - 1 - 7 = 56, written below as kSize - 8.
    size_t lit = 0;
    for (uint32_t pixel : pixels)
        lit += pixel != 0xFF000000u;
    EXPECT_EQ(lit, 1u);
    EXPECT_EQ(pixels[(kSize - 8) * kSize + 5], 0xFFFFFFFFu);
}

TEST_F(RenderPixelTest, TwentyFourBitImagesAreNotGarbled)
{
    cDeviceTexture description;
    description.width = 2;
    description.height = 1;
    description.format = GetPixelFormat(PF_R8G8B8);
    description.filter = TEXFILTER_POINT;
    std::unique_ptr<cDeviceTexture> texture(g_render->CreateDeviceTexture(&description));
    ASSERT_NE(texture, nullptr);
    // Blue, green, red: the order after the engine's red-blue swap.
    const uint8_t texels[6] = {0x30, 0x20, 0x10, 0x60, 0x50, 0x40};
    void* bits = texture->Lock(0, false);
    ASSERT_NE(bits, nullptr);
    // There is a single row of two 3-byte texels, so the row pitch of the locked level plays no
    // part in the copy.
    std::memcpy(bits, texels, sizeof(texels));
    texture->Unlock(0);

    g_render->SetTexture(texture.get());
    // Two texels over two pixels with point filtering and a white vertex colour: what is read back
    // is the texel itself, 0x30, 0x20, 0x10 in memory becoming 0xFF102030.
    Quad(0, 0, 2, 1, 0xFFFFFFFF);
    g_render->SetTexture(nullptr);
    const std::vector<uint32_t> pixels = Pixels();
    EXPECT_EQ(pixels[(kSize - 1) * kSize + 0], 0xFF102030u);
    EXPECT_EQ(pixels[(kSize - 1) * kSize + 1], 0xFF405060u);
}

// If the renderer skipped a bind because the interface address equals the last one bound, it would
// take the new texture for the deleted red one, and the quad would not come out green.
TEST_F(RenderPixelTest, ATextureMadeWhereADeletedBoundOneWasIsBound)
{
    const auto solid = [](uint32_t color) {
        cDeviceTexture description;
        description.width = 1;
        description.height = 1;
        description.format = GetPixelFormat(PF_R8G8B8A8);
        description.filter = TEXFILTER_POINT;
        cDeviceTexture* texture = g_render->CreateDeviceTexture(&description);
        void* bits = texture ? texture->Lock(0, false) : nullptr;
        if (bits)
        {
            std::memcpy(bits, &color, sizeof(color));
            texture->Unlock(0);
        }
        return texture;
    };
    // Bound when deleted, until a new texture takes over the same interface address.
    std::unique_ptr<cDeviceTexture> green;
    for (int attempt = 0; attempt < 64 && !green; ++attempt)
    {
        cDeviceTexture* red = solid(0xFFFF0000);
        ASSERT_NE(red, nullptr);
        g_render->SetTexture(red);
        // Kept for comparing addresses; the object behind it must not be used once red is deleted.
        const IDirect3DTexture8* redInterface = red->texture;
        delete red;
        std::unique_ptr<cDeviceTexture> next(solid(0xFF00FF00));
        ASSERT_NE(next, nullptr);
        if (next->texture == redInterface)
            green = std::move(next);
    }
    // Whether an address comes round again is up to the allocator, so 64 attempts without a match
    // skip the test instead of failing it.
    if (!green)
        GTEST_SKIP() << "no interface address was reused";
    g_render->SetTexture(green.get());
    Quad(1, 0, 1, 1, 0xFFFFFFFF);
    g_render->SetTexture(nullptr);
    EXPECT_EQ(Pixels()[(kSize - 1) * kSize + 1], 0xFF00FF00u);
}

TEST_F(RenderPixelTest, CustomViewportAndBlendThroughTheRenderer)
{
    g_render->SetViewport(0, 0, kSize / 2, kSize / 2);
    g_render->SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    // The viewport scales the whole projection down, so a full-size quad fills just the quarter.
    // Adding twice onto black gives red 0x00 + 0x40 + 0x40 = 0x80, while alpha saturates at 0xFF.
    Quad(0, 0, kSize, kSize, 0xFF400000);
    Quad(0, 0, kSize, kSize, 0xFF400000);
    g_render->SetViewport(0, 0, 0, 0);
    const std::vector<uint32_t> pixels = Pixels();
    EXPECT_EQ(pixels[0], 0xFF800000u);  // the viewport is the top-left quarter
    // Pixel (31, 31) is the last one inside the viewport; the two after it, (0, 32) and (32, 0),
    // are the first ones below and to the right, and keep the clear colour.
    EXPECT_EQ(pixels[(kSize / 2 - 1) * kSize + kSize / 2 - 1], 0xFF800000u);
    EXPECT_EQ(pixels[(kSize / 2) * kSize], 0xFF000000u);
    EXPECT_EQ(pixels[kSize / 2], 0xFF000000u);
}
}  // namespace
