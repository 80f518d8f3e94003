#pragma once
#include <string>

#include "tools/datagen/Canvas.h"

namespace datagen {

// Writes the canvas as an 8-bit RGBA PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const Canvas& canvas);

}  // namespace datagen
