/*
 * Draws the box and its label around the object's position; GetBounds supplies both the painted
 * square and the corners that GetQuad returns, so the two agree.
 */
#include "game/world/EditorBox.h"

#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"

void cEditorBox::RenderEditor()
{
    GetOwner()->GetBatch()->PushQuad(nullptr, rect{0, 0, 1, 1}, GetBounds(-1), 0xFF800000);
    const vec2 position = GetPosition();
    g_middle->DrawTextCentered(m_label, position.x, position.y);
}

rect cEditorBox::GetBounds(int32_t) const
{
    const vec2 position = GetPosition();
    // At (100, 100) the box spans 85 to 115 on both axes.
    return rect{position.x - 15.0f, position.y - 15.0f, 30.0f, 30.0f};
}

void cEditorBox::GetQuad(vec2 out[4], int32_t frame) const
{
    GetQuadFromBounds(this, out, frame);
}
