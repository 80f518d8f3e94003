/*
 * Mixes short sound effects sample by sample. Each drawing method adds its layer to one mono
 * buffer, so layers may overlap freely, and whatever runs past the buffer's end is dropped. Noise,
 * Pulses and Syllable draw from one shared noise state, so the order of their calls changes the
 * exact samples, while the same seed and calls repeat them. Stereo comes last and works on a copy
 * of the mix.
 */
#include "tools/datagen/EffectSynth.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/OggWriter.h"

namespace datagen {

namespace {

constexpr float kRate = float(kSampleRate);
constexpr float kTwoPi = 6.2831853f;
// Square and saw waves are summed from their partials up to here, so none aliases or rasps.
constexpr float kTopPartialHz = 9000.0f;
constexpr int kMostPartials = 48;
// 3 dB under full scale, so coding leaves the true peak under -1 dBTP.
constexpr float kPeak = 0.7f;

// The sum of sin(k x) / k over every step-th partial k below the top.
float Partials(float phase, float frequency, int step) {
  // The highest partial summed: at 440 Hz, 9000 / 440 gives 20, so a saw sums 20 sines and a
  // square the 10 odd ones. Below 187.5 Hz the cap of 48 takes over. The inner max keeps a
  // frequency of zero from dividing, and the outer one keeps the fundamental of notes above the
  // top.
  const int count = std::max(1, std::min(kMostPartials, int(kTopPartialHz / std::max(frequency, 1.0f))));
  float sum = 0;
  for (int k = 1; k <= count; k += step) sum += std::sin(kTwoPi * phase * float(k)) / float(k);
  return sum;
}

float Sample(Wave wave, float phase, float frequency) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return 0.6f * 4 / 3.1415927f * Partials(phase, frequency, 2);
    // The plain sum falls through the cycle, so the minus sign turns it into a rising saw.
    case Wave::Saw: return -0.6f * 2 / 3.1415927f * Partials(phase, frequency, 1);
    case Wave::Triangle: return 1 - 4 * std::fabs(phase - 0.5f);
  }
  return 0;
}

// The smoothing factor of a one-pole low-pass. The cap at 0.45 of the sample rate holds it to
// about 0.94.
float OnePole(float hz) { return 1 - std::exp(-kTwoPi * std::min(hz, kRate * 0.45f) / kRate); }

// White noise into a band: two one-pole low-passes at the top, less a one-pole at the bottom.
class Band {
 public:
  Band(float lowHz, float highHz) : m_high(OnePole(highHz)), m_low(OnePole(lowHz)) {}
  float Next(float white) {
    m_one += m_high * (white - m_one);
    m_two += m_high * (m_one - m_two);
    m_floor += m_low * (m_two - m_floor);
    return (m_two - m_floor) * 3;
  }

 private:
  float m_high, m_low, m_one = 0, m_two = 0, m_floor = 0;
};

// A two-pole resonance at a formant, as a band-pass of about bandwidth Hz, passing its
// centre at unit gain, so a high formant speaks as clearly as a low one.
class Resonance {
 public:
  Resonance(float hz, float bandwidth) {
    const float r = std::exp(-3.1415927f * bandwidth / kRate);
    m_a1 = 2 * r * std::cos(kTwoPi * hz / kRate);
    m_a2 = -r * r;
    // The inverse of the two poles' response at hz, which is what brings the centre to unit gain.
    // It holds for these a1 and a2 only, so change the three together.
    m_gain = (1 - r) * std::sqrt(1 + r * r - 2 * r * std::cos(2 * kTwoPi * hz / kRate));
  }
  float Next(float x) {
    const float y = m_gain * x + m_a1 * m_y1 + m_a2 * m_y2;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
  }

 private:
  float m_a1, m_a2, m_gain, m_y1 = 0, m_y2 = 0;
};

struct Vowel {
  char name;
  float f1, f2, f3;
};
const Vowel kVowels[] = {{'a', 750, 1200, 2600}, {'e', 500, 1800, 2600}, {'i', 300, 2300, 3000},
                         {'o', 480, 850, 2500},  {'u', 330, 800, 2300}};

}  // namespace

// The odd multiplier gives every seed its own starting state.
EffectTrack::EffectTrack(float seconds, uint32_t seed)
    : m_samples(size_t(seconds * kRate), 0.0f), m_noise(seed * 2891336453u + 747796405u) {}

float EffectTrack::NextNoise() {
  // Relies on unsigned wrap-around at 32 bits. An odd increment and a multiplier one above a
  // multiple of four make it pass through all 2^32 states before repeating.
  m_noise = m_noise * 1664525u + 1013904223u;
  return float(int32_t(m_noise)) / 2147483648.0f;
}

