// Pixels drawn by the OpenGL device, read back from its back buffer. The 2D set-up is the
// engine's: y up, projection depth halved, view moved half a unit left and up, v turned over.

#include "compat/d3d8/D3D8.h"
#include "compat/d3d8/D3D8Testing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
// Width and height of the back buffer. Tests turn y-up coordinates into rows from the top with it.
constexpr int kSize = 64;

// The field order has to match the vertex format set in Setup2D: position, diffuse colour, one
// pair of texture coordinates. The stride is 24 bytes.
struct Vertex
{
    float x, y, z;
    uint32_t color;
    float u, v;
};

D3DMATRIX Identity()
{
    D3DMATRIX m{};
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1.0f;
    return m;
}

// Shifts 24, 16, 8 and 0 pick alpha, red, green and blue: 0x80FF0000 with shift 16 gives 255.
int Channel(uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xFF);
}

// Makes a fresh interface and device for each test and sets up the 2D states, so tests do not see
// each other's states. The helpers draw in y-up coordinates and read pixels back with the origin
// at the top left.
class GLDeviceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hooks are shared by the process, so what an earlier test left in them is cleared
        // before a device is made.
        D3D8GetLossHooks() = D3D8LossHooks();
        auto create = reinterpret_cast<PFN_Direct3DCreate8>(
            D3D8GetProcAddress(D3D8LoadLibrary("d3d8.dll"), "Direct3DCreate8"));
        ASSERT_NE(create, nullptr);
        d3d = create(D3D_SDK_VERSION);
        ASSERT_NE(d3d, nullptr) << SDL_GetError();
        params.BackBufferWidth = kSize;
        params.BackBufferHeight = kSize;
        params.BackBufferFormat = D3DFMT_A8R8G8B8;
        params.SwapEffect = D3DSWAPEFFECT_COPY;
        params.Windowed = 1;
        // Asked for before the device is made. The check after CreateDevice skips the test when
        // the device ended up with the other kind of back buffer.
        D3D8ForceOffscreenBackBuffer(offscreen);
        ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                    &params, &device),
                  D3D_OK);
        if (D3D8BackBufferIsOffscreen(device) != offscreen)
            GTEST_SKIP() << "this window's swaps do not keep the back buffer";
        Setup2D(kSize, kSize);
    }

    // Runs also after a failed or skipped SetUp, hence the null checks. The forced back buffer is
    // process-wide, so it is put back first.
    void TearDown() override
    {
        D3D8ForceOffscreenBackBuffer(false);
        if (device)
            device->Release();
        if (d3d)
            d3d->Release();
    }

    // Maps width x height units onto the viewport. Tests call it again after Reset, which puts the
    // device's states back to their defaults.
    void Setup2D(float width, float height)
    {
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_LIGHTING, 0);
        D3DMATRIX projection{};
        // With the view's shift, x lands at (x - 0.5) * 2 / width - 1. The half unit puts pixel
        // edges at whole coordinates, because Direct3D 8 has its pixel centres there.
        projection.m[0][0] = 2.0f / width;
        projection.m[1][1] = 2.0f / height;
        // Depth is 0.5 - z / 256, so z from -128 to 128 fills the range 1 to 0 and the quads at z
        // 0 lie at 0.5.
        projection.m[2][2] = -0.0078125f * 0.5f;
        projection.m[3][0] = -1.0f;
        projection.m[3][1] = -1.0f;
        projection.m[3][2] = 0.5f;
        projection.m[3][3] = 1.0f;
        device->SetTransform(D3DTS_PROJECTION, &projection);
        D3DMATRIX view = Identity();
        view.m[3][0] = -0.5f;
        view.m[3][1] = 0.5f;
        device->SetTransform(D3DTS_VIEW, &view);
        // Gives v' = 1 - v. For two coordinates the third row holds the translation, hence element
        // [2][1].
        D3DMATRIX texture = Identity();
        texture.m[1][1] = -1.0f;
        texture.m[2][1] = 1.0f;
        device->SetTransform(D3DTS_TEXTURE0, &texture);
        device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        device->SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    }

    // A quad in y-up space with texture coordinates u0..u1 and v 0..1.
    void Quad(float x, float y, float w, float h, uint32_t color, float u0 = 0.0f, float u1 = 1.0f)
    {
        // Two triangles that turn the same way, as the cull test needs. The lower edge has v 0,
        // which the texture matrix turns into 1.
        const Vertex v[6] = {{x, y, 0, color, u0, 0},         {x + w, y, 0, color, u1, 0},
                             {x, y + h, 0, color, u0, 1},     {x, y + h, 0, color, u0, 1},
                             {x + w, y, 0, color, u1, 0},     {x + w, y + h, 0, color, u1, 1}};
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, v, sizeof(Vertex)), D3D_OK);
    }

    // Rectangles x, y, w, h in one colour each, in one draw, as a batch sends them.
    void Quads(const std::vector<std::pair<std::array<float, 4>, uint32_t>>& quads)
    {
        // Six vertices a rectangle in the same order as Quad, so the primitive count is the vertex
        // count over 3.
        std::vector<Vertex> v;
        for (const auto& [r, color] : quads)
        {
            const float x = r[0], y = r[1], w = r[2], h = r[3];
            v.insert(v.end(), {{x, y, 0, color, 0, 0},     {x + w, y, 0, color, 1, 0},
                               {x, y + h, 0, color, 0, 1}, {x, y + h, 0, color, 0, 1},
                               {x + w, y, 0, color, 1, 0}, {x + w, y + h, 0, color, 1, 1}});
        }
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(v.size() / 3), v.data(),
                                          sizeof(Vertex)),
                  D3D_OK);
    }

    // A one-level texture filled with the given bytes.
    IDirect3DTexture8* Texture(UINT width, UINT height, D3DFORMAT format, const std::vector<uint8_t>& bytes)
    {
        // The caller owns the returned reference and releases it.
        IDirect3DTexture8* texture = nullptr;
        EXPECT_EQ(device->CreateTexture(width, height, 1, 0, format, D3DPOOL_MANAGED, &texture), D3D_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        // Copies in one go without looking at the pitch. That works because rows are packed; the
        // bytes must not exceed the level's size.
        std::memcpy(locked.pBits, bytes.data(), bytes.size());
        texture->UnlockRect(0);
        return texture;
    }

    // Top-left origin.
    uint32_t Pixel(int x, int y)
    {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(D3D8ReadBackBuffer(device, x, y, 1, 1, &pixels));
        // A failed read has already been reported above; 0 only keeps the test from reading an
        // empty vector.
        return pixels.empty() ? 0 : pixels[0];
    }

    // Mind the order: the row comes first, then the first column. The pixels run from left to
    // right.
    std::vector<uint32_t> Row(int y, int x, int count)
    {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(D3D8ReadBackBuffer(device, x, y, count, 1, &pixels));
        return pixels;
    }

    void Clear(uint32_t color) { device->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0); }

    // Which back buffer SetUp asks for. A derived fixture sets it in its constructor, which runs
    // before SetUp.
    bool offscreen = false;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    D3DPRESENT_PARAMETERS params{};
};

