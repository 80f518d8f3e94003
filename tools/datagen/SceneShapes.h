#pragma once
// Shapes shared by the scenes' art: trees, islands, clouds, boats and the small random source
// that varies them. Canvas coordinates: pixels, y down.
#include <cstdint>

#include "tools/datagen/Canvas.h"

namespace datagen {

// A fixed sequence per seed, so every build draws the same pictures.
class Dice {
 public:
  explicit Dice(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
  float Next();  // [0, 1)
  float Range(float a, float b) { return a + (b - a) * Next(); }

 private:
  uint32_t m_state;
};

enum TreeKind { TREE_PALM, TREE_BROADLEAF, TREE_PINE, TREE_SNOWY_PINE, TREE_CACTUS, TREE_BUSH, TREE_ROCK, TREE_DEAD };

// A tree standing on (cx, baseY), about height tall, varied by the seed.
void Tree(Canvas& c, TreeKind kind, float cx, float baseY, float height, uint32_t seed);

// An island seen from above: shallow water, beach and ground in the given colours.
void Island(Canvas& c, float cx, float cy, float rx, float ry, Color ground, uint32_t seed);

// A soft cloud of overlapping puffs filling about the rectangle.
void Cloud(Canvas& c, float x, float y, float w, float h, uint8_t alpha, uint32_t seed);
// The same cloud on a picture that scrolls sideways: what passes one side edge comes in at the
// other, so no puff ends at the edge.
void WrappedCloud(Canvas& c, float x, float y, float w, float h, uint8_t alpha, uint32_t seed);

// A small ship from the side: hull, cabin or sail.
void Ship(Canvas& c, float cx, float waterY, float length, bool sail);

}  // namespace datagen
