/*
 * Rounds a level time up to whole seconds; zero and negative times give 0.
 */
#include "game/framework/ClockText.h"

#include <cmath>

int ShownSeconds(float seconds)
{
    return seconds > 0.0f ? static_cast<int>(std::ceil(seconds)) : 0;
}
