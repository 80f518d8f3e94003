#pragma once
// How fast a level was won, and the score that follows from it.

#include "game/framework/GoldTime.h"

enum eTimeRating
{
    RATING_NO_LIMIT = 1,
    RATING_BRONZE = 2,  // after the limit
    RATING_SILVER = 3,  // within the limit
    RATING_GOLD = 4,    // within two thirds of the limit
};

// A limit of 0 or less means the level has none.
eTimeRating RateTime(float clock, float limit);
// Ten points per unit of income, and a bonus for silver and gold.
int ScoreFor(int totalIncome, eTimeRating rating);
