#pragma once
// A worker's job sound comes in takes: the plain name, then the name with 1, 2 and on. Header
// only: the sound generator writes as many as the game plays.

constexpr int kJobSoundTakes = 6;
// An earning's coins come in three, played in turn: "res_income", "res_income1", "res_income2".
constexpr int kIncomeSoundTakes = 3;

// The take of a worker's next knock: never the one before, drawn from the count of its knocks
// so that a long run of one job repeats no short cycle. Not from the game's random sequence,
// which the rules draw from.
inline int NextJobSoundTake(int previous, unsigned knocks)
{
    unsigned mixed = knocks;
    mixed = (mixed ^ (mixed >> 16)) * 0x7feb352du;
    mixed = (mixed ^ (mixed >> 15)) * 0x846ca68bu;
    mixed ^= mixed >> 16;
    return (previous + 1 + static_cast<int>(mixed % (kJobSoundTakes - 1))) % kJobSoundTakes;
}
