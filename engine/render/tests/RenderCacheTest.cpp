// The renderer's state cache against the recording device: what reaches the device, and when
// nothing does.

#include "compat/d3d8/D3D8Testing.h"
#include "engine/render/Render.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Builds an expected call with the recorder's own formatter, so comparing text is reliable.
// Arguments are doubles so that flags, enums and fractions can share one list.
std::string Call(const char* name, const std::vector<double>& args)
{
    return D3D8CallText(name, args);
}

// A cRender on a recording device, already at its hardware defaults. Tests compare the calls that
// follow with exact lists, so whatever the setup sends is cleared first.
class RenderCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        d3d = D3D8CreateRecording(&recorder);
        D3DPRESENT_PARAMETERS params{};
        ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &params, &device), D3D_OK);
        // The renderer gets the device directly, without the creation code in between.
        render.GetDevice()->device = device;
        render.FullViewport() = cRenderViewport{0, 0, 800, 600};
        // Brings the caches and the device to the same known state; without it the first setter
        // calls of a test would depend on initial values.
        render.SetHardwareDefaults();
        recorder.Clear();
    }

    void TearDown() override
    {
        // The textures go before the device that made them.
        textures.clear();
        device->Release();
        d3d->Release();
    }

    // Makes a 4 by 4 texture that the fixture owns, and clears the recorder so its creation does
    // not appear in a test's list. Filter and address are kept in the object and reach the device
    // when it is bound.
    cDeviceTexture* Texture(int filter, int address)
    {
        cDeviceTexture description;
        description.width = 4;
        description.height = 4;
        description.format = GetPixelFormat(PF_R8G8B8A8);
        description.filter = filter;
        description.address = address;
        textures.emplace_back(render.CreateDeviceTexture(&description));
        recorder.Clear();
        return textures.back().get();
    }

    cD3D8Recorder recorder;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    cRender render;
    std::vector<std::unique_ptr<cDeviceTexture>> textures;
};

TEST_F(RenderCacheTest, EachSetterTwiceMakesTheDeviceCallsOnce)
{
    cDeviceTexture* texture = Texture(TEXFILTER_LINEAR, D3DTADDRESS_CLAMP);
    const struct
    {
        const char* name;
        std::function<void()> set;
        // Device calls expected from the first set. For the texture, 7 is one bind, three filter
        // states and three for the address mode, since both differ from the defaults.
        size_t calls;
    } cases[] = {
        {"blend", [&] { render.SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA); }, 3},
        {"alpha test", [&] { render.SetAlphaTest(D3DCMP_GREATER, 0.05f); }, 3},
        {"stage ops", [&] { render.SetTextureStageOps(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_TFACTOR,
                                                       D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_CURRENT); }, 6},
        {"vertex format", [&] { render.SetVertexFormat(cVertexFormat::Vertex2D()); }, 1},
        {"texture", [&] { render.SetTexture(texture); }, 7},
    };
    for (const auto& c : cases)
    {
        recorder.Clear();
        c.set();
        EXPECT_EQ(recorder.calls.size(), c.calls) << c.name;
        recorder.Clear();
        // The same values again must be stopped by the cache.
        c.set();
        EXPECT_TRUE(recorder.calls.empty()) << c.name;
    }
}

TEST_F(RenderCacheTest, BlendOffThenTheOldFactorsOnlyEnables)
{
    render.SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    // A zero source factor turns blending off and ignores the other argument: D3DBLEND_ONE is
    // neither sent nor remembered. That is why the old factors need just the enable afterwards.
    render.SetBlend(0, D3DBLEND_ONE);
    render.SetBlend(0, D3DBLEND_ONE);
    render.SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  Call("SetRenderState", {D3DRS_ALPHABLENDENABLE, 1}),
                                  Call("SetRenderState", {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}),
                                  Call("SetRenderState", {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}),
                                  Call("SetRenderState", {D3DRS_ALPHABLENDENABLE, 0}),
                                  Call("SetRenderState", {D3DRS_ALPHABLENDENABLE, 1}),
                              }));
}

TEST_F(RenderCacheTest, AlphaReferenceIsTruncatedTimes255)
{
    // 0.05 x 255 = 12.75, which is cut to 12 and not rounded to 13.
    render.SetAlphaTest(D3DCMP_GREATER, 0.05f);
    EXPECT_EQ(recorder.calls.back(), Call("SetRenderState", {D3DRS_ALPHAREF, 12}));
    // A zero function switches the test off, and no new reference follows it.
    render.SetAlphaTest(0, 0.0f);
    EXPECT_EQ(recorder.calls.back(), Call("SetRenderState", {D3DRS_ALPHATESTENABLE, 0}));
}

