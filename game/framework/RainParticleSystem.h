#pragma once
// The rain: particles drawn as streaks along their angle, shortening in their last second.

#include "game/framework/ParticleSystem.h"

class cRainParticleSystem : public cParticleSystem
{
public:
    cRainParticleSystem() : cParticleSystem(550) {}

    void Update(float dt) override;
};
