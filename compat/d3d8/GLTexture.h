#pragma once
// A managed texture over one OpenGL texture object: the pixels stay in memory, each unlock
// uploads its level.

#include "compat/d3d8/RefCounted.h"
#include "compat/d3d8/TextureMemory.h"

class cGLDevice;

class cGLTexture : public cRefCounted<IDirect3DTexture8>
{
public:
    // Holds a reference on the device, which owns the OpenGL context.
    // Without S3TC in the OpenGL, DXT levels are decoded on the CPU at each upload.
    cGLTexture(cGLDevice* device, UINT width, UINT height, UINT levels, D3DFORMAT format,
               bool compressionAvailable);

    DWORD GetLevelCount() override { return m_memory.LevelCount(); }
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;

    unsigned Name() const { return m_name; }
    // The sampler states last given to this texture object, so that a stage applies only changes.
    int appliedMin = -1;
    int appliedMag = -1;
    int appliedWrapU = -1;
    int appliedWrapV = -1;

    static bool IsSupported(D3DFORMAT format);

protected:
    ~cGLTexture() override;

private:
    void Upload(UINT level);

    cGLDevice* m_device;
    cTextureMemory m_memory;
    unsigned m_name = 0;
    UINT m_lockedLevel = ~0u;
    bool m_lockedReadOnly = false;
    bool m_compression;
};
