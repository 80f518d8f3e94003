#pragma once
// The ground picture of a played level, drawn from its cells: 1024 x 768 in four pieces of
// 512 x 384 named "<level>_0".."<level>_3" (bottom left, top left, bottom right, top right).

#include "tools/levelgen/LevelSource.h"

#include <string>

// False with the file that could not be written.
bool WriteGroundPictures(const cLevelSource& source, const std::string& folder, std::string& error);
