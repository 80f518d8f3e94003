#pragma once
// The level's counts of standing barriers that the achievements read; each barrier kind names
// the count it belongs to.

enum eBarrierCounter
{
    BARRIER_COUNT_NONE = -1,
    BARRIER_COUNT_TREES = 0,
    BARRIER_COUNT_STONES = 1,
    BARRIER_COUNT_STONE_BRIDGES = 2,
};
