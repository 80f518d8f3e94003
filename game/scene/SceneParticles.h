#pragma once
// What the screens need of the application's weather particles (rain, snow, stars, shine).
// By default it reaches the application's particle manager; without an application the
// screens draw and step no particles.

#include "engine/base/MathTypes.h"

class cSceneParticles
{
public:
    virtual ~cSceneParticles() = default;
    // Rain, snow, stars and shine, in this order.
    virtual void Update(float dt) = 0;
    virtual void Clear() = 0;
    // The particles of one object layer, oriented by the view matrix.
    virtual void DrawLayer(const mat4& view, int layer) = 0;
    // The star bursts over the GUI, in virtual-screen units.
    virtual void DrawStars() = 0;
};

extern cSceneParticles* g_sceneParticles;
