#pragma once
// The standing buildings of a level, one silhouette and colour scheme per kind, so that a player
// tells them apart without a sign (the slot buttons sit over the front).
#include <string>

#include "tools/datagen/Canvas.h"

namespace datagen {

// Draws the kind ("house", "burger", ...) standing on the frame's bottom edge; level 0..2 adds
// floors and trim, phase sways flags and turns wheels.
void StandingBuilding(Canvas& c, const std::string& kind, int level, float phase);

}  // namespace datagen
