/*
 * Builds a particle effect from a short text and steers it through its emitters. Create makes one
 * system, or two for fire with smoke, and remembers each emitter's rate, so that emission can be
 * stopped and later resumed at the same strength. Update and Draw pass through whichever systems
 * exist. The first system is the one that can be aimed, quenched and measured; the second only
 * follows position and switching.
 */
#include "game/scene/ParticleEffect.h"

#include "engine/base/TextUtils.h"
#include "game/framework/FrameParticleSystem.h"
#include "game/scene/ParticlePresets.h"

#include <algorithm>
#include <cmath>

namespace
{
float RateOf(const cParticleEmitter* emitter)
{
    // An interval of 0 stands for an emitter that is off, so it maps to rate 0 and not to a
    // division by zero. An interval of 0.05 gives 20.
    return emitter && emitter->interval != 0.0f ? 1.0f / emitter->interval : 0.0f;
}

void SwitchEmitter(cParticleEmitter* emitter, float rate, bool on)
{
    if (!emitter)
        return;
    emitter->interval = on && rate != 0.0f ? 1.0f / rate : 0.0f;
    emitter->accumulator = emitter->interval;
}
}  // namespace

cParticleEffect::cParticleEffect() = default;

cParticleEffect::~cParticleEffect()
{
    Clear();
}

void cParticleEffect::Create(cBatch* batch, const std::string& text)
{
    // The text may carry a parameter after "=": the part before it helps find the preset, the part
    // after it can set the spread.
    const std::pair<std::string, std::string> parts = SplitPair(text, "=");
    Clear();
    if (text == "fire_with_smoke")
    {
        // The flames in the atlas system, their smoke in the generic one.
        m_first = AddSystem(batch, *FindParticlePreset("fire", "fire"));
        m_firstSystem = m_atlas.get();
        m_second = AddSystem(batch, *FindParticlePreset("smoke", "smoke"));
    }
    else if (const cParticlePreset* preset = FindParticlePreset(text, parts.first))
    {
        m_first = AddSystem(batch, *preset);
        m_firstSystem = preset->atlasColumns > 0 ? static_cast<const cParticleSystem*>(m_atlas.get())
                                                 : m_system.get();
        if (preset->parameterIsSpread && !parts.second.empty())
            m_first->spread = static_cast<float>(StrToInt(parts.second.c_str()));
    }
    // Kept here because switching off overwrites the interval with 0, and the rate could not be
    // recovered from the emitter.
    m_firstRate = RateOf(m_first);
    m_secondRate = RateOf(m_second);
}

// There is one slot per kind of system, so an effect can hold one atlas preset and one generic
// preset. A second of the same kind would replace the first system while m_first still pointed to
// its emitter.
cParticleEmitter* cParticleEffect::AddSystem(cBatch* batch, const cParticlePreset& preset)
{
    cParticleSystem* system = nullptr;
    if (preset.atlasColumns > 0)
    {
        m_atlas = std::make_unique<cFrameParticleSystem>();
        // Each cell's size is a fraction of the texture: 4 columns make cells 0.25 wide.
        m_atlas->SetFrames(preset.atlasColumns, preset.atlasRows,
                           1.0f / static_cast<float>(preset.atlasColumns),
                           1.0f / static_cast<float>(preset.atlasRows));
        system = m_atlas.get();
    }
    else
    {
        m_system = std::make_unique<cParticleSystem>(preset.poolSize);
        system = m_system.get();
    }
    system->SetBatch(batch);
    system->SetTexture(preset.texture);
    cParticleEmitter* emitter = new cParticleEmitter();
    preset.Apply(*emitter);
    system->AddEmitter(emitter);
    return emitter;
}

void cParticleEffect::Clear()
{
    m_system.reset();
    m_atlas.reset();
    m_first = nullptr;
    m_firstSystem = nullptr;
    m_second = nullptr;
    m_firstRate = 0.0f;
    m_secondRate = 0.0f;
}

