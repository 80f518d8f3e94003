/*
 * Starts the sun rays and empties the weather particles through the application's particle
 * manager; both do nothing without an application or a manager.
 */
#include "game/scene/WeatherParticles.h"

#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"

void AddSceneShine()
{
    if (cParticleManager* particles = g_middle ? g_middle->GetParticleManager() : nullptr)
        particles->AddShine(vec2{-30.0f, 798.0f}, 768.0f, 0.8f, 5.0f, 8.0f);
}

void ClearWeatherParticles()
{
    if (cParticleManager* particles = g_middle ? g_middle->GetParticleManager() : nullptr)
        particles->Clear();
}
