#pragma once
// The pixels of a managed texture kept in memory, one block per mip level: what Lock hands out
// and what survives a device reset.

#include "compat/d3d8/D3D8.h"

#include <cstdint>
#include <vector>

class cTextureMemory
{
public:
    // levels 0 means the full chain down to 1 x 1.
    cTextureMemory(UINT width, UINT height, UINT levels, D3DFORMAT format);

    D3DFORMAT Format() const { return m_format; }
    UINT LevelCount() const { return static_cast<UINT>(m_levels.size()); }
    UINT LevelWidth(UINT level) const;
    UINT LevelHeight(UINT level) const;
    const std::vector<uint8_t>& Level(UINT level) const { return m_levels[level]; }
    HRESULT Lock(UINT level, D3DLOCKED_RECT* locked);

    static bool IsKnownFormat(D3DFORMAT format);
    static bool IsCompressed(D3DFORMAT format);
    // Bytes of one row of pixels, or of one row of 4 x 4 blocks for the compressed formats.
    static UINT Pitch(D3DFORMAT format, UINT width);
    static UINT LevelBytes(D3DFORMAT format, UINT width, UINT height);

private:
    UINT m_width;
    UINT m_height;
    D3DFORMAT m_format;
    std::vector<std::vector<uint8_t>> m_levels;
};
