#include "game/world/Item.h"

void cItem::Render()
{
    if (m_visible)
        cGameObject::Render();
}

int32_t cItem::HitTest(const vec2& point)
{
    return m_visible ? cGameObject::HitTest(point) : 0;
}
