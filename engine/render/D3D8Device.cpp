/*
 * Loads d3d8.dll at run time, creates a windowed device and keeps it usable from frame to frame.
 * DX8Create must succeed before DX8CreateDevice, which fills g_presentParams, tries the vertex
 * processing modes in turn and sets up the depth surface. SwapBuffers notes a lost device in
 * g_deviceLost, and Begin acts on it by testing and, if needed, resetting the device before a
 * scene starts. After the device or depth surface is replaced, the globals are copied into the
 * renderer's record. At shutdown DX8ReleaseDevice comes before DX8Destroy.
 */
#include "engine/render/D3D8Device.h"

#include "engine/log/Log.h"
#include "engine/render/Render.h"

#include <cstring>

D3D8Module* g_d3d8Module = nullptr;
IDirect3D8* g_d3d = nullptr;
IDirect3DDevice8* g_d3dDevice = nullptr;
D3DPRESENT_PARAMETERS g_presentParams{};
IDirect3DSurface8* g_depthStencil = nullptr;
int g_deviceLost = 0;
// Read only while g_deviceLost is set, so a resize must raise both flags to get a reset.
int g_forceReset = 0;

// The settings are also written back: DX8FillPresentParams clears g_cfgStencil and g_cfgAntiAlias
// when the device can't provide them.
int g_cfgDepthBuffer = 0;
int g_cfgStencil = 0;
int g_cfgAntiAlias = 0;
int g_cfgVSync = 0;

namespace
{
HWND s_deviceWindow = nullptr;

// A desktop format other than X8R8G8B8 gives a 16-bit back buffer, which in turn forces a 16-bit
// depth buffer in DX8FillPresentParams.
D3DFORMAT BackBufferFormatFor(D3DFORMAT desktopFormat)
{
    return desktopFormat == D3DFMT_X8R8G8B8 ? D3DFMT_A8R8G8B8 : D3DFMT_R5G6B5;
}

// Must run before Reset, which fails while a reference to a depth surface is still held.
void ReleaseDepthStencil()
{
    if (g_depthStencil)
        g_depthStencil->Release();
    g_depthStencil = nullptr;
}

// The renderer draws with whatever this layer holds right now.
void HandOverToRenderer()
{
    if (!g_render || !g_render->GetDevice())
        return;
    cRenderDevice* record = g_render->GetDevice();
    // Plain pointer copies without AddRef: ownership stays in this file, so the record has to be
    // refreshed whenever these change.
    record->device = g_d3dDevice;
    record->presentParams = g_presentParams;
    record->depthStencil = g_depthStencil;
}
}  // namespace

HWND DX8DeviceWindow()
{
    return s_deviceWindow;
}

void DX8SetDeviceWindow(HWND window)
{
    s_deviceWindow = window;
}

bool DX8Create()
{
    // If a later step fails, the module stays loaded until DX8Destroy frees it.
    g_d3d8Module = D3D8LoadLibrary("d3d8.dll");
    if (!g_d3d8Module)
    {
        Log("DX8", "^4", "d3d8.dll not found");
        return false;
    }
    const auto create =
        reinterpret_cast<PFN_Direct3DCreate8>(D3D8GetProcAddress(g_d3d8Module, "Direct3DCreate8"));
    if (!create)
    {
        Log("DX8", "^4", "Function Direct3DCreate8 not found in d3d8.dll");
        return false;
    }
    g_d3d = create(D3D_SDK_VERSION);
    if (!g_d3d)
        Log("DX8", "^4", "Direct3DCreate8 return NULL. IDirect3D8 driver not found");
    return g_d3d != nullptr;
}

void DX8Destroy()
{
    if (g_d3dDevice)
        Log("DX8", "^5", "DX8Destroy(). Device not freed!");
    // The interface goes before the library, because its code lives in the DLL.
    if (g_d3d)
        g_d3d->Release();
    g_d3d = nullptr;
    if (g_d3d8Module)
        D3D8FreeLibrary(g_d3d8Module);
    g_d3d8Module = nullptr;
}