// Every case runs on both back buffers: the off-screen one and the window's own.
class GLDeviceTest : public GLDeviceFixture, public ::testing::WithParamInterface<bool>
{
protected:
    GLDeviceTest() { offscreen = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(BackBuffers, GLDeviceTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Ends the test names in Offscreen or Window in place of an index.
                             return info.param ? "Offscreen" : "Window";
                         });

TEST_P(GLDeviceTest, ClearFillsTheViewportOnly)
{
    Clear(0xFF336699);
    EXPECT_EQ(Pixel(0, 0), 0xFF336699u);
    EXPECT_EQ(Pixel(kSize - 1, kSize - 1), 0xFF336699u);

    // Covers columns 10 to 29 and rows 5 to 14. Both corners inside are checked, then one
    // neighbour beyond each of the four sides.
    const D3DVIEWPORT8 viewport{10, 5, 20, 10, 0.0f, 1.0f};
    device->SetViewport(&viewport);
    Clear(0xFFFF0000);
    EXPECT_EQ(Pixel(10, 5), 0xFFFF0000u);
    EXPECT_EQ(Pixel(29, 14), 0xFFFF0000u);
    EXPECT_EQ(Pixel(9, 5), 0xFF336699u);
    EXPECT_EQ(Pixel(10, 4), 0xFF336699u);
    EXPECT_EQ(Pixel(30, 14), 0xFF336699u);
    EXPECT_EQ(Pixel(29, 15), 0xFF336699u);
}

// Guards the half-unit shifts of the view: without them the edges would run through pixel centres,
// and which pixel is lit would hang on the fill rule.
TEST_P(GLDeviceTest, OnePixelQuadAtIntegerCoordinatesFillsOnePixel)
{
    Clear(0xFF000000);
    Quad(10, 10, 1, 1, 0xFFFFFFFF);
    // y up in 2D: row 10 from the bottom is row kSize - 11 from the top.
    const int row = kSize - 11;
    // Counts over the whole buffer, so a second lit pixel is noticed wherever it falls.
    int lit = 0;
    for (int y = 0; y < kSize; ++y)
        for (uint32_t pixel : Row(y, 0, kSize))
            lit += pixel != 0xFF000000u;
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(Pixel(10, row), 0xFFFFFFFFu);
}

TEST_P(GLDeviceTest, ViewportOriginIsTopLeft)
{
    Clear(0xFF000000);
    const D3DVIEWPORT8 viewport{0, 0, 32, 16, 0.0f, 1.0f};
    device->SetViewport(&viewport);
    // The projection is made for the smaller area, so one unit is still one pixel.
    Setup2D(32, 16);
    // The lower half of the 2D space lands in the lower half of the viewport.
    Quad(0, 0, 32, 8, 0xFF00FF00);
    // The quad covers the lower 8 of 16 rows, which are rows 8 to 15 from the top. Column 32 and
    // row 16 lie just outside the viewport.
    EXPECT_EQ(Pixel(0, 7), 0xFF000000u);
    EXPECT_EQ(Pixel(0, 8), 0xFF00FF00u);
    EXPECT_EQ(Pixel(31, 15), 0xFF00FF00u);
    EXPECT_EQ(Pixel(32, 15), 0xFF000000u);
    EXPECT_EQ(Pixel(0, 16), 0xFF000000u);
}

// Three different colour bytes make a swapped channel show. No texture is set, so the vertex
// colour comes through unchanged.
TEST_P(GLDeviceTest, VertexColourBytesAreBlueGreenRedAlpha)
{
    Clear(0xFF000000);
    Quad(0, 0, 4, 4, 0xFF102030);
    EXPECT_EQ(Pixel(0, kSize - 1), 0xFF102030u);
}

TEST_P(GLDeviceTest, BlendingMixesBySourceAlpha)
{
    Clear(0xFF0000FF);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    Quad(0, 0, 4, 4, 0x80FF0000);
    const uint32_t mixed = Pixel(0, kSize - 1);
    // Alpha 0x80 is 128 / 255: red gives 255 * 0.502 = 128, and the blue behind it keeps 255 *
    // 0.498 = 127. One step either way is left for rounding.
    EXPECT_NEAR(Channel(mixed, 16), 128, 1);
    EXPECT_EQ(Channel(mixed, 8), 0);
    EXPECT_NEAR(Channel(mixed, 0), 127, 1);

    // Adds source to destination: green on the cleared blue gives cyan, with alpha held at 255.
    // The quad sits at x 8, clear of the blended one.
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    Quad(8, 0, 4, 4, 0xFF00FF00);
    EXPECT_EQ(Pixel(8, kSize - 1), 0xFF00FFFFu);
}

TEST_P(GLDeviceTest, AlphaTestComparesAlphaTimes255WithTheReference)
{
    Clear(0xFF000000);
    // Two texels, alpha 12 and 13, one per pixel.
    IDirect3DTexture8* texture = Texture(2, 1, D3DFMT_A8R8G8B8, {255, 255, 255, 12, 255, 255, 255, 13});
    device->SetTexture(0, texture);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    device->SetRenderState(D3DRS_ALPHAREF, 12);
    // The top row of the screen, one pixel a texel. Alpha 12 is not greater than 12, so the left
    // pixel stays black; 13 passes. The white vertex alpha leaves the texel's alpha unchanged.
    Quad(0, kSize - 1, 2, 1, 0xFFFFFFFF);
    EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
    EXPECT_NE(Pixel(1, 0), 0xFF000000u);
    device->SetTexture(0, nullptr);
    texture->Release();
}

TEST_P(GLDeviceTest, FilterModesOfTheStage)
{
    // Black and white texels stretched over four pixels.
    IDirect3DTexture8* texture = Texture(2, 1, D3DFMT_X8R8G8B8, {0, 0, 0, 0, 255, 255, 255, 0});
    device->SetTexture(0, texture);
    device->SetTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP);
    // The four pixel centres fall at u 0.125, 0.375, 0.625 and 0.875, so the nearest texels are 0,
    // 0, 1, 1. No filter has been set yet: this checks the default.
    Quad(0, kSize - 1, 4, 1, 0xFFFFFFFF);
    EXPECT_EQ(Row(0, 0, 4), (std::vector<uint32_t>{0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF}));

    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    Quad(0, kSize - 1, 4, 1, 0xFFFFFFFF);
    // In texel units, measured from texel centres, the pixels lie at -0.25, 0.25, 0.75 and 1.25.
    // The outer two clamp to pure black and white; the inner two mix to 255 / 4 = 64 and 255 * 3 /
    // 4 = 191.
    const std::vector<uint32_t> linear = Row(0, 0, 4);
    EXPECT_EQ(linear[0], 0xFF000000u);
    EXPECT_NEAR(Channel(linear[1], 8), 64, 2);
    EXPECT_NEAR(Channel(linear[2], 8), 191, 2);
    EXPECT_EQ(linear[3], 0xFFFFFFFFu);
    device->SetTexture(0, nullptr);
    texture->Release();
}

