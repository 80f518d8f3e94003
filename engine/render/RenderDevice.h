#pragma once
// The device as the device layer hands it to the renderer.

#include "compat/d3d8/D3D8.h"

#include <cstdint>

struct cRenderDevice
{
    IDirect3DDevice8* device = nullptr;    // null while there is no device
    D3DPRESENT_PARAMETERS presentParams{};  // a copy of the device layer's parameters
    IDirect3DSurface8* depthStencil = nullptr;
    uint32_t clearColor = 0;    // ARGB; users clear with it themselves
    uint32_t clearStencil = 0;
};
