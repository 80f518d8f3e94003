/*
 * Draws only in the editor, as a 12 by 12 square centred on the position.
 */
#include "game/scene/Node.h"

#include "engine/render/Batch.h"

cNode::cNode(cBaseWidget* owner) : cObject(owner)
{
    m_layer = 7;
}

void cNode::RenderEditor()
{
    cBatch* batch = GetOwnerBatch();
    // Dark blue when attached to an object, half-transparent red when loose.
    if (batch)
        batch->PushQuad(nullptr, rect{}, GetBounds(-1), m_ownerObject ? 0xFF000080u : 0x80800000u);
}

rect cNode::GetBounds(int32_t frame) const
{
    (void)frame;
    const vec2 p = GetPosition();
    return rect{p.x - 6.0f, p.y - 6.0f, 12.0f, 12.0f};
}

void cNode::GetQuad(vec2 out[4], int32_t frame) const
{
    GetQuadFromBounds(this, out, frame);
}
