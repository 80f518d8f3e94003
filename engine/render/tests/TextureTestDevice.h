#pragma once
// Shared by the render tests: a real device on an offscreen window, with the renderer set up
// the way the engine core sets it up, and the back buffer read back as pixels.

#include "compat/d3d8/D3D8Testing.h"
#include "compat/win32/Win32.h"
#include "engine/render/D3D8Device.h"
#include "engine/render/Render.h"

#include <cstdint>
#include <vector>

class cTestDevice
{
public:
    cTestDevice(int width, int height)
    {
        static const char16_t kClass[] = u"vgk_render_test";
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = kClass;
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, kClass, u"render test", WS_POPUP, 0, 0, width, height,
                                   nullptr, nullptr, nullptr, nullptr);
        CreateRender();
        DX8SetDeviceWindow(m_window);
        m_ok = m_window && DX8Create() && DX8CreateDevice();
        if (m_ok)
        {
            RECT client{};
            GetClientRect(m_window, &client);
            g_render->FullViewport() = {0, 0, client.right, client.bottom};
            g_render->SetHardwareDefaults();
            g_render->SetViewport(0, 0, 0, 0);
        }
    }
    ~cTestDevice()
    {
        DX8ReleaseDevice();
        DX8Destroy();
        if (g_render)
        {
            g_render->FreeDevice();
            delete g_render;
            g_render = nullptr;
        }
        if (m_window)
            DestroyWindow(m_window);
    }

    bool Ok() const { return m_ok; }

    // Clears the whole back buffer to an ARGB colour and begins a frame.
    bool BeginFrame(uint32_t color)
    {
        if (!Begin())
            return false;
        g_d3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0);
        return true;
    }
    void EndFrame() { End(); }

    // ARGB pixels of a rectangle of the back buffer, rows from the top.
    std::vector<uint32_t> Read(int x, int y, int width, int height) const
    {
        std::vector<uint32_t> pixels;
        D3D8ReadBackBuffer(g_d3dDevice, x, y, width, height, &pixels);
        return pixels;
    }
    uint32_t Pixel(int x, int y) const
    {
        const std::vector<uint32_t> pixels = Read(x, y, 1, 1);
        return pixels.empty() ? 0 : pixels[0];
    }

private:
    HWND m_window = nullptr;
    bool m_ok = false;
};