// Rebuilds the parameters from the desktop mode and the settings. An unsupported depth or
// multisample choice is downgraded, not treated as failure; false means no interface or no
// readable display mode.
bool DX8FillPresentParams()
{
    if (!g_d3d)
        return false;
    // Back buffer width and height stay 0, which makes a windowed device take its size from the
    // window's client area.
    std::memset(&g_presentParams, 0, sizeof(g_presentParams));
    D3DDISPLAYMODE mode{};
    if (FAILED(g_d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        return false;
    const D3DFORMAT desktopFormat = mode.Format;

    D3DPRESENT_PARAMETERS& params = g_presentParams;
    params.hDeviceWindow = s_deviceWindow;
    params.Windowed = 1;
    params.BackBufferCount = 1;
    params.SwapEffect = g_cfgVSync ? D3DSWAPEFFECT_COPY_VSYNC : D3DSWAPEFFECT_COPY;
    params.BackBufferFormat = BackBufferFormatFor(desktopFormat);

    D3DFORMAT depthFormat =
        g_cfgStencil ? D3DFMT_D24S8 : (g_cfgDepthBuffer ? D3DFMT_D24X8 : D3DFMT_UNKNOWN);
    bool depthEnabled = depthFormat != D3DFMT_UNKNOWN;
    // A 16-bit back buffer turns depth on even when both depth settings are 0.
    if (params.BackBufferFormat == D3DFMT_R5G6B5)
    {
        depthFormat = D3DFMT_D16;
        g_cfgStencil = 0;
        depthEnabled = true;
    }
    if (depthEnabled)
    {
        // On failure the format becomes D16 at once, so the match check below already tests the
        // replacement.
        if (FAILED(g_d3d->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, desktopFormat,
                                            D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, depthFormat)))
        {
            Log("DX8", "^5", "Device does not support stencilbuffer, disabling stencil buffer.");
            g_cfgStencil = 0;
            depthFormat = D3DFMT_D16;
        }
        if (FAILED(g_d3d->CheckDepthStencilMatch(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, desktopFormat,
                                                 params.BackBufferFormat, depthFormat)))
        {
            Log("DX8", "^5",
                "Depth-stencil format is not compatible with display format, disabling stencil buffer.");
            g_cfgStencil = 0;
            depthFormat = D3DFMT_D16;
        }
        // Only a stencil request keeps the 24-bit format.
        if (!g_cfgStencil)
            depthFormat = D3DFMT_D16;
        // With only g_cfgDepthBuffer set, D24X8 is checked but D16 is used; with g_cfgStencil set,
        // D24S8 survives if both checks pass.
        params.EnableAutoDepthStencil = 1;
        params.AutoDepthStencilFormat = depthFormat;
    }

    if (g_cfgAntiAlias)
    {
        // 4 asks for four samples, any other nonzero value for two.
        params.MultiSampleType =
            g_cfgAntiAlias == 4 ? D3DMULTISAMPLE_4_SAMPLES : D3DMULTISAMPLE_2_SAMPLES;
        if (FAILED(g_d3d->CheckDeviceMultiSampleType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL,
                                                     params.BackBufferFormat, 1,
                                                     params.MultiSampleType)))
        {
            Log("DX8", "^5", "Anti aliasing disabled because hardware/driver lacks necessary caps.");
            params.MultiSampleType = D3DMULTISAMPLE_NONE;
            g_cfgAntiAlias = 0;
        }
        else
        {
            // Direct3D 8 accepts multisampling only with the discard swap effect, so this
            // overrides the copy effect chosen above.
            params.SwapEffect = D3DSWAPEFFECT_DISCARD;
        }
    }
    return true;
}

bool DX8CreateDevice()
{
    if (!DX8FillPresentParams())
        return false;
    // Ordered from the most hardware work to none; the loop stops at the first mode the driver
    // accepts.
    static const DWORD kBehaviours[3] = {D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                         D3DCREATE_MIXED_VERTEXPROCESSING,
                                         D3DCREATE_SOFTWARE_VERTEXPROCESSING};
    for (int attempt = 0; attempt < 3 && !g_d3dDevice; ++attempt)
    {
        Log("  DX8", "^6", "Attempt #%i to create Direct3D device", attempt);
        IDirect3DDevice8* device = nullptr;
        if (SUCCEEDED(g_d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, s_deviceWindow,
                                          kBehaviours[attempt], &g_presentParams, &device)))
            g_d3dDevice = device;
    }
    if (!g_d3dDevice)
    {
        Log("DX8", "^4", "Was not able to create Direct3D8 device");
        return false;
    }
    // Also hands the new device to the renderer.
    d3dRecreateDepthStencil();
    return true;
}

