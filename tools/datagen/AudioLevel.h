#pragma once
// Helpers the sound, music and ambience renderers share: a MIDI pitch's frequency, the
// loudness of a sound (ITU-R BS.1770) and the final mastering to a loudness.
#include <vector>

namespace datagen {

// Equal temperament, A4 (pitch 69) at 440 Hz.
float PitchFrequency(int pitch);

// Integrated loudness in LUFS of interleaved stereo at 44.1 kHz: K-weighted, in gated blocks
// of 400 ms. A sound shorter than one block is one block. Silence answers -70.
double IntegratedLoudness(const std::vector<float>& stereo);

// How a sound's ends meet: a loop's end runs on into its start.
enum class Edges { Open, Loop };

// Scales interleaved stereo to targetLufs; where a peak would pass peakCeiling, the gain
// comes down smoothly a few milliseconds ahead of it and back after it.
void MasterToLoudness(std::vector<float>& stereo, float targetLufs, float peakCeiling, Edges edges);

}  // namespace datagen
