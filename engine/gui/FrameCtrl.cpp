/*
 * Stores the geometry, texture and colour of a nine-part frame and hands them to the batch in one
 * call when drawn. Changes to the rectangle or border call Refresh, while texture coordinates,
 * texture and colour simply wait for the next Draw. The parts argument is ignored here.
 */
#include "engine/gui/FrameCtrl.h"

#include "engine/render/Batch.h"
#include "engine/render/TextureRegistry.h"

namespace vgk
{

void cFrameCtrl::Draw()
{
    if (cBatch* batch = GetBatch())
        batch->PushFrame(m_texture, m_uv, m_uvBorder, m_rect, m_border, m_drawCentre, m_color);
}

void cFrameCtrl::Move(float dx, float dy, int)
{
    m_rect.x += dx;
    m_rect.y += dy;
    Refresh();
}

void cFrameCtrl::SetRect(float x, float y, float w, float h, int)
{
    m_rect = {x, y, w, h};
    Refresh();
}

void cFrameCtrl::SetUVRect(float u, float v, float w, float h, int)
{
    m_uv = {u, v, w, h};
}

// Rectangle and border are both stored before the single Refresh, so an override never sees a new
// size with an old border.
void cFrameCtrl::SetFrame(float x, float y, float w, float h, float bx, float by, int)
{
    m_rect = {x, y, w, h};
    m_border = {bx, by};
    Refresh();
}

void cFrameCtrl::SetUVFrame(float u, float v, float w, float h, float bu, float bv, int)
{
    m_uv = {u, v, w, h};
    m_uvBorder = {bu, bv};
}

bool cFrameCtrl::HitTest(float x, float y) const
{
    return m_rect.Contains({x, y});
}

void cFrameCtrl::SetTexture(std::string name, int)
{
    m_texture = FindTexture(name);
}

void cFrameCtrl::SetColor(float r, float g, float b, int)
{
    m_color = ColorFromFloats(r, g, b);
}

void cFrameCtrl::DrawInnerRect(bool draw)
{
    m_drawCentre = draw;
}

} // namespace vgk