// Needed after each creation and Reset. The result only says whether a device exists; a surface
// that can't be obtained is logged and leaves g_depthStencil null.
bool d3dRecreateDepthStencil()
{
    if (!g_d3dDevice)
        return false;
    ReleaseDepthStencil();
    if (!g_presentParams.EnableAutoDepthStencil)
    {
        Log("DX8", "^6", "Depth&stencil surface not used");
    }
    else
    {
        D3DSURFACE_DESC desc{};
        IDirect3DSurface8* own = nullptr;
        if (SUCCEEDED(g_d3dDevice->GetDepthStencilSurface(&own)) && own)
        {
            own->GetDesc(&desc);
            // GetDepthStencilSurface adds a reference; this one was needed only for the size and
            // format.
            own->Release();
        }
        else
        {
            Log("DX8", "^5", "d3dRecreateDepthStencil. Can't get backbuffer surface");
        }

        IDirect3DSurface8* held = nullptr;
        // A 16-bit or multisampled back buffer gets a separate depth surface without
        // multisampling; otherwise the device's own surface is shared.
        if (g_presentParams.BackBufferFormat == D3DFMT_R5G6B5)
        {
            if (FAILED(g_d3dDevice->CreateDepthStencilSurface(desc.Width, desc.Height, D3DFMT_D16,
                                                              D3DMULTISAMPLE_NONE, &held)))
                Log("DX8", "^5", "d3dRecreateDepthStencil. Can't create 16bit depth&stencil surface");
        }
        else if (g_presentParams.MultiSampleType == D3DMULTISAMPLE_NONE)
        {
            if (FAILED(g_d3dDevice->GetDepthStencilSurface(&held)))
                Log("DX8", "^5", "d3dRecreateDepthStencil. Can't get depth&stencil surface");
        }
        else if (FAILED(g_d3dDevice->CreateDepthStencilSurface(desc.Width, desc.Height, desc.Format,
                                                                 D3DMULTISAMPLE_NONE, &held)))
        {
            Log("DX8", "^5", "d3dRecreateDepthStencil. Can't create 32bit depth&stencil surface");
        }
        g_depthStencil = held;
    }
    HandOverToRenderer();
    return true;
}

void DX8ReleaseDevice()
{
    ReleaseDepthStencil();
    if (g_d3dDevice)
        g_d3dDevice->Release();
    g_d3dDevice = nullptr;
    // With both globals null, this clears the renderer's pointers too.
    HandOverToRenderer();
}

bool Begin()
{
    if (!g_d3dDevice)
        return false;
    if (g_deviceLost)
    {
        // Keeps the loop from spinning while the device is unavailable.
        Sleep(100);
        const HRESULT hr = g_d3dDevice->TestCooperativeLevel();
        if (hr == D3DERR_DEVICELOST)
        {
            Log("DX8", "^6", "Begin. TestCooperativeLevel return 'device lost'");
            return false;
        }
        // A forced reset also runs when the test succeeds, but a device still lost has returned
        // above, leaving g_forceReset pending.
        if (hr == D3DERR_DEVICENOTRESET || g_forceReset)
        {
            g_forceReset = 0;
            Log("DX8", "^6", "Begin. TestCooperativeLevel return 'device not reset'");
            ReleaseDepthStencil();
            D3DDISPLAYMODE mode{};
            // The desktop colour depth may have changed since creation.
            if (SUCCEEDED(g_d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
                g_presentParams.BackBufferFormat = BackBufferFormatFor(mode.Format);
            if (FAILED(g_d3dDevice->Reset(&g_presentParams)))
                return false;
            // Reset discards render states, so the depth surface and the renderer's defaults are
            // both set up again.
            d3dRecreateDepthStencil();
            if (g_render)
                g_render->SetHardwareDefaults();
            // Still marked lost: the next frame tests once more before it draws.
            return false;
        }
        if (FAILED(hr))
        {
            Log("DX8", "^5", "Begin. TestCooperativeLevel return code: 0x%08X", static_cast<int>(hr));
            return false;
        }
        g_deviceLost = 0;
    }
    const HRESULT hr = g_d3dDevice->BeginScene();
    if (FAILED(hr))
    {
        Log("DX8", "^5", "Begin. BeginScene failed. Return code: 0x%08X", static_cast<int>(hr));
        return false;
    }
    return true;
}

void End()
{
    if (!g_d3dDevice)
        return;
    const HRESULT hr = g_d3dDevice->EndScene();
    if (FAILED(hr))
        Log("cRender", "^5", "End. EndScene failed. Return code: 0x%08X", static_cast<int>(hr));
}

void SwapBuffers()
{
    if (!g_d3dDevice)
        return;
    const HRESULT hr = g_d3dDevice->Present(nullptr, nullptr, nullptr, nullptr);
    if (hr == D3DERR_DEVICELOST)
    {
        Log("cRender", "^6", "SwapBuffers. Device lost");
        // Only marked here; recovery waits for the next Begin.
        g_deviceLost = 1;
    }
    else if (FAILED(hr))
    {
        Log("cRender", "^5", "SwapBuffers. Present failed. Return code: 0x%08X", static_cast<int>(hr));
    }
}
