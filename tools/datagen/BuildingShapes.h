#pragma once
// The standing buildings of a level, one silhouette and colour scheme per kind, so that a player
// tells them apart without a sign (the slot buttons sit over the front).
#include <string>

#include "tools/datagen/Canvas.h"

#include "game/scene/WorldKinds.h"

namespace datagen {

// A kind's frame: the walls cover its footprint and the roof rises above; its drawing point,
// the kind's position, lies this high above the frame's bottom edge.
int BuildingFrameW(const cWorldKind& kind);
int BuildingFrameH(const cWorldKind& kind);
float BuildingAnchorY(const cWorldKind& kind);

// How far below its track the train is kept clear of: its wheels stand on the rails.
constexpr float kTrainHalfHeight = 24;

// A police and a fire station carry a white sign board with the pictogram of the unit they send
// out, drawn within this half side round the board's middle.
constexpr float kServiceSignHalf = 13.5f;

// Draws the kind ("house", "burger", ...) standing on the frame's bottom edge; level 0..2 adds
// floors and trim, phase sways flags and turns wheels. Throws std::invalid_argument for a kind
// without a shape, so that the data set is not built with a blank picture.
void StandingBuilding(Canvas& c, const std::string& kind, int level, float phase);

}  // namespace datagen
