/*
 * Keeps looping animated sprites that drift in straight lines. Each gets a random velocity and a
 * timer when added; Update animates and moves it, and draws a new course when the timer runs out.
 * Sprites stay in the list, as nothing here removes them.
 */
#include "game/scene/WanderingSpriteList.h"

#include "engine/render/Batch.h"
#include "game/scene/AnimatedSprite.h"
#include "game/scene/RandomDraw.h"

void cWanderingSpriteList::Add(const std::string& spriteName, const vec2& point)
{
    const cSpriteInfoEx sprite = g_middle ? g_middle->GetSpriteInfoEx(spriteName) : cSpriteInfoEx{};
    if (!sprite.texture || sprite.frameCount <= 0)
        return;
    WanderingSprite entry;
    entry.position = point;
    entry.sprite = sprite;
    entry.frameTime = FrameTimeOf(sprite);
    DrawCourse(entry);
    m_sprites.push_back(entry);
}

void cWanderingSpriteList::DrawCourse(WanderingSprite& sprite)
{
    // The first draw steers y, the second x: the order of draws is part of the sequence.
    const float u1 = RandomFraction();
    const float u2 = RandomFraction();
    // Each axis gets a speed from -10 up to just under 10: a fraction of 0.75 gives 5.
    sprite.velocity = vec2{u2 * 20.0f - 10.0f, u1 * 20.0f - 10.0f};
    // The third draw, for a course of 2 to just under 3 seconds.
    sprite.timer = RandomFraction() + 2.0f;
}

void cWanderingSpriteList::Update(float dt)
{
    for (WanderingSprite& sprite : m_sprites)
    {
        sprite.time += dt;
        const int frames = sprite.sprite.frameCount;
        // A finished animation starts over with this step's time already counted, or at 0 when the
        // step alone would outlast the whole animation.
        if (HasShownLastFrame(sprite.time, sprite.frameTime, frames))
            sprite.time = HasShownLastFrame(dt, sprite.frameTime, frames) ? 0.0f : dt;
        sprite.position.x += sprite.velocity.x * dt;
        sprite.position.y += sprite.velocity.y * dt;
        sprite.timer -= dt;
        // Checked after the move, so the new course counts from the next update.
        if (sprite.timer <= 0.0f)
            DrawCourse(sprite);
    }
}

void cWanderingSpriteList::Draw(cBatch* batch)
{
    if (!batch)
        return;
    batch->Clear();
    for (const WanderingSprite& sprite : m_sprites)
    {
        const int i = CurrentFrame(sprite.time, sprite.frameTime, sprite.sprite.frameCount);
        const vec2& offset = sprite.sprite.offsets[i];
        const vec2& size = sprite.sprite.sizes[i];
        // The scale applies to the offset as well as the size, which keeps the anchor on the
        // position at any scale.
        batch->PushQuad(sprite.sprite.texture, sprite.sprite.uv[i],
                        rect{sprite.position.x - sprite.scale.x * offset.x,
                             sprite.position.y - sprite.scale.y * offset.y,
                             sprite.scale.x * size.x, sprite.scale.y * size.y},
                        m_color);
    }
    batch->Flush();
}
