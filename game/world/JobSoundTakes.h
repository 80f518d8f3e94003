#pragma once
// A worker's job sound comes in takes that the worker plays in turn: the plain name, then
// the name with 1 and 2. Header only: the sound generator writes as many as the game plays.

constexpr int kJobSoundTakes = 3;
// An earning's coins likewise: "res_income", then "res_income1" and "res_income2".
constexpr int kIncomeSoundTakes = 3;