TEST_P(GLDeviceTest, AddressModesOfTheStage)
{
    IDirect3DTexture8* texture = Texture(2, 1, D3DFMT_X8R8G8B8, {0, 0, 0, 0, 255, 255, 255, 0});
    device->SetTexture(0, texture);
    const uint32_t b = 0xFF000000, w = 0xFFFFFFFF;
    // With u from 0 to 2 the pixel centres fall at 0.25, 0.75, 1.25 and 1.75. Wrapping, the
    // default, repeats the two texels.
    Quad(0, kSize - 1, 4, 1, 0xFFFFFFFF, 0.0f, 2.0f);
    EXPECT_EQ(Row(0, 0, 4), (std::vector<uint32_t>{b, w, b, w}));
    // Clamping holds the last texel for the pixels past u 1, so only the first stays black.
    device->SetTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP);
    Quad(0, kSize - 1, 4, 1, 0xFFFFFFFF, 0.0f, 2.0f);
    EXPECT_EQ(Row(0, 0, 4), (std::vector<uint32_t>{b, w, w, w}));
    device->SetTexture(0, nullptr);
    texture->Release();
}

TEST_P(GLDeviceTest, StageWithoutTextureSamplesWhite)
{
    Clear(0xFF000000);
    // Argument 1 is the texture by default, so the vertex colour is left out. White must then come
    // from the empty stage itself.
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    Quad(0, 0, 4, 4, 0xFF102030);
    EXPECT_EQ(Pixel(0, kSize - 1), 0xFFFFFFFFu);
}

