/*
 * Fills new rays with random values from their emitter and turns each living one into a textured
 * quad on update. Spawn copies what a ray needs at birth, while the position is read through the
 * emitter pointer on each update, so rays follow a moving emitter. The emitter's live count ties
 * the two together: Spawn raises it and the update lowers it for a dead ray.
 */
#include "game/framework/ShineParticleSystem.h"

#include <cmath>

uint32_t cShineEmitter::s_randomState = 0;

namespace
{
constexpr float kTwoPi = 6.2831855f;
}

void cShineEmitter::Spawn(ShineParticle& ray)
{
    // All emitters draw from one sequence, so adding, dropping or reordering a draw changes every
    // later ray.
    uint32_t& state = s_randomState;
    ray.life = NextParticleValue(state, lifeMin, lifeMax);
    ray.initialLife = ray.life;
    ray.angle = NextParticleValue(state, angleMin, angleMax);
    ray.spin = NextParticleValue(state, spinMin, spinMax);
    ray.length = NextParticleValue(state, size * 0.5f, size);
    ray.halfWidth = halfWidth;
    ray.widening = widening;
    // Nine strips, 0 to 8: the last starts at the texture's edge.
    NextParticleFraction(state);
    ray.stripU = 0.0f;
    // Low bits of 20 give 20 % 9 = 2, so V starts at 0.25.
    ray.stripV = static_cast<float>((state & 0x7FFF) % 9) * 0.125f;
    ray.stripWidth = 1.0f;
    ray.stripHeight = 0.125f;
    ray.emitter = this;
    --due;
    ++live;
    if ((flags & EMIT_BURST) && due <= 0)
        flags |= EMIT_FINISHED;
}

void cShineParticleSystem::Update(float dt)
{
    const vec3 x = m_axisX;
    const vec3 y = m_axisY;
    RunUpdate(dt, [x, y](ShineParticle& ray, float step, cBatchVertex* out) {
        ray.position = ray.emitter->position;
        if (ray.life <= 0.0f)
        {
            // Zero width collapses the quad, so the wrapped grey of a negative life does not show.
            ray.halfWidth = 0.0f;
            --ray.emitter->live;
        }
        else
        {
            ray.angle += ray.spin * step;
            if (ray.angle >= kTwoPi)
                ray.angle = 0.0f;
            else if (ray.angle <= 0.0f)
                ray.angle = kTwoPi;
            ray.halfWidth += ray.widening * step;
        }

        const float c = std::cos(ray.angle);
        const float s = std::sin(ray.angle);
        const vec3 direction = x * c + y * s;
        const vec3 side = x * s - y * c;
        const vec3 tip = ray.position + direction * ray.length;
        const float w = ray.halfWidth;
        const float age = ray.initialLife - ray.life;
        float brightness = 1.0f;
        if (age < 0.5f)
            brightness = 2.0f * age;
        else if (ray.life < 0.25f)
            brightness = 4.0f * ray.life;
        // Age 0.25 gives brightness 0.5, then 127, and the colour 0xFF7F7F7F.
        const uint32_t grey = static_cast<uint32_t>(static_cast<int32_t>(brightness * 255.0f)) & 0xFF;
        WriteParticleQuad(out, ray.position + side * w, tip + side * w, ray.position - side * w,
                          tip - side * w, 0xFF000000u | grey * 0x010101u, ray.stripU, ray.stripV,
                          ray.stripU + ray.stripWidth, ray.stripV + ray.stripHeight);
    });
}