void EffectTrack::Note(float start, float length, float f0, float f1, Wave wave, float gain, float attack,
                       float decay) {
  const size_t s0 = size_t(start * kRate);
  const size_t n = size_t(length * kRate);
  float phase = 0;
  for (size_t i = 0; i < n && s0 + i < m_samples.size(); ++i) {
    const float t = float(i) / kRate;
    const float f = f0 + (f1 - f0) * t / length;
    // Summing the phase step by step keeps a glide on pitch; sin of f times t would sweep twice as
    // far. The wrap to 0..1 is the range the triangle needs.
    phase += f / kRate;
    phase -= std::floor(phase);
    // The second factor fades the last 10 ms to zero, so a note cut short doesn't click. A decay
    // of 0 holds the level; a decay of 0.2 leaves 37% after 0.2 s.
    float env = std::min(1.0f, t / attack) * std::min(1.0f, (length - t) / 0.01f);
    if (decay > 0) env *= std::exp(-t / decay);
    m_samples[s0 + i] += Sample(wave, phase, f) * env * gain;
  }
}

void EffectTrack::Noise(float start, float length, float lowHz, float highHz, float gain, float attack, float decay) {
  const size_t s0 = size_t(start * kRate);
  const size_t n = size_t(length * kRate);
  Band band(lowHz, highHz);
  for (size_t i = 0; i < n && s0 + i < m_samples.size(); ++i) {
    const float t = float(i) / kRate;
    const float x = band.Next(NextNoise());
    float env = std::min(1.0f, t / attack) * std::min(1.0f, (length - t) / 0.01f);
    if (decay > 0) env *= std::exp(-t / decay);
    m_samples[s0 + i] += x * env * gain;
  }
}

void EffectTrack::Pulses(float start, float length, float lowHz, float highHz, float rate0, float rate1, float gain) {
  const size_t s0 = size_t(start * kRate);
  const size_t n = size_t(length * kRate);
  Band band(lowHz, highHz);
  float phase = 0;
  for (size_t i = 0; i < n && s0 + i < m_samples.size(); ++i) {
    const float t = float(i) / kRate;
    phase += (rate0 + (rate1 - rate0) * t / length) / kRate;
    // Each wrap starts a new pulse: it's full by phase 0.025 and down to exp(-6), about 0.25%, at
    // the end, so the next one starts from near silence.
    phase -= std::floor(phase);
    const float x = band.Next(NextNoise());
    // A sharp rise and a fall within each pulse.
    const float pulse = std::exp(-6 * phase) * std::min(1.0f, phase * 40);
    const float env = std::min(1.0f, t / 0.02f) * std::min(1.0f, (length - t) / 0.05f);
    m_samples[s0 + i] += x * pulse * env * gain;
  }
}

void EffectTrack::Syllable(float start, float length, float f0, float f1, char vowel, float gain, float breath) {
  // An unknown letter keeps the first entry, 'a'.
  const Vowel* v = &kVowels[0];
  for (const Vowel& candidate : kVowels)
    if (candidate.name == vowel) v = &candidate;
  Resonance one(v->f1, 90), two(v->f2, 120), three(v->f3, 180), four(3500, 250);
  Band air(2500, 7000);
  const size_t s0 = size_t(start * kRate);
  const size_t n = size_t(length * kRate);
  float phase = 0;
  for (size_t i = 0; i < n && s0 + i < m_samples.size(); ++i) {
    const float t = float(i) / kRate;
    const float u = t / length;
    // A little vibrato and a breath of noise, as a voice has.
    const float f = (f0 + (f1 - f0) * u) * (1 + 0.012f * std::sin(kTwoPi * 5.5f * t));
    phase += f / kRate;
    phase -= std::floor(phase);
    // Drawn once per sample and used twice, as roughness in the buzz and as the source of the air.
    const float noise = NextNoise();
    const float buzz = Sample(Wave::Saw, phase, f) + 0.05f * noise;
    const float env = std::sin(3.1415927f * std::min(1.0f, u * 1.3f)) * std::min(1.0f, (1 - u) * 8);
    // At breath 0 the third formant weighs 0.2 and the fourth and the air are silent; at breath 1
    // they weigh 0.6, 0.3 and 0.15.
    const float voiced = one.Next(buzz) * 1.0f + two.Next(buzz) * 0.6f + three.Next(buzz) * (0.2f + 0.4f * breath) +
                         four.Next(buzz) * 0.3f * breath;
    m_samples[s0 + i] += (voiced + air.Next(noise) * 0.15f * breath) * env * gain;
  }
}

std::vector<float> EffectTrack::Stereo(float loudness, float pan) const {
  std::vector<float> out(m_samples.size() * 2);
  for (size_t i = 0; i < m_samples.size(); ++i) {
    // Interleaved left and right. A pan of 1 gives gains of 0.5 and 1.5, and -1 the mirror image.
    // Levelling follows the pan, so it measures the final balance.
    out[i * 2] = m_samples[i] * (1 - pan * 0.5f);
    out[i * 2 + 1] = m_samples[i] * (1 + pan * 0.5f);
  }
  MasterToLoudness(out, loudness, kPeak, Edges::Open);
  return out;
}

}  // namespace datagen
