#include "game/framework/RainParticleSystem.h"

#include <cmath>

void cRainParticleSystem::BuildQuad(const Particle& p)
{
    if (p.angle != m_lastAngle)
    {
        m_lastAngle = p.angle;
        m_cos = std::cos(p.angle);
        m_sin = std::sin(p.angle);
    }
    const vec3 direction = m_axisX * m_cos + m_axisY * m_sin;
    const vec3 side = m_axisX * m_sin - m_axisY * m_cos;
    const float w = p.size;
    float length = p.size * p.stretch;
    if (p.life <= 1.0f)
        length *= p.life;
    const vec3 tip = p.position + direction * length;
    WriteQuad(p.position + side * w, tip + side * w, p.position - side * w, tip - side * w,
              0xFFFFFFFFu, 0.0f, 0.0f, 1.0f, 1.0f);
}
