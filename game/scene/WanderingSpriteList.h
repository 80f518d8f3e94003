#pragma once
// Animated sprites that drift about and change course at random.

#include "engine/base/MathTypes.h"
#include "game/framework/SpriteInfoEx.h"

#include <cstdint>
#include <list>
#include <string>

class cBatch;

struct WanderingSprite
{
    float time = 0.0f;
    vec2 position;
    vec2 velocity;      // units per second
    float timer = 0.0f; // seconds to the next change of course
    vec2 scale{1.0f, 1.0f};
    cSpriteInfoEx sprite;
    float frameTime = 0.0f;
};

class cWanderingSpriteList
{
public:
    // Nothing for a sprite without a texture or frames.
    void Add(const std::string& spriteName, const vec2& point);
    void Update(float dt);
    // Starts the batch afresh and flushes it; quads are not snapped to whole units.
    void Draw(cBatch* batch);

    void SetColor(uint32_t color) { m_color = color; }
    const std::list<WanderingSprite>& GetSprites() const { return m_sprites; }

private:
    static void DrawCourse(WanderingSprite& sprite);

    std::list<WanderingSprite> m_sprites;
    uint32_t m_color = 0xFFFFFFFF;
};
