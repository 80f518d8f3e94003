#pragma once
// Plays a score with soft, band-limited instruments and a ping-pong echo into interleaved
// stereo at 44.1 kHz, levelled to one loudness for every track.
#include <vector>

#include "tools/datagen/MusicScore.h"

namespace datagen {

std::vector<float> RenderScore(const Score& score);

}  // namespace datagen
