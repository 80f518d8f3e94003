#pragma once
// Which parts a vertex has, and so its size and its flexible vertex format code.

#include <cstdint>

struct cVertexFormat
{
    bool position = false;
    bool normal = false;
    bool diffuse = false;
    int32_t texSize = 0;  // texture coordinates of set 0, 0 to 4 floats

    // Bytes of one vertex: 12 position, 12 normal, 4 colour, 4 per texture coordinate.
    int32_t Stride() const;
    // The device's code for this layout; 0 for an empty format.
    uint32_t FVF() const;

    bool operator==(const cVertexFormat& other) const
    {
        return position == other.position && normal == other.normal && diffuse == other.diffuse &&
               texSize == other.texSize;
    }
    bool operator!=(const cVertexFormat& other) const { return !(*this == other); }

    // Position, diffuse colour and two texture coordinates: the batch's {x, y, z, ARGB, u, v}.
    static cVertexFormat Vertex2D() { return cVertexFormat{true, false, true, 2}; }
};
