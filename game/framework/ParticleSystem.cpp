/*
 * Moves the pool's particles and writes each live one as a square in a single colour, showing the
 * whole texture and turned in the plane of the system's two axes.
 */
#include "game/framework/ParticleSystem.h"

#include <cmath>

cParticleSystem::cParticleSystem(int32_t poolSize) : cParticlePool(poolSize) {}

void cParticleSystem::Update(float dt)
{
    const vec3 x = m_axisX;
    const vec3 y = m_axisY;
    UpdateWith(dt, [x, y](const Particle& p, cBatchVertex* out) {
        const uint32_t color = GetParticleColor(p);
        // A particle that does not spin keeps the axes whatever its angle.
        if (p.spin == 0.0f)
        {
            WriteParticleSquare(out, p, x, y, color, 0.0f, 0.0f, 1.0f, 1.0f);
            return;
        }
        const float c = std::cos(p.angle);
        const float s = std::sin(p.angle);
        // A quarter turn, c = 0 and s = 1, replaces x by y and y by -x.
        WriteParticleSquare(out, p, x * c + y * s, y * c - x * s, color, 0.0f, 0.0f, 1.0f, 1.0f);
    });
}
