#pragma once
// The editor's water and lava generators: decor tiles laid over the whole world.

#include <string>

class cBaseWidget;

// Tiles the world with "anim=" + sprite decors on layer 0 from the origin, both ends of each
// axis included, at the first frame's whole size and offset; with lava each tile also gets
// "offset=effect_lava_add;0.02;0.02" on layer 1. Added to what is there. Answers the number
// of tiles; none for a sprite without sizes, a frame smaller than one unit or a negative
// world width.
int GenerateDecorTiles(cBaseWidget& screen, const std::string& sprite, bool lava);
