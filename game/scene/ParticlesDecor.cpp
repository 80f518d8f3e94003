/*
 * Ties a particle effect to a scene object: initialising builds the effect from the type name,
 * ticking moves and advances it, and rendering draws it with the owner's view matrix. Until then
 * there is no effect, and the methods here check for that.
 */
#include "game/scene/ParticlesDecor.h"

#include "engine/base/Format.h"
#include "game/framework/FrameParticleSystem.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"

void cParticlesDecor::Tick(float dt)
{
    if (!m_effect)
        return;
    // The position goes in before the update, so that particles emitted in this step start from
    // where the object is now.
    m_effect->SetPosition(GetPosition());
    m_effect->Update(dt);
}

void cParticlesDecor::Render()
{
    if (m_effect && m_owner)
        m_effect->Draw(m_owner->GetViewMatrix());
}

int32_t cParticlesDecor::GetParticleCount() const
{
    if (!m_effect)
        return 0;
    if (const cParticleSystem* system = m_effect->GetSystem())
        return system->GetHighWater() + 1;
    if (const cFrameParticleSystem* atlas = m_effect->GetAtlas())
        return atlas->GetHighWater() + 1;
    return 0;
}

void cParticlesDecor::RenderEditorInfo()
{
    if (m_effect && g_middle)
    {
        const vec2 p = GetPosition();
        g_middle->DrawTextCentered(Format("^1%i^^", GetParticleCount()), p.x, p.y);
    }
    cObject::RenderEditorInfo();
}

void cParticlesDecor::Init(const std::string& typeName)
{
    m_typeName = typeName;
    m_effect = std::make_unique<cParticleEffect>();
    m_effect->Create(GetOwnerBatch(), typeName);
}

rect cParticlesDecor::GetBounds(int32_t frame) const
{
    (void)frame;
    const float side = m_effect ? 100.0f : 40.0f;
    const vec2 p = GetPosition();
    return rect{p.x - side / 2.0f, p.y - side / 2.0f, side, side};
}
