#pragma once
// Plays a score with band-limited instruments, a ping-pong echo and a small stereo room into
// interleaved stereo at 44.1 kHz, as a loop whose end runs on into its start, mastered to one
// loudness for every track.
#include <vector>

#include "tools/datagen/MusicScore.h"

namespace datagen {

// Integrated loudness (LUFS) every track is mastered to: with its headroom the effects can
// sit clearly over it and the output's limiter rarely has to touch the sum.
constexpr float kMusicLoudness = -15.0f;

std::vector<float> RenderScore(const Score& score);

}  // namespace datagen