// Each mode names the winding that is dropped, so only D3DCULL_CCW removes the quad.
TEST_P(GLDeviceTest, CullModesByScreenWinding)
{
    // The quad's triangles run counter-clockwise on the screen.
    const struct
    {
        DWORD mode;
        bool drawn;
    } cases[] = {{D3DCULL_NONE, true}, {D3DCULL_CW, true}, {D3DCULL_CCW, false}};
    for (const auto& c : cases)
    {
        // Cleared for each case, or the quad of the case before would still show.
        Clear(0xFF000000);
        device->SetRenderState(D3DRS_CULLMODE, c.mode);
        Quad(0, 0, 4, 4, 0xFFFFFFFF);
        EXPECT_EQ(Pixel(1, kSize - 2) == 0xFFFFFFFFu, c.drawn) << c.mode;
    }
}

TEST_P(GLDeviceTest, TextureFactorReplacesTheTexture)
{
    Clear(0xFF000000);
    device->SetRenderState(D3DRS_TEXTUREFACTOR, 0xFF00FF00);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    // The factor takes the place of the vertex colour as argument 2. Argument 1 is the empty
    // stage, which gives white, so the product is the factor.
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    Quad(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_EQ(Pixel(0, kSize - 1), 0xFF00FF00u);
}

// The row is 6 bytes long, not a multiple of four, so a wrong unpack alignment or pixel size would
// show. The result must also be opaque, though the format has no alpha.
TEST_P(GLDeviceTest, TwentyFourBitTexturesUploadThreeBytesAPixel)
{
    // Blue, green, red byte order, as after the engine's red-blue swap.
    IDirect3DTexture8* texture = Texture(2, 1, D3DFMT_R8G8B8, {0x30, 0x20, 0x10, 0x60, 0x50, 0x40});
    device->SetTexture(0, texture);
    Quad(0, kSize - 1, 2, 1, 0xFFFFFFFF);
    EXPECT_EQ(Row(0, 0, 2), (std::vector<uint32_t>{0xFF102030, 0xFF405060}));
    device->SetTexture(0, nullptr);
    texture->Release();
}

// Two promises in one test: the back buffer can still be read after Present, and a texture made
// before Reset can be drawn after it without being filled again.
TEST_P(GLDeviceTest, PresentKeepsTheFrameAndTexturesSurviveReset)
{
    IDirect3DTexture8* texture = Texture(1, 1, D3DFMT_A8R8G8B8, {0x30, 0x20, 0x10, 0xFF});
    Clear(0xFF445566);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    EXPECT_EQ(Pixel(3, 3), 0xFF445566u);

    ASSERT_EQ(device->Reset(&params), D3D_OK);
    Setup2D(kSize, kSize);
    device->SetTexture(0, texture);
    Quad(0, 0, 2, 2, 0xFFFFFFFF);
    EXPECT_EQ(Pixel(0, kSize - 1), 0xFF102030u);
    device->SetTexture(0, nullptr);
    texture->Release();
}

// Marks a pixel behind the device's back, top-left origin, so that a test sees whether a frame
// drew over it.
void MarkPixelDirectly(int x, int y, bool topDown)
{
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts scissor rows from the bottom: row 10 from the top is 53 in the window. The
    // off-screen buffer holds its top row first, so there y is used as it is.
    glScissor(x, topDown ? y : kSize - 1 - y, 1, 1);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Uses a mark the device knows nothing of: if it survives a frame, that frame was not drawn over
// it. The frame starts with a clear of the whole buffer, so drawing it would wipe the mark.
TEST_P(GLDeviceTest, OnlyAFrameRepeatingTheLastFromAClearIsNotDrawnAgain)
{
    IDirect3DTexture8* texture = Texture(1, 1, D3DFMT_A8R8G8B8, {0x30, 0x20, 0x10, 0xFF});
    const auto present = [this] { EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK); };
    const auto frame = [this, texture] {
        Clear(0xFF000000);
        // The texture is set and unset within the frame, so both runs start and end in the same
        // states.
        device->SetTexture(0, texture);
        Quad(0, 0, 4, 4, 0xFFFFFFFF);
        device->SetTexture(0, nullptr);
    };
    frame();
    present();
    MarkPixelDirectly(10, 10, offscreen);
    frame();
    present();
    // The mark's green is still there, so the clear did not run, while the quad from the first run
    // is still in place.
    EXPECT_EQ(Pixel(10, 10), 0xFF00FF00u) << "the repeated frame was drawn";
    EXPECT_EQ(Pixel(0, kSize - 1), 0xFF102030u);

    // The same calls from other states: blending left on by the last frame mixes this one.
    Clear(0xFF0000FF);
    // Drawn before blending is turned on, so the first run gives plain red over blue. The states
    // set after it reach the next frame.
    Quad(0, 0, 4, 4, 0x80FF0000);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    present();
    // The mask leaves out alpha, which is 0x80 here because the quad was not blended.
    EXPECT_EQ(Pixel(0, kSize - 1) & 0xFFFFFF, 0xFF0000u);
    Clear(0xFF0000FF);
    Quad(0, 0, 4, 4, 0x80FF0000);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    present();
    // The calls match the frame before, but now they start with blending on: blue keeps 127 of
    // 255. A device comparing calls alone would leave it at 0.
    EXPECT_NEAR(Channel(Pixel(0, kSize - 1), 0), 127, 1);

    // Without a clear first a frame builds on the last one: repeated, it is drawn again.
    for (int i = 0; i < 2; ++i)
    {
        // Each pass keeps 127 / 255 of the blue beneath: 127 becomes 63, then 31. Skipping the
        // second pass would leave 63 and break the limit of 32 below.
        Quad(0, 0, 4, 4, 0x80FF0000);
        present();
    }
    EXPECT_LE(Channel(Pixel(0, kSize - 1), 0), 32);
    texture->Release();
}

// Frames of more vertices than a stream buffer holds go to the next buffer in turn; each draws
// its own vertices, also once the buffers come round again.
TEST_P(GLDeviceTest, FramesLargerThanAStreamBufferDrawTheirOwnVertices)
{
    // Over four megabytes of vertices, off the screen.
    const std::vector<std::pair<std::array<float, 4>, uint32_t>> hidden(
        30000, {{-8.0f, -8.0f, 2.0f, 2.0f}, 0xFFFFFFFF});
    // Neighbouring frames differ in colour, so vertices left from another frame would show. The
    // eight frames go once through the five colours and start again.
    const uint32_t colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
    for (int frame = 0; frame < 8; ++frame)
    {
        const uint32_t color = colors[frame % 5];
        Clear(0xFF000000);
        // 30000 rectangles of 6 vertices at 24 bytes are 4,320,000 bytes. They come before the
        // visible quad, so its vertices lie behind them in the stream.
        Quads(hidden);
        Quad(0, 0, 8, 8, color);
        ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        EXPECT_EQ(Pixel(2, kSize - 3), color) << "frame " << frame;
    }
}

// Two frames from a clear of everything: the second is drawn only where it can differ from the
// first, and then holds the pixels it draws on a fresh back buffer.
TEST_P(GLDeviceTest, AFrameIsDrawnAgainOnlyWhereItDiffersFromTheLast)
{
    IDirect3DTexture8* texture = Texture(2, 1, D3DFMT_A8R8G8B8, {0x30, 0x20, 0x10, 0xFF, 0x90, 0x80, 0x70, 0xFF});
    // Sets the factors in both cases, so only the enable flag differs between the frames.
    const auto blend = [this](bool on) {
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, on ? 1 : 0);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    };
    // Each case gives a frame 0 and a changed frame 1. Frame 1 is run twice, after frame 0 and
    // after a Reset, so it has to give the same picture both times.
    const struct
    {
        const char* what;
        std::function<void(int)> frame;  // draws frame 0 or 1
    } cases[] = {
        {"the same calls", [&](int) { Clear(0xFF000000); Quad(2, 2, 8, 8, 0xFF804020); }},
        {"a quad moved under a later one",
         [&](int i) {
             Clear(0xFF000000);
             // Moves from x 2 to x 8. The blended quad spans 6 to 14 and lies over both places, so
             // it must be mixed again although its own call is unchanged.
             Quad(2.0f + 6 * i, 2, 8, 8, 0xFF804020);
             blend(true);
             Quad(6, 4, 8, 8, 0x80FFFFFF);
             blend(false);
         }},
        {"new pixels in a texture",
         [&](int i) {
             // Only the texture's content changes; the draw calls of both frames are the same. The
             // green quad overlaps the textured one and must stay on top of the redrawn part.
             if (i == 1)
             {
                 D3DLOCKED_RECT locked{};
                 ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
                 const uint8_t bytes[8] = {0x60, 0x50, 0x40, 0xFF, 0x10, 0x20, 0x30, 0xFF};
                 std::memcpy(locked.pBits, bytes, sizeof(bytes));
                 texture->UnlockRect(0);
             }
             Clear(0xFF000000);
             device->SetTexture(0, texture);
             Quad(4, 4, 8, 4, 0xFFFFFFFF);
             device->SetTexture(0, nullptr);
             Quad(8, 6, 4, 8, 0xFF00FF00);
         }},
        {"a state that changes the draws after it",
         [&](int i) {
             Clear(0xFF0000FF);
             Quad(2, 2, 4, 4, 0xFFFF0000);
             // The second quad is sent with the same vertices in both frames; only the state
             // before it makes it differ.
             blend(i == 1);
             Quad(4, 4, 8, 8, 0x80FFFFFF);
             blend(false);
         }},
        {"two changes apart, the frame ending in other states",
         [&](int i) {
             Clear(0xFF000000);
             Quad(30, 30, 6, 6, 0x80FFFFFF);  // unblended, from the states the frame starts with
             Quad(2, 2, 4, 4, i ? 0xFF00FF00 : 0xFFFF0000);
             // Overlaps the first quad, which does not change itself but lies beneath a changed
             // one.
             Quad(31, 31, 4, 4, i ? 0xFF0000FF : 0xFFFFFF00);
             // Frame 1 ends with blending on where frame 0 ended with it off, so a partial redraw
             // must not use the end states for the first quad.
             blend(i == 1);
         }},
        // The mark below lies under the draws that stay the same in these.
        {"a still draw between two changes",
         [&](int i) {
             Clear(0xFF000000);
             Quad(2, 2, 4, 4, i ? 0xFF00FF00 : 0xFFFF0000);
             // Covers columns 46 to 53 and, from the bottom, rows 50 to 57. The mark at column 50,
             // row 53 from the bottom, lies inside it.
             Quad(46, 50, 8, 8, 0xFF804020);
             Quad(30, 30, 4, 4, i ? 0xFF0000FF : 0xFFFFFF00);
         }},
        {"one rectangle of a draw moved",
         [&](int i) {
             Clear(0xFF000000);
             // Both rectangles go out in one draw call, so the comparison has to work within a
             // draw: the first moves from x 2 to 8, the second holds the mark.
             Quads({{{2.0f + 6 * i, 2, 4, 4}, 0xFF2040FF}, {{46, 50, 8, 8}, 0xFF804020}});
         }},
        {"a state apart for one draw only",
         [&](int i) {
             Clear(0xFF0000FF);
             blend(i == 1);
             // Blended in frame 1 only. The quad after it sees the same states in both frames and
             // must count as unchanged.
             Quad(2, 2, 6, 6, 0x80FFFFFF);
             blend(false);
             Quad(46, 50, 8, 8, 0xFF804020);
         }},
        {"one more draw",
         [&](int i) {
             Clear(0xFF000000);
             Quad(2, 2, 6, 6, 0xFF804020);
             if (i == 1)
                 Quad(10, 10, 4, 4, 0xFF2040FF);
             // The third draw of frame 1 but the second of frame 0, so matching draws by position
             // alone would take it for a changed one.
             Quad(4, 4, 6, 6, 0xFF20FF40);
         }},
    };
    const auto present = [this] { EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK); };
    const auto all = [this] {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(D3D8ReadBackBuffer(device, 0, 0, kSize, kSize, &pixels));
        return pixels;
    };
    // Away from every draw that changes: a full redraw would paint it over.
    const int markX = 50;
    // Counted from the top, as MarkPixelDirectly and the read-back do.
    const int markY = 10;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Twice, so that the frames after it start from the states it leaves.
        for (int i = 0; i < 2; ++i)
        {
            c.frame(0);
            present();
        }
        // The back buffer holds frame 0 now, and the mark goes on top of it.
        MarkPixelDirectly(markX, markY, offscreen);
        c.frame(1);
        present();
        std::vector<uint32_t> drawn = all();
        // The pixels are stored row by row from the top, so the mark is at 10 * 64 + 50 = 690.
        EXPECT_EQ(drawn[markY * kSize + markX], 0xFF00FF00u) << "drawn again outside the differences";
        // A reset leaves no earlier frame to compare with, so the same frame is drawn in full and
        // serves as the reference.
        ASSERT_EQ(device->Reset(&params), D3D_OK);
        Setup2D(kSize, kSize);
        c.frame(1);
        present();
        std::vector<uint32_t> fresh = all();
        // The mark is the one pixel meant to differ. It is evened out so that the comparison
        // covers all the others.
        drawn[markY * kSize + markX] = fresh[markY * kSize + markX];
        EXPECT_EQ(drawn, fresh);
        // Puts the states back for the next case, which may not start from those this frame ended
        // in.
        ASSERT_EQ(device->Reset(&params), D3D_OK);
        Setup2D(kSize, kSize);
    }
    texture->Release();
}

