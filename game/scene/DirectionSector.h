#pragma once
// Which of count equal sectors a direction falls in: sector 0 is centred on +x and the
// sectors run counter-clockwise (with four: 0 right, 1 up, 2 left, 3 down).

#include "engine/base/MathTypes.h"

#include <cstdint>

int32_t GetDirectionSector(const vec2& direction, int32_t count);
