/*
 * Keeps a rectangle, a texture part and a colour, and pushes them as one quad when drawn. Moving
 * or resizing calls Refresh; the other setters only change what the next Draw pushes. Without a
 * batch nothing is drawn.
 */
#include "engine/gui/ImageCtrl.h"

#include "engine/render/Batch.h"
#include "engine/render/TextureRegistry.h"

namespace vgk
{

void cImageCtrl::Draw()
{
    if (cBatch* batch = GetBatch())
        batch->PushQuad(m_texture, m_uv, m_rect, m_color);
}

void cImageCtrl::Move(float dx, float dy, int)
{
    m_rect.x += dx;
    m_rect.y += dy;
    Refresh();
}

void cImageCtrl::SetRect(float x, float y, float w, float h, int)
{
    m_rect = {x, y, w, h};
    Refresh();
}

void cImageCtrl::SetUVRect(float u, float v, float w, float h, int)
{
    m_uv = {u, v, w, h};
}

// Tests the whole rectangle, so transparent parts of the picture count as hits too.
bool cImageCtrl::HitTest(float x, float y) const
{
    return m_rect.Contains({x, y});
}

void cImageCtrl::SetTexture(std::string name, int)
{
    m_texture = FindTexture(name);
}

void cImageCtrl::SetColor(float r, float g, float b, int)
{
    m_color = ColorFromFloats(r, g, b);
}

} // namespace vgk
