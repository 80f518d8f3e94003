#pragma once
// Measures of decoded sounds: how long a loop falls quiet across its seam, how far its seam
// sits under its body, how alike the two sides or two sounds are, and how much is bass.
#include <vector>

#include "tools/datagen/AudioLevel.h"

// Seconds below floorDb (RMS of both sides over 50 ms windows, every 10 ms) in the span of
// spanSeconds either side of the seam, where the loop's end runs into its start.
double SeamGapSeconds(const std::vector<float>& stereo, int rate, double floorDb = -30, double spanSeconds = 5);

// How far the quietest second within 5 s of the seam sits under the loop's median second, in dB.
double SeamDropDb(const std::vector<float>& stereo, int rate);

// Pearson correlation of the left and right sides.
double SideCorrelation(const std::vector<float>& stereo);

// The highest normalised correlation of the first seconds of two mono sounds, shifted
// against each other by up to maxLagSeconds.
double OnsetCorrelation(const std::vector<float>& a, const std::vector<float>& b, int rate, double seconds = 0.03,
                        double maxLagSeconds = 0.002);

// Share of a mono sound's energy below hz.
double ShareBelow(const std::vector<float>& mono, int rate, double hz);

// How alike two mono sounds are in colour and in shape, each -1..1. Timbre: the correlation
// of their third-octave band levels in dB, 50 Hz to 16 kHz, down to 40 dB under the loudest. Shape: the correlation of their
// band levels in 20 ms frames over the length of the shorter one, so that two sounds alike in
// colour but not in how they move apart.
struct Likeness {
  double timbre, shape;
};
Likeness SoundLikeness(const std::vector<float>& a, const std::vector<float>& b, int rate);

// The deepest drop in dB of a sound's level, in windows of windowSeconds every 5 ms, under
// the median level of the windows within a second around it, at the moments given.
double DeepestDipDb(const std::vector<float>& stereo, int rate, const std::vector<double>& atSeconds,
                    double windowSeconds = 0.02);

// The largest step of short-term loudness (3 s windows) from the window that ends to the one
// that starts, within 1.5 s of a loop's seam, in LU.
double SeamLoudnessStep(const std::vector<float>& stereo);

// How far the first 200 ms of a loop stand over its last 200 ms (RMS of both sides), in dB:
// the step the ear hears where the end runs into the start.
double SeamBeatStepDb(const std::vector<float>& stereo, int rate);

// Short-term loudness over time (3 s windows every 100 ms): its median in LUFS and how far the
// quietest and the loudest window stand from it, in LU.
struct LoudnessRange {
  double median = -70, dip = 0, rise = 0;
};
LoudnessRange ShortTermRange(const std::vector<float>& stereo, datagen::Edges edges);
