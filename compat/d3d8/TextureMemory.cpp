/*
 * Sizes and stores the mip levels of a texture. The constructor raises the size to at least 1 x 1,
 * limits the level count to the full chain and fills each level with zeros; Lock then hands out
 * pointers into that storage. Pitch alone knows the bytes per format, and the level sizes and
 * IsKnownFormat are built on it.
 */
#include "compat/d3d8/TextureMemory.h"

#include <algorithm>

namespace
{
// Halves the longer side until it is 1: 8 x 2 goes 8, 4, 2, 1 and has four levels.
UINT FullChain(UINT width, UINT height)
{
    UINT levels = 1;
    for (UINT size = std::max(width, height); size > 1; size >>= 1)
        ++levels;
    return levels;
}
}  // namespace

cTextureMemory::cTextureMemory(UINT width, UINT height, UINT levels, D3DFORMAT format)
    : m_width(std::max(width, 1u)), m_height(std::max(height, 1u)), m_format(format)
{
    const UINT chain = FullChain(m_width, m_height);
    const UINT count = levels == 0 ? chain : std::min(levels, chain);
    m_levels.resize(count);
    for (UINT level = 0; level < count; ++level)
        m_levels[level].assign(LevelBytes(format, LevelWidth(level), LevelHeight(level)), 0);
}

UINT cTextureMemory::LevelWidth(UINT level) const
{
    // The shorter side reaches 0 first, so it is held at 1: level 2 of 8 x 2 is 2 x 1.
    return std::max(m_width >> level, 1u);
}

UINT cTextureMemory::LevelHeight(UINT level) const
{
    return std::max(m_height >> level, 1u);
}

HRESULT cTextureMemory::Lock(UINT level, D3DLOCKED_RECT* locked)
{
    if (level >= LevelCount() || !locked)
        return D3DERR_INVALIDCALL;
    locked->Pitch = static_cast<int>(Pitch(m_format, LevelWidth(level)));
    // The levels are not resized after construction, so the pointer holds as long as the object
    // does.
    locked->pBits = m_levels[level].data();
    return D3D_OK;
}

bool cTextureMemory::IsKnownFormat(D3DFORMAT format)
{
    return Pitch(format, 1) != 0;
}

bool cTextureMemory::IsCompressed(D3DFORMAT format)
{
    return format == D3DFMT_DXT1 || format == D3DFMT_DXT3 || format == D3DFMT_DXT5;
}

UINT cTextureMemory::Pitch(D3DFORMAT format, UINT width)
{
    const UINT blocks = std::max((width + 3) / 4, 1u);
    switch (format)
    {
    case D3DFMT_L8: return width;
    case D3DFMT_A8L8:
    case D3DFMT_R5G6B5: return 2 * width;
    case D3DFMT_R8G8B8: return 3 * width;
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A8R8G8B8: return 4 * width;
    case D3DFMT_DXT1: return 8 * blocks;
    case D3DFMT_DXT3:
    case D3DFMT_DXT5: return 16 * blocks;
    // 0 is the mark of an unknown format, which IsKnownFormat relies on.
    default: return 0;
    }
}

UINT cTextureMemory::LevelBytes(D3DFORMAT format, UINT width, UINT height)
{
    // Part blocks count as whole ones: 5 x 5 in DXT1 has 2 rows of 2 blocks, 32 bytes.
    const UINT rows = IsCompressed(format) ? std::max((height + 3) / 4, 1u) : height;
    return Pitch(format, width) * rows;
}
