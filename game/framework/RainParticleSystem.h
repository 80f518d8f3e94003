#pragma once
// The rain: particles drawn as streaks along their angle, shortening in their last second.

#include "game/framework/ParticleSystem.h"

class cRainParticleSystem : public cParticleSystem
{
public:
    cRainParticleSystem() : cParticleSystem(550) {}

protected:
    void BuildQuad(const Particle& particle) override;

private:
    // Every rain emitter gives all its drops one angle: the turn is worked out once for it.
    float m_lastAngle = 0.0f;
    float m_cos = 1.0f;
    float m_sin = 0.0f;
};
