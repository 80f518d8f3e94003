#pragma once
// How fast a level was won, and the score that follows from it.

enum eTimeRating
{
    RATING_NO_LIMIT = 1,
    RATING_BRONZE = 2,  // after the limit
    RATING_SILVER = 3,  // within the limit
    RATING_GOLD = 4,    // within two thirds of the limit
};

// Gold ends at this share of the time limit: the rating, the level's warning and the time
// bar's mark all stop there. Header only, so that the art generator draws the same mark.
constexpr float kGoldShareOfLimit = 0.6666667f;

// A limit of 0 or less means the level has none.
eTimeRating RateTime(float clock, float limit);
// Ten points per unit of income, and a bonus for silver and gold.
int ScoreFor(int totalIncome, eTimeRating rating);
