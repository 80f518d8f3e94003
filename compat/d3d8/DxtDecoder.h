#pragma once
// DXT1, DXT3 and DXT5 blocks decoded on the CPU, for an OpenGL without S3TC.

#include "compat/d3d8/D3D8.h"

#include <cstdint>
#include <vector>

// width x height pixels as 0xAARRGGBB (bytes B, G, R, A), rows from the first block row on.
// The data holds the level's 4 x 4 blocks row by row; missing bytes decode as zeros.
std::vector<uint32_t> DecodeDxt(D3DFORMAT format, UINT width, UINT height, const std::vector<uint8_t>& data);
