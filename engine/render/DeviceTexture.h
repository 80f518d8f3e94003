#pragma once
// One texture on the device, and the description a new one is made from.

#include "compat/d3d8/D3D8.h"
#include "engine/files/PixelFormat.h"

#include <cstdint>

enum eTextureFilter
{
    TEXFILTER_POINT = 0,
    TEXFILTER_LINEAR = 1,
    TEXFILTER_LINEAR_MIP_POINT = 2,
    TEXFILTER_LINEAR_MIP_LINEAR = 3,
};

class cDeviceTexture
{
public:
    int32_t width = 0;
    int32_t height = 0;
    int32_t levels = 0;
    cPixelFormat format;
    int32_t filter = TEXFILTER_POINT;
    int32_t address = D3DTADDRESS_WRAP;
    IDirect3DTexture8* texture = nullptr;

    cDeviceTexture() = default;
    // Releases the interface.
    ~cDeviceTexture();
    cDeviceTexture(const cDeviceTexture&) = delete;
    cDeviceTexture& operator=(const cDeviceTexture&) = delete;

    // The start of level's pixels as one contiguous block, or null; readOnly keeps the device
    // copy as it is at Unlock.
    void* Lock(int32_t level, bool readOnly);
    void Unlock(int32_t level);
};
