/*
 * Computes the sound of single notes, one stereo frame per call. A sound function advances the
 * phases, noise and filter memory held in its Tone and shapes the wave by the Tone's fading
 * brightness, so it must run once per frame and in order. The records at the end join each
 * function to its envelope and sends; the functions apply neither, and they leave fading the
 * brightness to their caller.
 */
#include "tools/datagen/MusicInstruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/datagen/OggWriter.h"

namespace datagen {

namespace {

constexpr float kRate = float(kSampleRate);
constexpr int kTableSize = 4096;
// No partial goes above this, so none aliases.
constexpr float kTopHz = 12000.0f;

// The extra last entry repeats the start of the turn, so interpolation can read one past index
// 4095.
const std::array<float, kTableSize + 1>& SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[size_t(i)] = float(std::sin(6.283185307179586 * i / kTableSize));
    return t;
  }();
  return table;
}

// The partials 1..count of a saw, each k-th weighted by tilt^(k-1) / k; sin(k x) comes from
// the two before it, so a partial costs a multiply and an add.
float Saw(float phase, float frequency, int count, float tilt) {
  // At 2000 Hz the ceiling allows 6 partials, whatever the count asks. The fundamental is kept at
  // any pitch, and the inner max prevents a division by zero.
  const int top = std::max(1, std::min(count, int(kTopHz / std::max(frequency, 1.0f))));
  // A quarter turn ahead, sine is cosine, so this is 2 cos x, the factor in sin((k+1)x) = 2 cos x
  // sin(kx) - sin((k-1)x).
  const float first = Sine(phase), twice = 2 * Sine(phase + 0.25f);
  float before = 0, current = first, sum = 0, weight = 1;
  for (int k = 1; k <= top; ++k) {
    sum += weight * current / float(k);
    const float next = twice * current - before;
    before = current;
    current = next;
    weight *= tilt;
  }
  return sum;
}

StereoSample Mono(float s) { return {s, s}; }

StereoSample Flute(Tone& tone, float t) {
  // A slow vibrato that grows in after the onset, and a little breath.
  const float vibrato = 1 + 0.005f * std::min(1.0f, t / 0.4f) * Sine(5.2f * t);
  const float p = tone.Advance(0, tone.frequency * vibrato);
  // A one-pole low-pass: it moves 0.3 of the way to each new noise value, which softens the hiss
  // into breath.
  tone.low += 0.3f * (tone.Noise() - tone.low);
  return Mono(Sine(p) + 0.45f * Sine(2 * p) + 0.22f * Sine(3 * p) + 0.12f * Sine(4 * p) + 0.06f * Sine(5 * p) +
              0.08f * tone.low * (0.3f + tone.bright()));
}

StereoSample Reed(Tone& tone, float t) {
  const float vibrato = 1 + 0.004f * std::min(1.0f, t / 0.3f) * Sine(4.6f * t);
  const float p = tone.Advance(0, tone.frequency * vibrato);
  // The partial count follows the steady pitch, not the vibrato, so partials near the ceiling
  // don't switch on and off.
  return Mono(0.8f * Saw(p, tone.frequency, 14, 0.78f + 0.12f * tone.bright()));
}

StereoSample ElectricPiano(Tone& tone, float) {
  // Frequency modulation that dies away, with a bell-like tine at the onset.
  const float p = tone.Advance(0, tone.frequency);
  // Phases are in turns, so the depth is too: it falls from 1.35 turns to 0.25.
  const float index = 1.1f * tone.bright() + 0.25f;
  return Mono(Sine(p + index * Sine(p)) + 0.25f * tone.bright() * tone.bright() * Sine(7 * p));
}

StereoSample Bell(Tone& tone, float) {
  const float p = tone.Advance(0, tone.frequency);
  // The modulator needs its own phase: 3.5 times p would jump by half a turn whenever p wraps.
  const float m = tone.Advance(1, tone.frequency * 3.5f);
  return Mono(0.8f * Sine(p + 1.6f * tone.bright() * Sine(m)) + 0.25f * Sine(2 * p));
}

StereoSample Marimba(Tone& tone, float) {
  const float p = tone.Advance(0, tone.frequency);
  const float b = tone.bright();
  return Mono(Sine(p) + 0.5f * b * Sine(4 * p) + 0.2f * b * b * Sine(9.9f * p));
}

StereoSample Pluck(Tone& tone, float) {
  // A string: every partial fades faster than the one below it.
  const float p = tone.Advance(0, tone.frequency);
  // The tilt falls from 0.95 towards 0.35, so the third partial's factor, its square, drops from
  // 0.90 to 0.12.
  return Mono(Saw(p, tone.frequency, 12, 0.35f + 0.6f * tone.bright()));
}

// One voice a side, each detuned its own way, so the sides beat against each other.
StereoSample Ensemble(Tone& tone, int partials, float tilt, float vibrato) {
  // At 440 Hz the sides sound at 437.8 and 442.2 Hz.
  const float detune[2] = {0.995f, 1.005f};
  float side[2];
  for (int i = 0; i < 2; ++i) {
    const float hz = tone.frequency * detune[i] * vibrato;
    side[i] = Saw(tone.Advance(i, hz), hz, partials, tilt);
  }
  return {side[0] * 0.9f, side[1] * 0.9f};
}

StereoSample Pad(Tone& tone, float) { return Ensemble(tone, 6, 0.55f, 1.0f); }

StereoSample Strings(Tone& tone, float t) { return Ensemble(tone, 10, 0.8f, 1 + 0.003f * Sine(5.5f * t)); }

