// The device tells whether its OpenGL is Mesa's software rasteriser, for what the program
// decides from that (the allocator's settings).

#include "compat/d3d8/D3D8.h"
#include "compat/d3d8/SoftwareRasteriser.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>

TEST(SoftwareRasteriser, RendererStringsNameMesasSoftwareRasterisersOnly)
{
    const struct
    {
        const char* renderer;
        bool software;
    } kCases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(IsSoftwareRenderer(c.renderer), c.software) << (c.renderer ? c.renderer : "null");
}

TEST(SoftwareRasteriser, TheDeviceReportsItsOwnRenderer)
{
    auto create = reinterpret_cast<PFN_Direct3DCreate8>(
        D3D8GetProcAddress(D3D8LoadLibrary("d3d8.dll"), "Direct3DCreate8"));
    ASSERT_NE(create, nullptr);
    IDirect3D8* d3d = create(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr) << SDL_GetError();
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = 64;
    params.BackBufferHeight = 64;
    params.BackBufferFormat = D3DFMT_A8R8G8B8;
    params.SwapEffect = D3DSWAPEFFECT_COPY;
    params.Windowed = 1;
    // A hardware renderer's report before the device, so that the device must set it.
    NoteRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    IDirect3DDevice8* device = nullptr;
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &params,
                                &device),
              D3D_OK);
    // The string lives with the context.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    const bool expected = IsSoftwareRenderer(renderer);
    const bool software = D3D8OnSoftwareRasteriser();
    device->Release();
    d3d->Release();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(software, expected) << name;
}
