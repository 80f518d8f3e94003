#pragma once
// The ground picture of a played level, drawn from its cells: 1024 x 768 in four pieces named
// "<level>_0".."<level>_3" (bottom left, top left, bottom right, top right). Textures are
// powers of two, so the pieces are 512 x 512 and the top ones reach above the world, where
// their rows repeat the world's top row.

#include "tools/levelgen/LevelSource.h"

#include "tools/datagen/Canvas.h"

#include <string>

// The whole picture, 1024 x 768, top row first: the cells' grounds and a train's railway.
datagen::Canvas DrawGroundPicture(const cLevelSource& source);

// False with the file that could not be written.
bool WriteGroundPictures(const cLevelSource& source, const std::string& folder, std::string& error);
