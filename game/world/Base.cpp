/*
 * Ticks and draws the crew's home: a breathing highlight during its first seconds, the base's own
 * picture over it, then a row of man icons. Init takes footprint and picture from the base's table
 * row and registers the object with the level widget. Update drives the phase and countdown that
 * Render reads, while the person count alone decides how many icons RenderOverlay draws.
 */
#include "game/world/Base.h"

#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/WorldKinds.h"
#include "game/world/WorldLevel.h"

#include <cmath>

cBase::cBase(cBaseWidget* owner) : cGameObject(owner)
{
    m_highlight = g_middle->GetSpriteInfoEx("highlight");
}

// The type name is not kept: the base is one of a kind.
void cBase::Init(const std::string&)
{
    if (const cWorldKind* kind = WorldKindOfType(OBJ_BASE))
    {
        AddAnimation("0", WorldKindSprite(*kind, 0, false));
        SetFootprint(kind->footprintW, kind->footprintH);
    }
    SwitchAnimation("0");
    SetPlaces(1000);
    m_manIcon.SetSprite("icon_man", ANIM_STOP, false);
    g_vamirWidget->SetBase(this);
}

void cBase::Update()
{
    cGameObject::Update();
    // The phase turns during a pause too, only the countdown below waits; at 0.1 a step it starts
    // over after 63 steps.
    m_highlightPhase += 0.1f;
    if (m_highlightPhase >= 6.2831855f)
        m_highlightPhase = 0.0f;
    if ((GetOwner()->GetFlags() & WFLAG_PAUSED) == 0 && m_highlightLeft > 0.0f)
        m_highlightLeft -= kFixedStep;
}

void cBase::Render()
{
    // The picture is the second frame, so a sprite with a single frame draws no highlight.
    if (m_highlightLeft > 0.0f && m_highlight.frameCount > 1)
    {
        const rect r = GetHighlightRect();
        const float c = std::cos(m_highlightPhase);
        const float s = std::sin(m_highlightPhase);
        // Shifting by 2 and growing by 4 keeps the centre still: at phase 0 the quad is 4 wider, a
        // quarter turn later 4 taller.
        GetOwner()->GetBatch()->PushQuad(m_highlight.texture, m_highlight.uv[1],
                                         rect{r.x - 2.0f * c, r.y - 2.0f * s, r.w + 4.0f * c, r.h + 4.0f * s},
                                         0xFFFFFFFF);
    }
    cGameObject::Render();
}

void cBase::RenderOverlay()
{
    for (int i = 0; i < m_personCount; ++i)
    {
        const rect r = GetManIconRect(i);
        m_manIcon.Draw(GetOwner()->GetBatch(), vec2{r.x + r.w / 2.0f, r.y + r.h / 2.0f}, 0xFFFFFFFF);
    }
}

int32_t cBase::CheckOrder()
{
    return ORDER_NOTHING_TO_DO;
}

rect cBase::GetManIconRect(int index)
{
    const rect bounds = GetBounds(-1);
    const vec2 s = GetOwner()->WorldToScreen(vec2{GetPosition().x, bounds.y + bounds.h});
    return m_manIcon.IconInRow(s, m_personCount, index);
}

void cBase::RemovePerson()
{
    if (m_personCount > 0)
        --m_personCount;
}
