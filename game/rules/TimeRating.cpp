/*
 * Rates the winning time against the level's limit and turns the rating into a bonus on the income
 * score.
 */
#include "game/rules/TimeRating.h"

eTimeRating RateTime(float clock, float limit)
{
    // Must come first, as the division below needs a positive limit.
    if (limit <= 0.0f)
        return RATING_NO_LIMIT;
    if (clock / limit <= kGoldShareOfLimit)
        return RATING_GOLD;
    return limit >= clock ? RATING_SILVER : RATING_BRONZE;
}

int ScoreFor(int totalIncome, eTimeRating rating)
{
    // An income of 250 with silver gives 2500 + 1000 = 3500.
    int score = totalIncome * 10;
    if (rating == RATING_SILVER)
        score += 1000;
    else if (rating == RATING_GOLD)
        score += 10000;
    return score;
}