TEST_F(RenderCacheTest, RebindingTheSameTextureIgnoresItsNewFilter)
{
    // Point filtering and wrapping match the state after the defaults, so binding sends nothing
    // but the texture.
    cDeviceTexture* first = Texture(TEXFILTER_POINT, D3DTADDRESS_WRAP);
    cDeviceTexture* second = Texture(TEXFILTER_POINT, D3DTADDRESS_WRAP);
    render.SetTexture(first);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{Call("SetTexture", {0, 1})}));
    // A texture that is already bound returns early, before its filter is looked at; a changed
    // filter takes effect at the next real bind.
    first->filter = TEXFILTER_LINEAR;
    recorder.Clear();
    render.SetTexture(first);
    EXPECT_TRUE(recorder.calls.empty());

    // The second texture is still point filtered, so it adds one call. Binding the first again
    // compares its linear filter with the stage and sends the three states.
    render.SetTexture(second);
    render.SetTexture(first);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  Call("SetTexture", {0, 2}),
                                  Call("SetTexture", {0, 1}),
                                  Call("SetTextureStageState", {0, D3DTSS_MINFILTER, D3DTEXF_LINEAR}),
                                  Call("SetTextureStageState", {0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR}),
                                  Call("SetTextureStageState", {0, D3DTSS_MIPFILTER, D3DTEXF_NONE}),
                              }));
    recorder.Clear();
    render.SetTexture(nullptr);
    render.SetTexture(nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{Call("SetTexture", {0, 0})}));
}

TEST_F(RenderCacheTest, ZeroViewportRestoresTheFullOneOnce)
{
    // The full 800 by 600 viewport is already in force, so nothing is sent.
    render.SetViewport(0, 0, 0, 0);
    EXPECT_TRUE(recorder.calls.empty());
    render.SetViewport(128, 0, 1024, 768);
    render.SetViewport(0, 0, 0, 0);
    render.SetViewport(0, 0, 0, 0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  Call("SetViewport", {128, 0, 1024, 768, 0, 1}),
                                  Call("SetViewport", {0, 0, 800, 600, 0, 1}),
                              }));
    // The custom viewport remembers the zeros it was given, not the size that was restored.
    EXPECT_EQ(render.CustomViewport().width, 0);
}

TEST_F(RenderCacheTest, ProjectionReachesTheDeviceWithDepthMappedToZeroOne)
{
    mat4 projection;
    // Fractions that binary floats hold exactly, so the comparison by text is not upset by
    // rounding.
    projection.m[2][2] = -0.0078125f;
    projection.m[3][2] = 0.25f;
    render.SetTransform(projection, TRANSFORM_PROJECTION);
    // The device's matrix has the depth scale halved, -0.0078125 to -0.00390625, and 0.75 where
    // the input has 0.25; the other entries pass unchanged.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{Call(
                                  "SetTransform", {D3DTS_PROJECTION, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0,
                                                   -0.00390625, 0, 0, 0, 0.75, 1})}));
    // The conversion works on a copy: Projection() still returns the caller's matrix.
    EXPECT_EQ(render.Projection().m[2][2], -0.0078125f);
    EXPECT_EQ(render.Projection().m[3][2], 0.25f);
}

TEST_F(RenderCacheTest, TextureTransformTakesItsTranslationIntoTheThirdRow)
{
    mat4 flip;
    // Flips v as v' = 1 - v: a scale of -1 and a translation of 1 in the fourth row.
    flip.m[1][1] = -1.0f;
    flip.m[3][1] = 1.0f;
    render.SetTransform(flip, TRANSFORM_TEXTURE);
    // Direct3D extends two texture coordinates to (u, v, 1, 0), so a translation takes effect from
    // the third row. The 1 moves there and the fourth row becomes 0, 0, 0, 1.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{Call(
                                  "SetTransform", {D3DTS_TEXTURE0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 1, 0,
                                                   0, 0, 0, 0, 1})}));
}

TEST_F(RenderCacheTest, ColourPackingTruncatesTimes255)
{
    render.SetClearColor(0.0f, 0.25f, 0.25f, 1.0f);
    // 0.25 x 255 = 63.75 is cut to 63, or 0x3F. The colour is just stored, so no device call is
    // expected.
    EXPECT_EQ(render.GetDevice()->clearColor, 0xFF003F3Fu);
    EXPECT_TRUE(recorder.calls.empty());
    render.SetTextureFactor(0.999f, 0.5f, 0.0f, 0.5f);
    // Packed as ARGB: alpha 127.5 gives 7F, red 254.745 gives FE, green 7F and blue 00.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  Call("SetRenderState", {D3DRS_TEXTUREFACTOR, 0x7FFE7F00})}));
}