// Walks through a whole loss: reported by Present, one DEVICELOST from the test while lostTests
// runs down to 0, then DEVICENOTRESET until Reset.
TEST_P(GLDeviceTest, LossHooksReportLossUntilReset)
{
    D3D8GetLossHooks().lossAtNextPresent = true;
    D3D8GetLossHooks().lostTests = 1;
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    // The hook cleared itself at the first Present; the device still answers lost because it has
    // not been reset.
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Reset(&params), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

    // This hook works on a healthy device as well and skips the DEVICELOST stage.
    D3D8GetLossHooks().notResetAtNextTest = true;
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
}

// Needs no device. The library name matches in upper case here and in lower case in SetUp; other
// libraries and unknown entry points give null.
TEST(D3D8Library, OnlyTheDeviceLibraryLoads)
{
    EXPECT_EQ(D3D8LoadLibrary("other.dll"), nullptr);
    D3D8Module* module = D3D8LoadLibrary("D3D8.DLL");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(D3D8GetProcAddress(module, "Direct3DCreate9"), nullptr);
    auto create = reinterpret_cast<PFN_Direct3DCreate8>(D3D8GetProcAddress(module, "Direct3DCreate8"));
    ASSERT_NE(create, nullptr);
    // A version other than the D3D_SDK_VERSION that SetUp passes is refused with null.
    EXPECT_EQ(create(219), nullptr);
}
}  // namespace