StereoSample Bass(Tone& tone, float) {
  const float p = tone.Advance(0, tone.frequency);
  return Mono(Sine(p) + 0.5f * Sine(2 * p) + 0.3f * Sine(3 * p) + 0.15f * Sine(4 * p) + 0.08f * Sine(5 * p));
}

StereoSample SynthBass(Tone& tone, float) {
  const float p = tone.Advance(0, tone.frequency);
  return Mono(0.9f * Saw(p, tone.frequency, 16, 0.5f + 0.4f * tone.bright()));
}

// The note's own frequency is ignored: the pitch drops from 158 Hz towards 48 as the brightness
// fades.
StereoSample Kick(Tone& tone, float) {
  const float p = tone.Advance(0, 48.0f + 110.0f * tone.bright());
  return Mono(Sine(p) + 0.3f * tone.bright() * tone.bright() * tone.Noise());
}

StereoSample Snare(Tone& tone, float) {
  const float p = tone.Advance(0, 185.0f + 40.0f * tone.bright());
  // Drawn once, because the filter and the output must use the same sample.
  const float n = tone.Noise();
  tone.low += 0.5f * (n - tone.low);
  return Mono(0.45f * tone.bright() * Sine(p) + 0.8f * (n - 0.6f * tone.low));
}

StereoSample Hat(Tone& tone, float) {
  // Noise with its lows taken out: the sizzle only.
  const float n = tone.Noise();
  tone.low += 0.45f * (n - tone.low);
  tone.lower += 0.45f * (tone.low - tone.lower);
  return Mono(n - tone.lower);
}

StereoSample Shaker(Tone& tone, float) {
  const float n = tone.Noise();
  tone.low += 0.6f * (n - tone.low);
  tone.lower += 0.2f * (tone.low - tone.lower);
  // The difference of a fast and a slower low-pass leaves the band between them.
  return Mono(1.6f * (tone.low - tone.lower));
}

}  // namespace

// Fading once per frame leaves 1/e of the brightness after brightSeconds. The added constant keeps
// seed 0 from giving a zero state, which the xorshift in Noise could never leave.
Tone::Tone(float hz, float brightSeconds, uint32_t seed)
    : frequency(hz), m_fall(std::exp(-1.0f / (brightSeconds * kRate))), m_noise(seed * 2654435761u + 12345u) {}

// The index must be 0 to 3. A phase of 0.99 advanced by 0.02 wraps to 0.01.
float Tone::Advance(int i, float hz) {
  const float p = m_phase[i];
  m_phase[i] += hz / kRate;
  m_phase[i] -= std::floor(m_phase[i]);
  return p;
}

float Tone::Noise() {
  m_noise ^= m_noise << 13;
  m_noise ^= m_noise >> 17;
  m_noise ^= m_noise << 5;
  return float(int32_t(m_noise)) / 2147483648.0f;
}

float Sine(float phase) {
  phase -= std::floor(phase);
  const float x = phase * kTableSize;
  // A tiny negative phase can round to exactly 1 after the wrap; the clamp then keeps i + 1 inside
  // the table.
  const int i = std::min(int(x), kTableSize - 1);
  const std::array<float, kTableSize + 1>& t = SineTable();
  return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * (x - float(i));
}

namespace instruments {
//                                attack  decay  release gain  echo  room  bright
const Instrument kFlute = {0.04f, 4.0f, 0.15f, 0.55f, 0.35f, 0.3f, 0.5f, Flute};
const Instrument kReed = {0.03f, 3.0f, 0.12f, 0.5f, 0.3f, 0.3f, 0.6f, Reed};
const Instrument kElectricPiano = {0.003f, 1.3f, 0.25f, 0.6f, 0.3f, 0.3f, 0.3f, ElectricPiano};
const Instrument kBell = {0.002f, 1.6f, 0.6f, 0.45f, 0.4f, 0.4f, 0.5f, Bell};
const Instrument kMarimba = {0.002f, 0.5f, 0.15f, 0.7f, 0.25f, 0.3f, 0.06f, Marimba};
const Instrument kPluck = {0.002f, 0.7f, 0.15f, 0.6f, 0.3f, 0.3f, 0.15f, Pluck};
// With decay 0 the note holds. The brightness time has no effect here, as Ensemble never reads the
// brightness.
const Instrument kPad = {0.45f, 0.0f, 0.8f, 0.35f, 0.1f, 0.5f, 1.0f, Pad};
const Instrument kStrings = {0.3f, 0.0f, 0.5f, 0.3f, 0.1f, 0.5f, 1.0f, Strings};
const Instrument kBass = {0.008f, 1.6f, 0.1f, 0.65f, 0.0f, 0.05f, 1.0f, Bass};
const Instrument kSynthBass = {0.005f, 1.0f, 0.08f, 0.5f, 0.0f, 0.05f, 0.12f, SynthBass};
const Instrument kKick = {0.001f, 0.18f, 0.05f, 0.5f, 0.0f, 0.05f, 0.03f, Kick};
const Instrument kSnare = {0.001f, 0.12f, 0.05f, 0.35f, 0.1f, 0.35f, 0.04f, Snare};
const Instrument kHat = {0.001f, 0.035f, 0.02f, 0.35f, 0.05f, 0.15f, 1.0f, Hat};
const Instrument kShaker = {0.012f, 0.05f, 0.03f, 0.35f, 0.0f, 0.2f, 1.0f, Shaker};
}  // namespace instruments

}  // namespace datagen
