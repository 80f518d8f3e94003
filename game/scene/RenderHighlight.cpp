/*
 * Draws a breathing frame around the hovered game object. Each update advances the phase; each
 * render asks the level what is hovered and how an order to it would be answered, then picks the
 * sprite frame from that answer.
 */
#include "game/scene/RenderHighlight.h"

#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/GameObject.h"
#include "game/scene/LevelWidget.h"

#include <cmath>

namespace
{
constexpr int32_t kHighlightLayer = 3;
// Single precision, as the phase has always advanced per step.
constexpr float kPhaseStep = 0.10000001f;
constexpr float kTwoPi = 6.2831855f;
}  // namespace

cRenderHighlight::cRenderHighlight(cLevelWidget* level)
    : cObject(level), m_level(level), m_sprite(g_middle->GetSpriteInfoEx("highlight"))
{
    m_level->SetHighlightMarker(this);
    m_layer = kHighlightLayer;
}

void cRenderHighlight::Update()
{
    cObject::Update();
    m_phase += kPhaseStep;
    // Restarts at 0, dropping the overshoot, so a cycle is 63 updates.
    if (m_phase >= kTwoPi)
        m_phase = 0.0f;
}

void cRenderHighlight::Render()
{
    cObject* hovered = m_level->GetHovered();
    if (m_level->IsEditing() || !hovered || m_level->GetHoveredPart() > 1 ||
        !hovered->IsKindOf(OBJ_GAME_OBJECT) || m_sprite.frameCount < 2)
        return;
    auto* object = static_cast<cGameObject*>(hovered);
    const int32_t code = m_level->TestOrder(object, m_level->GetHoveredPart());
    cBatch* batch = GetOwnerBatch();
    // A negative code draws no frame at all; 0 picks frame 1 and a positive code frame 0.
    if (code < 0 || !batch)
        return;
    const rect area = object->GetHighlightRect();
    const float dx = 2.0f * std::cos(m_phase);
    const float dy = 2.0f * std::sin(m_phase);
    const int frame = code == 0 ? 1 : 0;
    // The centre stays put: at phase 0 the frame is 4 units wider than the area and equally high,
    // a quarter turn later it is 4 units higher instead.
    batch->PushQuad(m_sprite.texture, m_sprite.uv[frame],
                    {area.x - dx, area.y - dy, area.w + 2.0f * dx, area.h + 2.0f * dy}, 0xFFFFFFFF);
}
