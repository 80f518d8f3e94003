#pragma once
// The sun rays the menu, map and achievements screens start, and the emptying of the
// application's weather particles when they are left.

// One ray every 1.25 s from beyond the top-left corner.
void AddSceneShine();
// Rain, snow, star bursts and sun rays.
void ClearWeatherParticles();
