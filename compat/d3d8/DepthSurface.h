#pragma once
// A depth-stencil surface as the engine sees it: a size and a format to describe.

#include "compat/d3d8/RefCounted.h"

class cDepthSurface : public cRefCounted<IDirect3DSurface8>
{
public:
    cDepthSurface(UINT width, UINT height, D3DFORMAT format)
        : m_width(width), m_height(height), m_format(format)
    {
    }

    HRESULT GetDesc(D3DSURFACE_DESC* desc) override
    {
        if (!desc)
            return D3DERR_INVALIDCALL;
        *desc = D3DSURFACE_DESC{m_format, D3DRTYPE_SURFACE, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT,
                                0, D3DMULTISAMPLE_NONE, m_width, m_height};
        return D3D_OK;
    }

private:
    UINT m_width;
    UINT m_height;
    D3DFORMAT m_format;
};
