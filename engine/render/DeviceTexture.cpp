/*
 * Releases a device texture and gives the CPU access to its levels.
 */
#include "engine/render/DeviceTexture.h"

#include "engine/render/Render.h"

cDeviceTexture::~cDeviceTexture()
{
    if (!texture)
        return;
    // The cached pointer must go first, or a new texture at the same address could pass for the
    // one already bound.
    if (g_render)
        g_render->ForgetTexture(texture);
    texture->Release();
}

void* cDeviceTexture::Lock(int32_t level, bool readOnly)
{
    if (!texture || level < 0)
        return nullptr;
    D3DLOCKED_RECT locked{};
    if (FAILED(texture->LockRect(static_cast<UINT>(level), &locked, nullptr,
                                 readOnly ? DWORD{D3DLOCK_READONLY} : DWORD{0})))
        return nullptr;
    return locked.pBits;
}

void cDeviceTexture::Unlock(int32_t level)
{
    if (texture && level >= 0)
        texture->UnlockRect(static_cast<UINT>(level));
}
