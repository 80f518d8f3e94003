#include "game/framework/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
// One byte of a colour channel; a particle dying this update may overshoot the ends.
uint32_t ColorByte(float value)
{
    return static_cast<uint32_t>(std::min(std::max(value, 0.0f), 255.0f));
}

uint32_t Mix(uint32_t a, float wa, uint32_t b, float wb)
{
    uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const float channel = static_cast<float>((a >> shift) & 0xFF) * wa +
                              static_cast<float>((b >> shift) & 0xFF) * wb;
        color |= ColorByte(channel) << shift;
    }
    return color;
}
}  // namespace

uint32_t GetParticleColor(const Particle& particle)
{
    if (particle.fadeByLife)
    {
        const float life = std::min(std::max(particle.life, 0.0f), 1.0f);
        return (static_cast<uint32_t>(life * 255.0f) << 24) | 0x00FFFFFFu;
    }
    const float t = 2.0f * particle.life / particle.initialLife;
    if (t > 1.0f)
        return Mix(particle.colorStart, t - 1.0f, particle.colorMiddle, 2.0f - t);
    return Mix(particle.colorMiddle, t, particle.colorEnd, 1.0f - t);
}

cParticleSystem::cParticleSystem(int32_t poolSize) : cParticlePool(poolSize) {}

void cParticleSystem::Update(float dt)
{
    RunUpdate(dt, [this](Particle& p, float step) {
        if (p.life <= 0.0f)
        {
            p.size = 0.0f;
        }
        else
        {
            p.velocity = p.velocity + p.acceleration * step;
            p.position = p.position + p.velocity * step;
            p.size = std::max(p.size + p.sizeSpeed * step, 0.0f);
            p.angle += p.spin * step;
        }
        BuildQuad(p);
    });
}

void cParticleSystem::WriteSquare(const Particle& p, const vec3& x, const vec3& y, uint32_t color,
                                  float u0, float v0, float u1, float v1)
{
    const float s = p.size;
    WriteQuad(p.position - (x + y) * s, p.position + (x - y) * s, p.position + (y - x) * s,
              p.position + (x + y) * s, color, u0, v0, u1, v1);
}

void cParticleSystem::BuildQuad(const Particle& p)
{
    const uint32_t color = GetParticleColor(p);
    // A particle that does not spin keeps the axes whatever its angle.
    if (p.spin == 0.0f)
    {
        WriteSquare(p, m_axisX, m_axisY, color, 0.0f, 0.0f, 1.0f, 1.0f);
        return;
    }
    const float c = std::cos(p.angle);
    const float s = std::sin(p.angle);
    const vec3 x = m_axisX * c + m_axisY * s;
    const vec3 y = m_axisY * c - m_axisX * s;
    WriteSquare(p, x, y, color, 0.0f, 0.0f, 1.0f, 1.0f);
}
