#pragma once
// Helpers the music and ambience renderers share: a MIDI pitch's frequency and the final levelling.
#include <vector>

namespace datagen {

// Equal temperament, A4 (pitch 69) at 440 Hz.
float PitchFrequency(int pitch);

// Scales interleaved samples to the loudness targetRms, or less where the peak would pass peakCeiling.
void LevelToLoudness(std::vector<float>& stereo, float targetRms, float peakCeiling);

}  // namespace datagen
