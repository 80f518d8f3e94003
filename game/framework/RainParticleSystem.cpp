/*
 * Draws each drop as a quad that starts at the particle's position and stretches along its angle,
 * in the plane of the two axes.
 */
#include "game/framework/RainParticleSystem.h"

#include <cmath>

void cRainParticleSystem::Update(float dt)
{
    const vec3 x = m_axisX;
    const vec3 y = m_axisY;
    // Every rain emitter gives all its drops one angle: the turn is worked out once for it.
    float angle = 0.0f;
    // These are the formulas below at angle 0, so drops with that angle need no turn.
    vec3 direction = x;
    vec3 side = y * -1.0f;
    UpdateWith(dt, [&](const Particle& p, cBatchVertex* out) {
        if (p.angle != angle)
        {
            angle = p.angle;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            direction = x * c + y * s;
            side = x * s - y * c;
        }
        const float w = p.size;
        // Size 2 and stretch 5 give a length of 10, and at life 0.5 only 5.
        float length = p.size * p.stretch;
        if (p.life <= 1.0f)
            length *= p.life;
        const vec3 tip = p.position + direction * length;
        WriteParticleQuad(out, p.position + side * w, tip + side * w, p.position - side * w,
                          tip - side * w, 0xFFFFFFFFu, 0.0f, 0.0f, 1.0f, 1.0f);
    });
}
