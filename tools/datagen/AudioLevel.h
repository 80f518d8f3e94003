#pragma once
// Helpers the sound, music and ambience renderers share: a MIDI pitch's frequency, the
// loudness of a sound (ITU-R BS.1770) and the final mastering to a loudness.
#include <cstddef>
#include <vector>

namespace datagen {

// How a sound's ends meet: a loop's end runs on into its start.
enum class Edges { Open, Loop };

// Equal temperament, A4 (pitch 69) at 440 Hz.
float PitchFrequency(int pitch);

// Integrated loudness in LUFS of interleaved stereo at 44.1 kHz: K-weighted, in gated blocks
// of 400 ms. A sound shorter than one block is one block. Silence answers -70.
double IntegratedLoudness(const std::vector<float>& stereo);

// Short-term loudness in LUFS (ungated, as a meter shows it) of windows of 3 s (or of steps
// times 100 ms: 4 for the momentary loudness), one starting every 100 ms: of an open sound,
// the windows inside it; of a loop, one from every step, the last ones running on into its start.
std::vector<double> ShortTermLoudness(const std::vector<float>& stereo, Edges edges, size_t steps = 30);

// The highest level the converter rebuilds between samples, in dBTP: both sides four times
// oversampled through a windowed sinc.
double TruePeakDb(const std::vector<float>& stereo);

// Scales interleaved stereo to targetLufs; where a peak would pass peakCeiling, the gain
// comes down smoothly a few milliseconds ahead of it and back after it.
void MasterToLoudness(std::vector<float>& stereo, float targetLufs, float peakCeiling, Edges edges);

}  // namespace datagen
