#pragma once
// Particles and the emitters that make them. Both emitter kinds draw from generators of their
// own, not from the game's random sequence, so effects never disturb the game's draws.

#include "engine/base/MathTypes.h"

#include <cstdint>

enum eEmitterFlags
{
    EMIT_FINISHED = 1,
    EMIT_KEEP_UNTIL_EMPTY = 2,
    EMIT_BURST = 4,
};

// Names an emitter without owning it: its system answers null for it once the emitter has
// been deleted (finished, or the system cleared), so a holder never reaches a freed emitter.
struct cEmitterHandle
{
    uint32_t serial = 0;
    bool IsNull() const { return serial == 0; }
};

// One step of an emitter generator: a fraction in [0, 1) from the low 15 bits.
inline float NextParticleFraction(uint32_t& state)
{
    state = state * 69069u + 1u;
    return static_cast<float>(state & 0x7FFF) / 32768.0f;
}
inline float NextParticleValue(uint32_t& state, float from, float to)
{
    return from + NextParticleFraction(state) * (to - from);
}

// The scheduling part shared by both emitter kinds.
struct cEmitterBase
{
    cEmitterBase();

    float accumulator = 0.0f;
    int32_t flags = 0;
    int32_t due = 0;
    float interval = 0.0f;
    vec3 position;
    uint32_t serial = 0;

    cEmitterHandle GetHandle() const { return {serial}; }
};

struct Particle
{
    float life = 0.0f;
    vec3 position;
    float initialLife = 0.0f;
    float size = 0.0f;
    float stretch = 0.0f;
    float sizeSpeed = 0.0f;
    vec3 velocity;
    vec3 acceleration;
    uint8_t fadeByLife = 0;
    uint32_t colorStart = 0;
    uint32_t colorMiddle = 0;
    uint32_t colorEnd = 0;
    float angle = 0.0f;
    float spin = 0.0f;
};

struct cParticleEmitter : cEmitterBase
{
    int32_t emitted = 0;
    float spread = 0.0f;
    float lifeMin = 1.0f;
    float lifeMax = 2.0f;
    float sizeMin = 1.0f;
    float sizeMax = 1.0f;
    float stretch = 1.0f;
    float sizeSpeed = 0.0f;
    vec3 velocityMin;
    vec3 velocityMax;
    vec3 acceleration;
    uint8_t fadeByLife = 1;
    uint32_t colorStart = 0xFFFFFFFF;
    uint32_t colorMiddle = 0xFFFFFFFF;
    uint32_t colorEnd = 0xFFFFFFFF;
    float angleMin = 0.0f;
    float angleMax = 0.0f;
    float spinMin = 0.0f;
    float spinMax = 0.0f;

    // What keeps a finished emitter with EMIT_KEEP_UNTIL_EMPTY: this kind never counts down.
    int32_t KeptCount() const { return emitted; }
    void Spawn(Particle& particle);

    // The generator of every cParticleEmitter; 0 before the program's first draw.
    static uint32_t s_randomState;
};
