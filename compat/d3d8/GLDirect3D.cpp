// The interface object over SDL's video system, the library's entry point, and the table that
// stands for run-time loading of the device library.

#include "compat/d3d8/D3D8Testing.h"
#include "compat/d3d8/GLDevice.h"
#include "compat/d3d8/TextureMemory.h"
#include "compat/win32/Win32Sdl.h"

#include <SDL2/SDL.h>

#include <strings.h>

namespace
{
bool IsDepthFormat(D3DFORMAT format)
{
    return format == D3DFMT_D16 || format == D3DFMT_D24X8 || format == D3DFMT_D24S8;
}

// The shell's window; without one the device uses a hidden window of its own.
SDL_Window* WindowFor(HWND handle)
{
    return handle ? Win32_GetSdlWindow(handle) : nullptr;
}

class cGLDirect3D : public cRefCounted<IDirect3D8>
{
public:
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) override
    {
        SDL_DisplayMode desktop{};
        if (adapter != D3DADAPTER_DEFAULT || !mode || SDL_GetDesktopDisplayMode(0, &desktop) != 0)
            return D3DERR_INVALIDCALL;
        mode->Width = static_cast<UINT>(desktop.w);
        mode->Height = static_cast<UINT>(desktop.h);
        mode->RefreshRate = static_cast<UINT>(desktop.refresh_rate);
        mode->Format = SDL_BITSPERPIXEL(desktop.format) <= 16 ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8;
        return D3D_OK;
    }

    HRESULT CheckDeviceFormat(UINT, D3DDEVTYPE, D3DFORMAT, DWORD usage, D3DRESOURCETYPE,
                              D3DFORMAT checkFormat) override
    {
        if (usage & D3DUSAGE_DEPTHSTENCIL)
            return IsDepthFormat(checkFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
        return cTextureMemory::IsKnownFormat(checkFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
    }

    HRESULT CheckDepthStencilMatch(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT,
                                   D3DFORMAT depthStencilFormat) override
    {
        return IsDepthFormat(depthStencilFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
    }

    // No multisampling: the back buffer is a plain off-screen buffer.
    HRESULT CheckDeviceMultiSampleType(UINT, D3DDEVTYPE, D3DFORMAT, BOOL,
                                       D3DMULTISAMPLE_TYPE multiSample) override
    {
        return multiSample == D3DMULTISAMPLE_NONE ? D3D_OK : D3DERR_NOTAVAILABLE;
    }

    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD,
                         D3DPRESENT_PARAMETERS* params, IDirect3DDevice8** device) override
    {
        if (!device || !params || adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL)
            return D3DERR_INVALIDCALL;
        HWND window = params->hDeviceWindow ? params->hDeviceWindow : focusWindow;
        *device = cGLDevice::Create(WindowFor(window), *params);
        return *device ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
};

// The video system stays up once started (SDL_Quit at exit ends it): opening the X display
// again for each interface object failed now and then under Xvfb.
IDirect3D8* Direct3DCreate8(UINT sdkVersion)
{
    if (sdkVersion != D3D_SDK_VERSION || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    return new cGLDirect3D();
}
}  // namespace

struct D3D8Module
{
    const char* name;
};

D3D8Module* D3D8LoadLibrary(const char* name)
{
    static D3D8Module device{"d3d8.dll"};
    return name && strcasecmp(name, device.name) == 0 ? &device : nullptr;
}

void* D3D8GetProcAddress(D3D8Module* module, const char* procName)
{
    if (!module || !procName || std::string(procName) != "Direct3DCreate8")
        return nullptr;
    return reinterpret_cast<void*>(&Direct3DCreate8);
}

void D3D8FreeLibrary(D3D8Module*)
{
}

void D3D8ForceOffscreenBackBuffer(bool on)
{
    cGLDevice::s_forceOffscreenBackBuffer = on;
}

bool D3D8BackBufferIsOffscreen(IDirect3DDevice8* device)
{
    cGLDevice* glDevice = dynamic_cast<cGLDevice*>(device);
    return glDevice && glDevice->IsBackBufferOffscreen();
}

void D3D8ForceDxtDecoding(bool on)
{
    cGLDevice::s_forceDxtDecoding = on;
}

bool D3D8ReadBackBuffer(IDirect3DDevice8* device, int x, int y, int width, int height,
                        std::vector<uint32_t>* pixels)
{
    cGLDevice* glDevice = dynamic_cast<cGLDevice*>(device);
    if (!glDevice || !pixels)
        return false;
    glDevice->ReadBackBuffer(x, y, width, height, pixels);
    return true;
}
