#pragma once
// One-shot sprite animations and the firework bursts that spawn them.

#include "engine/base/MathTypes.h"
#include "game/framework/SpriteInfoEx.h"

#include <cstdint>
#include <list>
#include <string>

class cBatch;

struct SpriteEffect
{
    float time = 0.0f;  // seconds since start
    vec2 position;      // the anchor
    cSpriteInfoEx sprite;
    float frameTime = 0.0f;  // 1 / fps; 0 for a sprite without a rate
};

struct FireworkEmitter
{
    vec2 centre;
    float radius = 0.0f;
    int32_t shotsLeft = 0;
    float interval = 0.0f;
    float countdown = 0.0f;  // seconds to the next shot
};

class cSpriteEffectList
{
public:
    // Nothing for a sprite without a texture or frames.
    void AddEffect(const std::string& spriteName, const vec2& point);
    // Five shots, the first at the next update, each in the square of half side radius.
    void AddFireworks(const vec2& point, float radius, float interval);
    void Update(float dt);
    void UpdateEffects(float dt);
    // Starts the batch afresh and flushes it.
    void Draw(cBatch* batch);
    // Into a batch the caller keeps open: no reset, no flush.
    void DrawEffects(cBatch* batch);
    void Clear();

    const std::list<SpriteEffect>& GetEffects() const { return m_effects; }
    const std::list<FireworkEmitter>& GetFireworks() const { return m_fireworks; }

private:
    void UpdateFireworks(float dt);

    std::list<SpriteEffect> m_effects;
    std::list<FireworkEmitter> m_fireworks;
};