namespace
{
// One 4 x 4 block of each DXT format, drawn through S3TC and through the CPU decoder.
class DxtTest : public GLDeviceFixture
{
protected:
    // Draws the block one texel a pixel into the top left corner and returns its 16 pixels, top
    // row first. It runs on the window's back buffer, as the fixture's offscreen stays false.
    std::vector<uint32_t> Draw(D3DFORMAT format, const std::vector<uint8_t>& block, bool cpu)
    {
        // Needed only while the texture is made and filled, since a texture keeps the choice from
        // its constructor. It is process-wide, so it is switched off right after.
        D3D8ForceDxtDecoding(cpu);
        IDirect3DTexture8* texture = Texture(4, 4, format, block);
        D3D8ForceDxtDecoding(false);
        Clear(0xFF000000);
        device->SetTexture(0, texture);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        // Takes colour and alpha from the texture alone. With blending off, the decoded alpha
        // reaches the back buffer and can be compared too.
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        Quad(0, kSize - 4, 4, 4, 0xFFFFFFFF);
        device->SetTexture(0, nullptr);
        texture->Release();
        std::vector<uint32_t> pixels;
        D3D8ReadBackBuffer(device, 0, 0, 4, 4, &pixels);
        return pixels;
    }
};

TEST_F(DxtTest, CpuDecodingMatchesTheDriver)
{
    // Red and blue end points with every index; alpha blocks with a ramp of values.
    const std::vector<uint8_t> colors = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x1B, 0x4E, 0xB1};
    // In DXT1 the order of the two end points chooses between four colours and three plus a
    // transparent one, so the swapped pair covers the other mode.
    const std::vector<uint8_t> threeColor = {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0x1B, 0x4E, 0xB1};
    std::vector<uint8_t> dxt3 = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
    // DXT3 and DXT5 blocks are 16 bytes: 8 of alpha, then a colour block laid out as in DXT1.
    dxt3.insert(dxt3.end(), colors.begin(), colors.end());
    std::vector<uint8_t> dxt5 = {0xF0, 0x10, 0x88, 0xC6, 0xFA, 0x05, 0x39, 0x77};
    dxt5.insert(dxt5.end(), colors.begin(), colors.end());
    const struct
    {
        D3DFORMAT format;
        std::vector<uint8_t> block;
    } cases[] = {{D3DFMT_DXT1, colors}, {D3DFMT_DXT1, threeColor}, {D3DFMT_DXT3, dxt3}, {D3DFMT_DXT5, dxt5}};
    for (const auto& c : cases)
    {
        const std::vector<uint32_t> driver = Draw(c.format, c.block, false);
        const std::vector<uint32_t> cpu = Draw(c.format, c.block, true);
        ASSERT_EQ(driver.size(), cpu.size());
        // Two pictures of one flat colour would also match, for example when nothing was drawn, so
        // the block must show at least two values.
        EXPECT_NE(driver.front(), driver.back()) << "format " << c.format;
        // Decoders may round the in-between colours differently, hence the tolerance of 8 per
        // channel in place of equality.
        for (size_t i = 0; i < cpu.size(); ++i)
            for (int shift : {0, 8, 16, 24})
                EXPECT_NEAR(Channel(cpu[i], shift), Channel(driver[i], shift), 8)
                    << "format " << c.format << " pixel " << i << " channel " << shift;
    }
}
}  // namespace
