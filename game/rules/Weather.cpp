/*
 * Applies a weather by name: WeatherTint gives the tint, white for snow, and the same name then
 * picks an emitter, skipped without a particle manager.
 */
#include "game/rules/Weather.h"

#include "engine/audio/Sound.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"
#include "game/scene/BaseWidget.h"

#include <algorithm>

uint32_t WeatherTint(const std::string& name)
{
    if (name == "rain")
        return 0xFFC8C8C8;
    if (name == "shine")
        return 0xFFFFFFDC;
    if (name == "night")
        return 0xFF6060C0;
    return 0xFFFFFFFF;
}

void SetLevelWeather(cBaseWidget& level, const std::string& name, vgk::cSound*& ambienceLoop)
{
    level.SetTint(WeatherTint(name));
    cParticleManager* particles = g_middle ? g_middle->GetParticleManager() : nullptr;
    const vec2 size = level.GetWorldSize();
    const vec2 centre{size.x / 2.0f, size.y / 2.0f};
    // Half the longer side: a world of 2048 by 768 gets 1024.
    const float spread = std::max(size.x, size.y) / 2.0f;
    if (name == "snow")
    {
        if (particles)
            particles->AddSnow(centre, spread);
    }
    else if (name == "rain")
    {
        // The loop is started outside this check, so rain is heard even without particles.
        if (particles)
            particles->AddRain(centre, spread);
        if (!ambienceLoop)
            ambienceLoop = PlaySoundLoop("ambi_rain");
    }
    else if (name == "shine" && particles)
        particles->AddShine(vec2{0.0f, 768.0f}, 768.0f, 0.8f, 5.0f, 8.0f);
}
