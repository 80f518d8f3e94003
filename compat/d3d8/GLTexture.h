#pragma once
// A managed texture over one OpenGL texture object: the pixels stay in memory, each unlock
// uploads its level. Levels never unlocked go up once, the first time the texture is drawn with.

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
    // Changes whenever the pixels do; no two textures share one.
    uint64_t Stamp() const { return m_stamp; }
    // Uploads the levels not given yet, into the texture bound to the active unit.
    void UploadPendingLevels()
    {
        if (m_pendingLevels)
            UploadPending();
    }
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
    void UploadPending();

    cGLDevice* m_device;
    cTextureMemory m_memory;
    unsigned m_name = 0;
    UINT m_lockedLevel = ~0u;
    bool m_lockedReadOnly = false;
    uint32_t m_pendingLevels = 0;  // one bit a level
    bool m_levelRangeSet = false;
    uint64_t m_stamp = 0;
    bool m_compression;
};
