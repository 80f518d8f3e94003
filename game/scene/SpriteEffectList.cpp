/*
 * Plays sprite animations once and runs firework emitters that add such animations at random
 * points. Both live in lists stepped by Update: an effect leaves after its last frame, an emitter
 * after its last shot. Drawing only reads the effects, so emitters are seen just through what they
 * spawn.
 */
#include "game/scene/SpriteEffectList.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/AnimatedSprite.h"
#include "game/scene/RandomDraw.h"

#include <cmath>

void cSpriteEffectList::AddEffect(const std::string& spriteName, const vec2& point)
{
    // Without an application the empty sprite fails the test below, so effects in the list have a
    // texture and at least one frame.
    const cSpriteInfoEx sprite = g_middle ? g_middle->GetSpriteInfoEx(spriteName) : cSpriteInfoEx{};
    if (!sprite.texture || sprite.frameCount <= 0)
        return;
    SpriteEffect effect;
    effect.position = point;
    effect.sprite = sprite;
    effect.frameTime = FrameTimeOf(sprite);
    m_effects.push_back(effect);
}

void cSpriteEffectList::AddFireworks(const vec2& point, float radius, float interval)
{
    FireworkEmitter emitter;
    emitter.centre = point;
    emitter.radius = radius;
    emitter.shotsLeft = 5;
    emitter.interval = interval;
    m_fireworks.push_back(emitter);
}

void cSpriteEffectList::Update(float dt)
{
    // Effects step before fireworks, so a burst spawned in this update starts at time 0 and is not
    // aged until the next one.
    UpdateEffects(dt);
    UpdateFireworks(dt);
}

void cSpriteEffectList::UpdateEffects(float dt)
{
    for (auto it = m_effects.begin(); it != m_effects.end();)
    {
        it->time += dt;
        if (HasShownLastFrame(it->time, it->frameTime, it->sprite.frameCount))
            it = m_effects.erase(it);
        else
            ++it;
    }
}

void cSpriteEffectList::UpdateFireworks(float dt)
{
    for (auto it = m_fireworks.begin(); it != m_fireworks.end();)
    {
        it->countdown -= dt;
        if (it->countdown > 0.0f)
        {
            ++it;
            continue;
        }
        // The draws for x, y and then the sound come from the shared random sequence, so changing
        // their order or number shifts later results. With centre 100 and radius 50, a fraction of
        // 0 gives 50 and 0.5 gives 100.
        const float u1 = RandomFraction();
        const float u2 = RandomFraction();
        const float side = 2.0f * it->radius;
        AddEffect("effect_firework", vec2{it->centre.x - it->radius + u1 * side,
                                          it->centre.y - it->radius + u2 * side});
        const int k = RandomRaw() % 3;
        PlaySoundOnce(Format("salute0%i", k));
        if (--it->shotsLeft > 0)
        {
            // Set afresh, not added to the overshoot, so an emitter fires at most once per update:
            // with an interval of 0.5 s, a step of 2 s still gives one shot.
            it->countdown = it->interval;
            ++it;
        }
        else
            it = m_fireworks.erase(it);
    }
}

void cSpriteEffectList::Draw(cBatch* batch)
{
    if (!batch)
        return;
    batch->Clear();
    DrawEffects(batch);
    batch->Flush();
}

void cSpriteEffectList::DrawEffects(cBatch* batch)
{
    if (!batch)
        return;
    for (const SpriteEffect& effect : m_effects)
    {
        const int i = CurrentFrame(effect.time, effect.frameTime, effect.sprite.frameCount);
        const vec2& offset = effect.sprite.offsets[i];
        const vec2& size = effect.sprite.sizes[i];
        // The anchor offset is subtracted before rounding down, so 10.7 less 3.5 lands on 7;
        // position and size are snapped separately.
        batch->PushQuad(effect.sprite.texture, effect.sprite.uv[i],
                        rect{std::floor(effect.position.x - offset.x),
                             std::floor(effect.position.y - offset.y), std::floor(size.x),
                             std::floor(size.y)},
                        0xFFFFFFFFu);
    }
}

void cSpriteEffectList::Clear()
{
    m_effects.clear();
    m_fireworks.clear();
}
