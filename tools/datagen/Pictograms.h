#pragma once
// Small pictures that say what a goal or a medal is about without a word: a ship, a helmet, a
// person, a helicopter, a rock, a masked raider, a house, a boat and the rest.
#include <string>
#include <vector>

#include "game/scene/WorldKinds.h"
#include "tools/datagen/Canvas.h"

namespace datagen {

// Every subject Pictogram draws: its own ("ship", "helmet", ...) and the building kinds that
// have one, by their row's name ("house", "police").
const std::vector<std::string>& PictogramSubjects();

// Whether the building kind has a pictogram, drawn in its row's colours.
bool HasKindPictogram(const cWorldKind& kind);

// Draws the subject ("ship", "helmet", ...) centred on (cx, cy) within a square of half the
// side half. Throws std::invalid_argument for a subject it does not know.
void Pictogram(Canvas& c, const std::string& subject, float cx, float cy, float half);

// A disc with a rim of the colour and the subject on it: the look of goal icons and medals.
// Fast puts a fast-forward mark under the subject, as on the bonuses that speed something up.
void PictogramDisc(Canvas& c, uint32_t rim, const std::string& subject, bool fast = false);

}  // namespace datagen
