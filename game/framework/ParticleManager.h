#pragma once
// The program's weather set, owned by the application: rain, snow, star bursts and sun rays.
// Screens update it every frame and draw it with their top layer; the star bursts are drawn
// over the GUI in virtual screen coordinates.

#include "game/framework/RainParticleSystem.h"
#include "game/framework/ShineParticleSystem.h"

class cParticleManager
{
public:
    cParticleManager();

    // Binds the batch and looks the four textures up; after loading has registered them.
    void Init(cBatch* batch);

    cEmitterHandle AddRain(const vec2& centre, float spread);
    cEmitterHandle AddSnow(const vec2& centre, float spread);
    // One ray every 1 / rate seconds (none for a rate of 0).
    cEmitterHandle AddShine(const vec2& position, float size, float rate, float lifeMin,
                            float lifeMax);
    // A one-shot burst of count stars fading from colour to black.
    void AddStars(int32_t count, const vec2& position, float spread, uint32_t color);

    // Layer 9: rain and snow as they are, then the sun rays additively in screen space;
    // layer -1: the stars. The systems drawn take their axes from the matrix.
    void DrawLayer(const mat4& matrix, int32_t layer);
    // Rain, snow, stars and shine, in that order.
    void Update(float dt);
    void Clear();

    cBatch* GetBatch() const { return m_batch; }
    cRainParticleSystem& GetRain() { return m_rain; }
    cParticleSystem& GetSnow() { return m_snow; }
    cParticleSystem& GetStars() { return m_stars; }
    cShineParticleSystem& GetShine() { return m_shine; }

private:
    cBatch* m_batch = nullptr;
    // Destroyed in the reverse order of this list.
    cRainParticleSystem m_rain;
    cParticleSystem m_snow;
    cParticleSystem m_stars;
    cShineParticleSystem m_shine;
};
