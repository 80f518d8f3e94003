#pragma once
// A pool of particles fed by emitters, drawn as square billboards turned by their angle; the
// snow, the star bursts and the scene objects' effects use it as it is, rain and atlas
// effects replace the quad.

#include "game/framework/ParticlePool.h"

#include <algorithm>

class cParticleSystem : public cParticlePool<Particle, cParticleEmitter>
{
public:
    explicit cParticleSystem(int32_t poolSize);

    virtual void Update(float dt);

protected:
    // Ages and moves every live particle and writes its quad with build(particle, vertices);
    // the kinds differ only in the quad.
    template <class Build>
    void UpdateWith(float dt, Build&& build)
    {
        RunUpdate(dt, [&build](Particle& p, float step, cBatchVertex* out) {
            if (p.life <= 0.0f)
            {
                p.size = 0.0f;
            }
            else
            {
                p.velocity = p.velocity + p.acceleration * step;
                p.position = p.position + p.velocity * step;
                p.size = std::max(p.size + p.sizeSpeed * step, 0.0f);
                p.angle += p.spin * step;
            }
            build(p, out);
        });
    }
};

// Each byte of a and b weighted; the weights are at least 0 and add up to 1.
inline uint32_t MixParticleColors(uint32_t a, float wa, uint32_t b, float wb)
{
    uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const float mixed = static_cast<float>(static_cast<int32_t>((a >> shift) & 0xFF)) * wa +
                            static_cast<float>(static_cast<int32_t>((b >> shift) & 0xFF)) * wb;
        color |= static_cast<uint32_t>(static_cast<int32_t>(mixed)) << shift;
    }
    return color;
}

// The one colour of a square particle: white faded by the remaining life, or the gradient
// start -> middle -> end over the life.
inline uint32_t GetParticleColor(const Particle& particle)
{
    if (particle.fadeByLife)
    {
        const float life = std::min(std::max(particle.life, 0.0f), 1.0f);
        return (static_cast<uint32_t>(static_cast<int32_t>(life * 255.0f)) << 24) | 0x00FFFFFFu;
    }
    // Selected rather than branched on: particles of every age lie side by side in a pool.
    // A particle dying in this update overshoots its life; it is drawn with no size anyway.
    const float t = std::max(2.0f * particle.life / particle.initialLife, 0.0f);
    const bool young = t > 1.0f;
    const uint32_t a = young ? particle.colorStart : particle.colorMiddle;
    const uint32_t b = young ? particle.colorMiddle : particle.colorEnd;
    const float wa = young ? t - 1.0f : t;
    const float wb = young ? 2.0f - t : 1.0f - t;
    return MixParticleColors(a, wa, b, wb);
}

// The square of side 2 x size around the particle along the axes x and y.
inline void WriteParticleSquare(cBatchVertex* v, const Particle& p, const vec3& x, const vec3& y,
                                uint32_t color, float u0, float v0, float u1, float v1)
{
    const vec3 diagonal = (x + y) * p.size;
    const vec3 across = (x - y) * p.size;
    WriteParticleQuad(v, p.position - diagonal, p.position + across, p.position - across,
                      p.position + diagonal, color, u0, v0, u1, v1);
}
