#pragma once
// The named particle effects that scene objects carry: one row per preset, applied to a
// fresh emitter of the system the row names.

#include "engine/base/MathTypes.h"

#include <cstdint>
#include <string>

struct cParticleEmitter;

struct cParticlePreset
{
    const char* name;
    // Compared with the text before "=", so the text may carry a parameter; else the whole
    // text must be the name.
    bool takesParameter;
    // The parameter, when not empty, is the spread.
    bool parameterIsSpread;
    // 0 for a generic system; else the frame grid of an atlas system.
    int32_t atlasColumns;
    int32_t atlasRows;
    int32_t poolSize;
    const char* texture;
    float interval;
    float spread;
    float lifeMin, lifeMax;
    float sizeMin, sizeMax;
    float sizeSpeed;
    vec3 velocityMin, velocityMax;
    vec3 acceleration;
    uint8_t fadeByLife;
    uint32_t colorStart, colorMiddle, colorEnd;
    float angleMin, angleMax;
    float spinMin, spinMax;

    // The row's values on the emitter, its accumulator full so that it emits at once.
    void Apply(cParticleEmitter& emitter) const;
};

// The row for a text and its part before "=", or null for a text no preset takes.
const cParticlePreset* FindParticlePreset(const std::string& text, const std::string& name);