// The recorded arguments are width, height, levels, usage, format and pool. A level count of 0
// asks Direct3D for the full mip chain, which filters 2 and 3 do.
TEST_F(RenderCacheTest, DeviceTexturesByPixelFormat)
{
    const struct
    {
        int32_t format;
        int filter;
        const char* expected;  // empty: no texture
    } cases[] = {
        {PF_L8, 1, "CreateTexture(8, 4, 1, 0, 50, 1)"},
        {PF_R8G8B8, 1, "CreateTexture(8, 4, 1, 0, 20, 1)"},
        {PF_R8G8B8X8, 2, "CreateTexture(8, 4, 0, 0, 22, 1)"},
        {PF_R8G8B8A8, 3, "CreateTexture(8, 4, 0, 0, 21, 1)"},
        {PF_DXT5, 0, "CreateTexture(8, 4, 1, 0, 894720068, 1)"},
        {PF_R4G4B4A4, 1, ""},
        {PF_PVRTC4_RGBA, 1, ""},
        {PF_UNKNOWN, 1, ""},
    };
    for (const auto& c : cases)
    {
        recorder.Clear();
        cDeviceTexture description;
        description.width = 8;
        description.height = 4;
        description.format = GetPixelFormat(c.format);
        description.filter = c.filter;
        std::unique_ptr<cDeviceTexture> texture(render.CreateDeviceTexture(&description));
        // Formats without a device counterpart must give null before any device call is made.
        if (!*c.expected)
        {
            EXPECT_EQ(texture, nullptr) << c.format;
            EXPECT_TRUE(recorder.calls.empty()) << c.format;
            continue;
        }
        ASSERT_NE(texture, nullptr) << c.format;
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{c.expected})) << c.format;
        // The full chain for 8 by 4 is 8x4, 4x2, 2x1 and 1x1, so the object reports 4 levels
        // although 0 was requested.
        EXPECT_EQ(texture->levels, c.filter >= 2 ? 4 : 1) << c.format;
    }
}

TEST_F(RenderCacheTest, TwentyFourBitTexturesLockThreeBytesAPixel)
{
    cDeviceTexture description;
    description.width = 8;
    description.height = 4;
    description.format = GetPixelFormat(PF_R8G8B8);
    std::unique_ptr<cDeviceTexture> texture(render.CreateDeviceTexture(&description));
    ASSERT_NE(texture, nullptr);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Code that fills such a texture steps 3 bytes a pixel, 24 for this row of 8.
    EXPECT_EQ(locked.Pitch, 3 * 8);
    texture->texture->UnlockRect(0);
}

TEST_F(RenderCacheTest, DrawCountsFramesAndRefusesEmptyDraws)
{
    // Three vertices of six floats, matching the 24-byte stride of Vertex2D.
    const float vertices[18] = {};
    render.SetVertexFormat(cVertexFormat::Vertex2D());
    // The arguments are primitives, then vertices. Zero in either one refuses the draw and leaves
    // the counters alone.
    render.DrawPrimitives(0, 3, vertices);
    render.DrawPrimitives(1, 0, vertices);
    EXPECT_EQ(render.FrameCounters().drawCalls, 0);
    render.DrawPrimitives(1, 3, vertices);
    // The stride of 24 comes from the vertex format set earlier, so SetVertexFormat has to precede
    // the draw.
    EXPECT_EQ(recorder.calls.back(), Call("DrawPrimitiveUP", {D3DPT_TRIANGLELIST, 1, 24}));
    EXPECT_EQ(render.FrameCounters().vertices, 3);
    EXPECT_EQ(render.FrameCounters().primitives, 1);
    EXPECT_EQ(render.FrameCounters().drawCalls, 1);
}

TEST_F(RenderCacheTest, VertexFormatStridesAndCodes)
{
    EXPECT_EQ(cVertexFormat::Vertex2D().Stride(), 24);
    // Two texture floats add no size flag, unlike the single one below.
    EXPECT_EQ(cVertexFormat::Vertex2D().FVF(), DWORD{D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1});
    EXPECT_EQ((cVertexFormat{true, true, false, 1}).FVF(),
              DWORD{D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE1_0});
    EXPECT_EQ((cVertexFormat{true, true, true, 4}).Stride(), 12 + 12 + 4 + 16);
    EXPECT_EQ(cVertexFormat().FVF(), 0u);
}

TEST_F(RenderCacheTest, HardwareDefaultsInOrder)
{
    // Even with a depth buffer present, the defaults leave the Z test switched off.
    render.GetDevice()->presentParams.EnableAutoDepthStencil = 1;
    // Fills the blend cache, so that the last check can tell whether the defaults forget it.
    render.SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    recorder.Clear();
    render.SetHardwareDefaults();
    // The whole list is compared, so a changed order or an extra state fails here. Transform flag
    // 2 makes a stage pass on two coordinates, and all four stages get it.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  Call("SetRenderState", {D3DRS_CULLMODE, D3DCULL_NONE}),
                                  Call("SetRenderState", {D3DRS_ZENABLE, 0}),
                                  Call("SetRenderState", {D3DRS_ZFUNC, D3DCMP_LESS}),
                                  Call("SetTextureStageState", {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE}),
                                  Call("SetTextureStageState", {0, D3DTSS_TEXTURETRANSFORMFLAGS, 2}),
                                  Call("SetTextureStageState", {1, D3DTSS_TEXTURETRANSFORMFLAGS, 2}),
                                  Call("SetTextureStageState", {2, D3DTSS_TEXTURETRANSFORMFLAGS, 2}),
                                  Call("SetTextureStageState", {3, D3DTSS_TEXTURETRANSFORMFLAGS, 2}),
                                  Call("SetRenderState", {D3DRS_LIGHTING, 0}),
                              }));
    // The caches were reset: the same blend reaches the device again.
    recorder.Clear();
    // Had the cache kept the earlier blend, this would send nothing and leave the device out of
    // step after a reset.
    render.SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    EXPECT_EQ(recorder.calls.size(), 3u);
}
}  // namespace
