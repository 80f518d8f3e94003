#pragma once
// Where gold ends: a level won within this share of its time limit earns gold. The rating, the
// level's warning, the time bar's mark and the results' gold time all stop there. Header only,
// so that the art generator draws the same mark.
constexpr float kGoldShareOfLimit = 0.6666667f;
