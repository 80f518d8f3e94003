/*
 * Configures and runs four particle systems: rain, snow, stars and shine. Each Add method builds
 * an emitter, sets its ranges and hands it to its system, which owns it from then on; callers hold
 * at most a handle. Update then lets the emitters fill the pools and writes the quads that
 * DrawLayer draws, so a new emitter shows nothing before an update. Init has to run before
 * drawing, as it gives the systems their batch and textures.
 */
#include "game/framework/ParticleManager.h"

#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"

namespace
{
float IntervalOf(float perSecond)
{
    // An interval of 0 means no emission: the scheduler leaves such an emitter with nothing due.
    return perSecond != 0.0f ? 1.0f / perSecond : 0.0f;
}

// An emitter of that many particles a second at the position, each living lifeMin to lifeMax
// seconds; full, so that it emits at once.
template <class Emitter>
Emitter* NewEmitter(const vec2& position, float perSecond, float lifeMin, float lifeMax)
{
    auto* emitter = new Emitter();
    emitter->interval = IntervalOf(perSecond);
    // At 2 particles a second the interval is 0.5; a first update of 0.1 s gives 0.6 / 0.5, so one
    // particle is due at once and 0.1 s is carried over.
    emitter->accumulator = emitter->interval;
    emitter->position = {position.x, position.y, 0.0f};
    emitter->lifeMin = lifeMin;
    emitter->lifeMax = lifeMax;
    return emitter;
}

// Rain and snow: 300 drops or flakes a second over the spread, each falling for 1.5 to 2 s.
cParticleEmitter* NewWeatherEmitter(const vec2& centre, float spread)
{
    cParticleEmitter* emitter = NewEmitter<cParticleEmitter>(centre, 300.0f, 1.5f, 2.0f);
    emitter->spread = spread;
    return emitter;
}
}  // namespace

// One snow emitter makes 300 flakes a second living 1.75 s on average, about 525 at a time, which
// fits in 550 slots. When a pool is full, a steady emitter's unplaced particles are dropped,
// because due is computed afresh in the next update.
cParticleManager::cParticleManager() : m_snow(550), m_stars(1000) {}

void cParticleManager::Init(cBatch* batch)
{
    m_batch = batch;
    m_rain.SetBatch(batch);
    m_snow.SetBatch(batch);
    m_stars.SetBatch(batch);
    m_shine.SetBatch(batch);
    m_rain.SetTexture("part_rain");
    m_snow.SetTexture("part_snow");
    m_stars.SetTexture("part_star");
    m_shine.SetTexture("part_shine");
}

cEmitterHandle cParticleManager::AddRain(const vec2& centre, float spread)
{
    cParticleEmitter* emitter = NewWeatherEmitter(centre, spread);
    emitter->sizeMin = 0.7f;
    emitter->sizeMax = 0.7f;
    emitter->stretch = 60.0f;
    // Min and max are just the two ends of an interpolation, so min may be the larger number: a
    // fraction of 0.5 gives x = -105 and y = -330.
    emitter->velocityMin = {-100.0f, -300.0f, 0.0f};
    emitter->velocityMax = {-110.0f, -360.0f, 0.0f};
    // atan2(-300, -100): the drops fall along their streaks.
    emitter->angleMin = -1.8925469f;
    emitter->angleMax = -1.8925469f;
    m_rain.AddEmitter(emitter);
    return emitter->GetHandle();
}

cEmitterHandle cParticleManager::AddSnow(const vec2& centre, float spread)
{
    cParticleEmitter* emitter = NewWeatherEmitter(centre, spread);
    emitter->sizeMin = 3.0f;
    emitter->sizeMax = 4.0f;
    emitter->velocityMin = {-50.0f, -80.0f, 0.0f};
    emitter->velocityMax = {50.0f, -50.0f, 0.0f};
    emitter->angleMin = 0.0f;
    emitter->angleMax = 6.2831855f;
    emitter->spinMin = -1.0f;
    emitter->spinMax = 1.0f;
    // Alpha follows the seconds left, capped at 1, so a flake stays opaque until its last second;
    // with 0.5 s left alpha is 127.
    emitter->fadeByLife = 1;
    m_snow.AddEmitter(emitter);
    return emitter->GetHandle();
}

cEmitterHandle cParticleManager::AddShine(const vec2& position, float size, float rate,
                                          float lifeMin, float lifeMax)
{
    cShineEmitter* emitter = NewEmitter<cShineEmitter>(position, rate, lifeMin, lifeMax);
    emitter->size = size;
    emitter->halfWidth = 32.0f;
    emitter->widening = 8.0f;
    // From straight down to straight right.
    emitter->angleMin = 4.712389f;
    emitter->angleMax = 6.2831855f;
    emitter->spinMin = -0.0158666f;
    emitter->spinMax = 0.0158666f;
    // Once finished, the emitter makes no more rays but stays in the list, and its handle stays
    // valid, until its KeptCount is 0.
    emitter->flags = EMIT_KEEP_UNTIL_EMPTY;
    m_shine.AddEmitter(emitter);
    return emitter->GetHandle();
}

void cParticleManager::AddStars(int32_t count, const vec2& position, float spread, uint32_t color)
{
    // The count goes in as a rate, and the burst flag makes the scheduler turn 1 / interval back
    // into a number of particles due together.
    cParticleEmitter* emitter = NewEmitter<cParticleEmitter>(position, static_cast<float>(count), 2.0f, 4.0f);
    emitter->flags = EMIT_BURST;
    emitter->spread = spread;
    emitter->sizeMin = 2.0f;
    emitter->sizeMax = 8.0f;
    // The smallest star with the longest life, size 2 for 4 s, shrinks by 0.5 x 4 = 2 and so
    // reaches 0 just as it dies.
    emitter->sizeSpeed = -0.5f;
    emitter->velocityMin = {-20.0f, -20.0f, -20.0f};
    emitter->velocityMax = {20.0f, 20.0f, 20.0f};
    emitter->acceleration = {0.0f, -15.0f, 0.0f};
    // With fadeByLife left at its default of 1 the three colours would be ignored and the stars
    // drawn white. Equal start and middle colours hold the colour for the first half of the life.
    emitter->fadeByLife = 0;
    emitter->colorStart = color;
    emitter->colorMiddle = color;
    emitter->colorEnd = 0xFF000000u;
    m_stars.AddEmitter(emitter);
}

void cParticleManager::DrawLayer(const mat4& matrix, int32_t layer)
{
    if (layer == 9)
    {
        m_rain.TakeAxes(matrix);
        m_rain.DrawVertices();
        m_snow.TakeAxes(matrix);
        m_snow.DrawVertices();
        if (g_render)
            g_render->SetTransform(mat4(), TRANSFORM_WORLD);
        SetBlendMode(2, 0.0f);
        m_shine.TakeAxes(matrix);
        m_shine.DrawVertices();
        // Restores the matrix passed in, not the transform found on entry, so callers should pass
        // the world transform in force.
        if (g_render)
            g_render->SetTransform(matrix, TRANSFORM_WORLD);
    }
    else if (layer == -1)
    {
        m_stars.TakeAxes(matrix);
        m_stars.DrawVertices();
    }
}

void cParticleManager::Update(float dt)
{
    // Rain, snow and stars draw from the same generator, so another order would change the random
    // values each of them gets.
    m_rain.Update(dt);
    m_snow.Update(dt);
    m_stars.Update(dt);
    m_shine.Update(dt);
}

void cParticleManager::Clear()
{
    // Handles given out earlier find nothing from here on.
    m_rain.Clear();
    m_snow.Clear();
    m_stars.Clear();
    m_shine.Clear();
}
