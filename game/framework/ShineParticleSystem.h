#pragma once
// Sun rays: long strips from a point that fade in, turn slowly, widen and fade out, drawn
// additively so that their grey level is their brightness.

#include "game/framework/ParticlePool.h"

struct cShineEmitter;

struct ShineParticle
{
    float life = 0.0f;
    vec3 position;
    cShineEmitter* emitter = nullptr;
    float initialLife = 0.0f;
    float angle = 0.0f;
    float spin = 0.0f;
    float length = 0.0f;
    float halfWidth = 0.0f;
    float widening = 0.0f;
    float stripU = 0.0f;
    float stripV = 0.0f;
    float stripWidth = 0.0f;
    float stripHeight = 0.0f;
};

struct cShineEmitter : cEmitterBase
{
    cShineEmitter() { flags = EMIT_KEEP_UNTIL_EMPTY; }

    int32_t live = 0;
    float size = 100.0f;
    float halfWidth = 10.0f;
    float widening = 5.0f;
    float angleMin = 0.0f;
    float angleMax = 6.2831855f;
    float spinMin = 0.0f;
    float spinMax = 0.0f;
    float lifeMin = 1.0f;
    float lifeMax = 2.0f;

    // A finished emitter stays while its rays live, as they follow its position.
    int32_t KeptCount() const { return live; }
    void Spawn(ShineParticle& ray);

    // The generator of every cShineEmitter; 0 before the program's first draw.
    static uint32_t s_randomState;
};

class cShineParticleSystem : public cParticlePool<ShineParticle, cShineEmitter>
{
public:
    cShineParticleSystem() : cParticlePool(30) {}

    void Update(float dt);
};
