// The device on a window of the window-system stand-in: its back buffer follows the client area.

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

UINT DepthWidth(IDirect3DDevice8* device, UINT* height)
{
    IDirect3DSurface8* surface = nullptr;
    D3DSURFACE_DESC desc{};
    if (SUCCEEDED(device->GetDepthStencilSurface(&surface)))
    {
        surface->GetDesc(&desc);
        surface->Release();
    }
    *height = desc.Height;
    return desc.Width;
}

TEST(ShellWindow, BackBufferFollowsTheClientArea)
{
    char pattern[] = "/tmp/d3d8-window-XXXXXX";
    setenv("XDG_RUNTIME_DIR", mkdtemp(pattern), 1);
    Win32Test_Reset();
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = u"DeviceTestClass";
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND window = CreateWindowExW(0, u"DeviceTestClass", u"Device", WS_POPUP, 0, 0, 320, 240, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);

    auto create = reinterpret_cast<PFN_Direct3DCreate8>(
        D3D8GetProcAddress(D3D8LoadLibrary("d3d8.dll"), "Direct3DCreate8"));
    IDirect3D8* d3d = create(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferFormat = D3DFMT_A8R8G8B8;
    params.SwapEffect = D3DSWAPEFFECT_COPY;
    params.hDeviceWindow = window;
    params.Windowed = 1;
    params.EnableAutoDepthStencil = 1;
    params.AutoDepthStencilFormat = D3DFMT_D16;
    IDirect3DDevice8* device = nullptr;
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &params, &device),
              D3D_OK);

    RECT client{};
    GetClientRect(window, &client);
    UINT height = 0;
    EXPECT_EQ(DepthWidth(device, &height), static_cast<UINT>(client.right));
    EXPECT_EQ(height, static_cast<UINT>(client.bottom));

    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF112233, 1.0f, 0);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(D3D8ReadBackBuffer(device, client.right - 1, client.bottom - 1, 1, 1, &pixels));
    EXPECT_EQ(pixels[0], 0xFF112233u);

    SDL_SetWindowSize(Win32_GetSdlWindow(window), 400, 300);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 400);
    ASSERT_EQ(device->Reset(&params), D3D_OK);
    EXPECT_EQ(DepthWidth(device, &height), static_cast<UINT>(client.right));
    EXPECT_EQ(height, static_cast<UINT>(client.bottom));
    EXPECT_EQ(params.BackBufferWidth, 0u);

    device->Release();
    d3d->Release();
    DestroyWindow(window);
    Win32Test_Reset();
}
}  // namespace
