#pragma once
// The generated pictures as the tests look at them: one frame drawn from the catalogue, and the
// measures of colour a player's eye goes by.
#include <string>

#include "tools/datagen/ArtItem.h"

namespace datagen {

// The catalogue's item of that name; fails the test and answers an empty item when there is none.
const ArtItem& CatalogueItem(const std::string& name);
// One frame of the picture (frames run left to right, rows top down); the whole picture when it
// is not cut into frames.
Canvas Drawn(const std::string& name, int frame = 0);

double Luminance(Color c);
double Contrast(Color a, Color b);
// The sum of the channels' differences, 0 to 765.
int ColourDistance(Color a, Color b);

}  // namespace datagen
