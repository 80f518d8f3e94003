#pragma once
// Draws from the application's one random sequence as the scene uses them: the raw 15-bit
// value, or that value / 32768.

#include "game/framework/Middle.h"

inline int RandomRaw()
{
    return g_middle ? g_middle->Random(0, 0x7FFF) : 0;
}

inline float RandomFraction()
{
    return static_cast<float>(RandomRaw()) / 32768.0f;
}
