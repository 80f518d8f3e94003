// The device on a window of the window-system stand-in: its back buffer follows the client area,
// off screen (with a depth buffer) and in the window's own back buffer (without one).

#include "cmake/TempFolder.h"
#include "compat/d3d8/D3D8.h"
#include "compat/d3d8/D3D8Testing.h"
#include "compat/win32/Win32Sdl.h"
#include "compat/win32/Win32Test.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// The bool parameter asks for a depth buffer, so each test runs once with an automatic D16 surface
// and once without. A failed ASSERT in SetUp skips the test body, but TearDown still runs, which
// is why the pointers start as null.
class ShellWindow : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // The 1 overwrites a value inherited from the environment, so the test uses its own
        // folder.
        setenv("XDG_RUNTIME_DIR", m_runtime.Path().c_str(), 1);
        Win32Test_Reset();
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = u"DeviceTestClass";
        ASSERT_NE(RegisterClassW(&wc), 0);
        window = CreateWindowExW(0, u"DeviceTestClass", u"Device", WS_POPUP, 0, 0, 320, 240, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        auto create = reinterpret_cast<PFN_Direct3DCreate8>(
            D3D8GetProcAddress(D3D8LoadLibrary("d3d8.dll"), "Direct3DCreate8"));
        d3d = create(D3D_SDK_VERSION);
        ASSERT_NE(d3d, nullptr);
        // BackBufferWidth and BackBufferHeight stay zero from the initialiser, which for a
        // windowed device means the size of the client area.
        params.BackBufferFormat = D3DFMT_A8R8G8B8;
        params.SwapEffect = D3DSWAPEFFECT_COPY;
        params.hDeviceWindow = window;
        params.Windowed = 1;
        params.EnableAutoDepthStencil = GetParam() ? 1 : 0;
        params.AutoDepthStencilFormat = GetParam() ? D3DFMT_D16 : D3DFMT_UNKNOWN;
        ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &params,
                                    &device),
                  D3D_OK);
    }

    void TearDown() override
    {
        // Either pointer is still null if SetUp stopped early. The device goes before the object
        // that created it, and the window they draw to goes last.
        if (device)
            device->Release();
        if (d3d)
            d3d->Release();
        DestroyWindow(window);
        Win32Test_Reset();
    }

    // Clears, presents and reads back the bottom-right pixel of the client area.
    void ExpectClearReachesTheCorner(uint32_t color)
    {
        RECT client{};
        GetClientRect(window, &client);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0);
        EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        std::vector<uint32_t> pixels;
        // The last pixel shows the full size: (319, 239) at first, (399, 299) after the resize,
        // which a buffer still at 320x240 does not contain. The ASSERT keeps pixels[0] from being
        // read when nothing came back.
        ASSERT_TRUE(D3D8ReadBackBuffer(device, client.right - 1, client.bottom - 1, 1, 1, &pixels));
        EXPECT_EQ(pixels[0], color);
        if (!GetParam())
            return;
        IDirect3DSurface8* surface = nullptr;
        ASSERT_EQ(device->GetDepthStencilSurface(&surface), D3D_OK);
        D3DSURFACE_DESC desc{};
        surface->GetDesc(&desc);
        // The getter added a reference. The description is already copied into desc, so the
        // surface can go before the comparison.
        surface->Release();
        EXPECT_EQ(desc.Width, static_cast<UINT>(client.right));
        EXPECT_EQ(desc.Height, static_cast<UINT>(client.bottom));
    }

    HWND window = nullptr;
    const cTempFolder m_runtime{"d3d8-window"};
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    D3DPRESENT_PARAMETERS params{};
};

INSTANTIATE_TEST_SUITE_P(DepthBuffer, ShellWindow, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithDepth" : "WithoutDepth";
                         });

TEST_P(ShellWindow, BackBufferFollowsTheClientArea)
{
    if (GetParam())
    {
        EXPECT_TRUE(D3D8BackBufferIsOffscreen(device));
    }
    ExpectClearReachesTheCorner(0xFF112233);

    // The size changes through SDL, behind the device's back; only the Reset below lets the back
    // buffer follow.
    SDL_SetWindowSize(Win32_GetSdlWindow(window), 400, 300);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 400);
    ASSERT_EQ(device->Reset(&params), D3D_OK);
    // Reset must leave the caller's zero alone, or a later Reset with the same params would ask
    // for a fixed size.
    EXPECT_EQ(params.BackBufferWidth, 0u);
    // A second colour, so that pixels left from the first clear cannot pass.
    ExpectClearReachesTheCorner(0xFF445566);
}
}  // namespace