void cParticleEffect::Draw(const mat4& matrix)
{
    if (m_system)
    {
        m_system->TakeAxes(matrix);
        m_system->PushToBatch();
    }
    if (m_atlas)
    {
        m_atlas->TakeAxes(matrix);
        m_atlas->PushToBatch();
    }
}

void cParticleEffect::Update(float dt)
{
    if (m_system)
        m_system->Update(dt);
    if (m_atlas)
        m_atlas->Update(dt);
}

void cParticleEffect::SetPosition(const vec2& point)
{
    // Only the emitters move; no particle is touched here.
    for (cParticleEmitter* emitter : {m_first, m_second})
        if (emitter)
            emitter->position = {point.x, point.y, 0.0f};
}

void cParticleEffect::SetDirection(const vec2& direction, float speed)
{
    // A zero direction has no angle, so the velocities stay as they were.
    if ((direction.x == 0.0f && direction.y == 0.0f) || !m_first)
        return;
    const float theta = std::atan2(direction.y, direction.x);
    const float cone = 0.19634955f;
    // The two limits lie one cone angle to either side of the direction. For direction (1, 0) and
    // speed 100 they are about (98.1, -19.5) and (98.1, 19.5).
    m_first->velocityMin = {speed * std::cos(theta - cone), speed * std::sin(theta - cone), 0.0f};
    m_first->velocityMax = {speed * std::cos(theta + cone), speed * std::sin(theta + cone), 0.0f};
}

void cParticleEffect::SetEmitting(bool on)
{
    SwitchEmitter(m_first, m_firstRate, on);
    SwitchEmitter(m_second, m_secondRate, on);
}

void cParticleEffect::Douse()
{
    // Both emitters stop, but only the first system's particles are ended; smoke already in the
    // air remains.
    SetEmitting(false);
    QuenchFirst();
}

void cParticleEffect::Smoulder()
{
    // The second emitter is left alone, so smoke keeps rising after the flames are gone.
    SwitchEmitter(m_first, m_firstRate, false);
    QuenchFirst();
}

void cParticleEffect::QuenchFirst()
{
    // m_firstSystem is a const pointer, so it is compared with the atlas to find the writable
    // system.
    cParticleSystem* first = m_firstSystem == m_atlas.get() ? static_cast<cParticleSystem*>(m_atlas.get()) : m_system.get();
    if (!m_firstSystem || !first)
        return;
    for (int32_t i = 0; i < first->GetHighWater(); ++i)
        first->GetParticle(i).life = 0.0f;
}

bool cParticleEffect::FlamesContain(const vec2& point) const
{
    rect flames;
    return GetFirstSystemBounds(flames) && flames.Contains(point);
}

bool cParticleEffect::GetFirstSystemBounds(rect& out) const
{
    if (!m_firstSystem)
        return false;
    bool any = false;
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    for (int32_t i = 0; i < m_firstSystem->GetHighWater(); ++i)
    {
        const Particle& p = m_firstSystem->GetParticle(i);
        // Dead slots below the high-water mark are skipped. Size counts as half a side: a particle
        // at (10, 20) of size 4 covers 6 to 14 by 16 to 24.
        if (p.life <= 0.0f || p.size <= 0.0f)
            continue;
        const float x0 = p.position.x - p.size, x1 = p.position.x + p.size;
        const float y0 = p.position.y - p.size, y1 = p.position.y + p.size;
        // The first live particle sets the box outright; otherwise the initial zeros would stretch
        // it to the origin.
        left = any ? std::min(left, x0) : x0;
        right = any ? std::max(right, x1) : x1;
        bottom = any ? std::min(bottom, y0) : y0;
        top = any ? std::max(top, y1) : y1;
        any = true;
    }
    // With no live particle, out is left untouched.
    if (any)
        out = rect{left, bottom, right - left, top - bottom};
    return any;
}
