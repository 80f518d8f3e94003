/*
 * Derives a vertex's byte size and its Direct3D 8 FVF code from the same four fields, so both
 * describe one layout; position, diffuse and two texture floats give 12 + 4 + 8 = 24 bytes.
 */
#include "engine/render/VertexFormat.h"

#include "compat/d3d8/D3D8.h"

int32_t cVertexFormat::Stride() const
{
    return (position ? 12 : 0) + (normal ? 12 : 0) + (diffuse ? 4 : 0) + 4 * texSize;
}

uint32_t cVertexFormat::FVF() const
{
    uint32_t fvf = 0;
    if (position)
        fvf |= D3DFVF_XYZ;
    if (normal)
        fvf |= D3DFVF_NORMAL;
    if (diffuse)
        fvf |= D3DFVF_DIFFUSE;
    switch (texSize)
    {
    case 0: break;
    case 1: fvf |= D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE1_0; break;
    // Two floats are the FVF default, so no size flag is added.
    case 2: fvf |= D3DFVF_TEX1; break;
    case 3: fvf |= D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE3_0; break;
    case 4: fvf |= D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE4_0; break;
    default: fvf |= D3DFVF_TEX1; break;
    }
    return fvf;
}
