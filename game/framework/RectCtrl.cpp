/*
 * Keeps the control's rectangle in m_rect and calls Refresh after each change; the parts argument
 * is ignored.
 */
#include "game/framework/RectCtrl.h"

void cRectCtrl::Move(float dx, float dy, int)
{
    m_rect.x += dx;
    m_rect.y += dy;
    Refresh();
}

void cRectCtrl::SetRect(float x, float y, float w, float h, int)
{
    m_rect = {x, y, w, h};
    Refresh();
}

bool cRectCtrl::HitTest(float x, float y) const
{
    return m_rect.Contains({x, y});
}
