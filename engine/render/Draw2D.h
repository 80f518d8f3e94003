#pragma once
// The 2D projection, blending and tinting used by all 2D drawing, and a direct draw that
// bypasses the batch.

#include <cstdint>

namespace vgk
{
class cTexture;
}

// x from 0 (left) to width, y from 0 (bottom) to height. With pillarbox a client wider than
// 4:3 shows a centred 4:3 area. Always true.
bool Begin2D(float width, float height, bool pillarbox);
// Draws a caller's 24-byte vertices at once with the texture (null: untextured).
void DrawVertices(vgk::cTexture* texture, int32_t primitives, int32_t vertices, const void* data);
// 1 alpha blending, 2 additive, other none; a nonzero reference lets only greater alpha pass.
void SetBlendMode(int32_t mode, float alphaReference);
// Tints textured drawing through the texture factor; 0xFFFFFFFF draws texture x vertex colour.
void SetDrawColor(uint32_t color);
