/*
 * Draws a map sprite until told to go: a positive fade timer counts down in fixed steps, and at
 * zero the sprite hides itself and bursts into stars. Visibility and timer are both set from
 * outside, and a hidden sprite's timer stands still.
 */
#include "game/scene/MapDestr.h"

#include "engine/base/FixedStep.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"

#include <algorithm>

cMapDestr::cMapDestr(cBaseWidget* owner) : cObject(owner)
{
    m_layer = 3;
    SetColor(0xFFFFFFFFu, 0xFFFFFFFFu);
}

void cMapDestr::Init(const std::string& typeName)
{
    cObject::Init(typeName);
    AddAnimation("base", typeName);
    SwitchAnimation("base");
}

void cMapDestr::Update()
{
    cObject::Update();
    if (m_visible && m_fadeTimer > 0.0f)
    {
        m_fadeTimer -= kFixedStep;
        if (m_fadeTimer <= 0.0f)
        {
            m_fadeTimer = 0.0f;
            m_visible = false;
            const rect bounds = GetBounds(-1);
            cParticleManager* particles = g_middle ? g_middle->GetParticleManager() : nullptr;
            if (particles)
                particles->AddStars(60, GetPosition(), std::min(bounds.w, bounds.h) / 2.0f, 0xFFFFFFFFu);
        }
    }
    // Opaque above one second, then the remaining time is the alpha: a timer of 1.5 holds for half
    // a second, and at 0.5 the alpha is 127.
    if (IsOwnerEditing() || m_fadeTimer > 1.0f)
        SetColor(0xFFFFFFFFu, 0xFFFFFFFFu);
    else if (m_fadeTimer > 0.0f)
        SetColor((static_cast<uint32_t>(m_fadeTimer * 255.0f) << 24) | 0xFFFFFFu, 0xFFFFFFFFu);
}

void cMapDestr::Render()
{
    if (m_visible)
        cObject::Render();
}
