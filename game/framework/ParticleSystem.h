#pragma once
// A pool of particles fed by emitters, drawn as square billboards turned by their angle; the
// snow, the star bursts and the scene objects' effects use it as it is, rain and atlas
// effects replace the quad.

#include "game/framework/ParticlePool.h"

class cParticleSystem : public cParticlePool<Particle, cParticleEmitter>
{
public:
    explicit cParticleSystem(int32_t poolSize);

    void Update(float dt);

protected:
    virtual void BuildQuad(const Particle& particle);
    // Six vertices of an unturned square with texture coordinates (u0, v0) to (u1, v1).
    void WriteSquare(const Particle& particle, const vec3& axisX, const vec3& axisY,
                     uint32_t color, float u0, float v0, float u1, float v1);
};

// The one colour of a square particle: white faded by the remaining life, or the gradient
// start -> middle -> end over the life.
uint32_t GetParticleColor(const Particle& particle);
