/*
 * Numbers emitters and fills free particle slots for them. The serial set in the base constructor
 * is what handles are matched against, and Spawn takes its random values from one generator shared
 * by all cParticleEmitter objects. Spawn also lowers due, which the pool's update checks after the
 * call to see whether the emitter still has particles to place.
 */
#include "game/framework/ParticleEmitter.h"

uint32_t cParticleEmitter::s_randomState = 0;

namespace
{
// 0 never names an emitter, so a default handle finds nothing.
uint32_t g_nextEmitterSerial = 0;
}

cEmitterBase::cEmitterBase()
{
    // After 0xFFFFFFFF the counter wraps to 0, the null handle's value, so it steps on to 1.
    if (++g_nextEmitterSerial == 0)
        ++g_nextEmitterSerial;
    serial = g_nextEmitterSerial;
}

void cParticleEmitter::Spawn(Particle& particle)
{
    uint32_t& state = s_randomState;
    particle.life = NextParticleValue(state, lifeMin, lifeMax);
    particle.initialLife = particle.life;
    particle.size = NextParticleValue(state, sizeMin, sizeMax);
    particle.stretch = stretch;
    particle.sizeSpeed = sizeSpeed;
    // Without spread no fractions are drawn here, so the shared sequence moves two steps less.
    if (spread == 0.0f)
    {
        particle.position = position;
    }
    else
    {
        // y is drawn before x.
        const float dy = (2.0f * NextParticleFraction(state) - 1.0f) * spread;
        const float dx = (2.0f * NextParticleFraction(state) - 1.0f) * spread;
        particle.position = {position.x + dx, position.y + dy, position.z};
    }
    particle.velocity.z = NextParticleValue(state, velocityMin.z, velocityMax.z);
    particle.velocity.y = NextParticleValue(state, velocityMin.y, velocityMax.y);
    particle.velocity.x = NextParticleValue(state, velocityMin.x, velocityMax.x);
    particle.acceleration = acceleration;
    particle.fadeByLife = fadeByLife;
    particle.colorStart = colorStart;
    particle.colorMiddle = colorMiddle;
    particle.colorEnd = colorEnd;
    particle.angle = NextParticleValue(state, angleMin, angleMax);
    particle.spin = NextParticleValue(state, spinMin, spinMax);
    --due;
    ++emitted;
    // When the pool fills up first, due stays above 0 and the burst goes on in the next update.
    if ((flags & EMIT_BURST) && due <= 0)
        flags |= EMIT_FINISHED;
}
