#include "tools/datagen/AmbienceSynth.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/OggWriter.h"

namespace datagen {

namespace {

constexpr float kRate = float(kSampleRate);
constexpr float kTwoPi = 6.2831853f;
constexpr float kPeak = 0.5f;
constexpr float kCrossfadeSeconds = 3.0f;

class Noise {
 public:
  explicit Noise(uint32_t seed) : m_state(seed * 747796405u + 2891336453u) {}
  // Evenly in [-1, 1).
  float Next() {
    m_state = m_state * 1664525u + 1013904223u;
    return float(int32_t(m_state)) / 2147483648.0f;
  }

 private:
  uint32_t m_state;
};

// Two one-pole low-passes in a row: a gentle roll-off without ringing.
class Darken {
 public:
  explicit Darken(float hz) : m_a(1 - std::exp(-kTwoPi * hz / kRate)) {}
  float Next(float x) {
    m_one += m_a * (x - m_one);
    m_two += m_a * (m_one - m_two);
    return m_two;
  }

 private:
  float m_a, m_one = 0, m_two = 0;
};

// A two-pole resonance: the wind's whistle through a narrow gap.
class Whistle {
 public:
  float Next(float x, float hz) {
    const float r = 0.9985f;
    const float y = (1 - r) * x + 2 * r * std::cos(kTwoPi * hz / kRate) * m_one - r * r * m_two;
    m_two = m_one;
    m_one = y;
    return y;
  }

 private:
  float m_one = 0, m_two = 0;
};

// One side of a bed: the noise in its band, the surf, the whistle, the grains and the rumble.
class BedSide {
 public:
  explicit BedSide(const AmbienceStyle& style)
      : m_style(style), m_body(style.brightness), m_floor(std::max(style.lowCut, 1.0f)), m_hiss(6000),
        m_hissFloor(2000), m_grainBand(9000), m_low(120) {}

  // wave: 0..1, where the swell stands; whistleHz: where the whistle has glided to.
  float Next(Noise& noise, float wave, float whistleHz) {
    const AmbienceStyle& s = m_style;
    const float swell = 1 - s.swell * wave;
    float body = m_body.Next(noise.Next());
    if (s.lowCut > 0) body -= m_floor.Next(body);
    const float hiss = m_hiss.Next(noise.Next());
    const float surf = (hiss - m_hissFloor.Next(hiss)) * s.surf * (1 - swell) * 3;
    const float whistle = m_whistle.Next(noise.Next(), whistleHz) * s.whistle * 40 * (0.6f + s.swell * wave);
    if (s.grains > 0 && (noise.Next() + 1) * 0.5f < s.grains / kRate) m_grain = 0.15f + 0.1f * noise.Next();
    m_grain *= 0.992f;
    const float grainNoise = m_grainBand.Next(noise.Next());
    const float grain = (noise.Next() - grainNoise) * m_grain;
    return body * s.noise * swell + surf + whistle + grain + m_low.Next(noise.Next()) * s.rumble * swell * 4;
  }

 private:
  const AmbienceStyle& m_style;
  Darken m_body, m_floor, m_hiss, m_hissFloor, m_grainBand, m_low;
  Whistle m_whistle;
  float m_grain = 0;
};

void AddCall(std::vector<float>& stereo, float start, int note, float pan, float gain) {
  // A chirp that sweeps up half an octave and warbles, so it has no steady pitch to clash.
  const float length = 0.3f, f0 = PitchFrequency(note), f1 = f0 * 1.5f;
  const size_t first = size_t(start * kRate), count = size_t(length * kRate);
  float phase = 0;
  for (size_t i = 0; i < count && (first + i) * 2 + 1 < stereo.size(); ++i) {
    const float t = float(i) / kRate;
    const float u = t / length;
    phase += (f0 + (f1 - f0) * u) * (1 + 0.06f * std::sin(kTwoPi * 30.0f * t)) / kRate;
    phase -= std::floor(phase);
    const float envelope = std::sin(3.1415927f * u) * std::sin(3.1415927f * u) * gain;
    const float s = std::sin(kTwoPi * phase) * envelope;
    stereo[(first + i) * 2] += s * (1 - pan);
    stereo[(first + i) * 2 + 1] += s * (1 + pan);
  }
}

}  // namespace

std::vector<float> RenderAmbience(const AmbienceStyle& style, float loudness, uint32_t seed) {
  const size_t frames = size_t(style.seconds * kRate);
  const size_t extra = size_t(kCrossfadeSeconds * kRate);
  std::vector<float> stereo((frames + extra) * 2, 0.0f);
  Noise noise(seed);
  BedSide left(style), right(style);
  for (size_t i = 0; i < frames + extra; ++i) {
    const float t = float(i) / kRate;
    // Two slow waves out of step, so the swell never quite repeats.
    const float wave = 0.5f + 0.3f * std::sin(kTwoPi * t / style.swellSeconds) +
                       0.2f * std::sin(kTwoPi * t / (style.swellSeconds * 1.618f) + 1.3f);
    const float whistleHz = style.whistleHz * (1 + 0.12f * std::sin(kTwoPi * t / (style.swellSeconds * 1.618f)));
    stereo[i * 2] = left.Next(noise, wave, whistleHz);
    stereo[i * 2 + 1] = right.Next(noise, wave, whistleHz * 1.01f);
  }
  Noise chance(seed + 1);
  // About one call every six seconds of each kind.
  const size_t calls = style.calls.size() * size_t(std::max(1.0f, style.seconds / 6));
  for (size_t c = 0; c < calls; ++c) {
    const float start = (0.5f + 0.5f * chance.Next()) * (style.seconds - 1.0f);
    AddCall(stereo, start, style.calls[c % style.calls.size()], 0.6f * chance.Next(), 0.08f);
  }
  // The end runs on into the start: the last frame leads straight into the first.
  for (size_t i = 0; i < extra; ++i) {
    const float u = 1.5707963f * float(i) / float(extra);
    for (int side = 0; side < 2; ++side) {
      float& head = stereo[i * 2 + size_t(side)];
      head = head * std::sin(u) + stereo[(frames + i) * 2 + size_t(side)] * std::cos(u);
    }
  }
  stereo.resize(frames * 2);
  MasterToLoudness(stereo, loudness, kPeak, Edges::Loop);
  return stereo;
}

}  // namespace datagen
