#include "tools/datagen/MusicRender.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/OggWriter.h"

namespace datagen {

namespace {

constexpr float kRate = float(kSampleRate);
constexpr int kTableSize = 4096;
// Every track is levelled to this loudness; the peak stays under kPeak.
constexpr float kTargetRms = 0.2f;
constexpr float kPeak = 0.95f;

const std::array<float, kTableSize + 1>& SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[size_t(i)] = float(std::sin(6.283185307179586 * i / kTableSize));
    return t;
  }();
  return table;
}

// A sine of a phase in turns.
float Sine(float phase) {
  phase -= std::floor(phase);
  const float x = phase * kTableSize;
  const int i = std::min(int(x), kTableSize - 1);
  const std::array<float, kTableSize + 1>& t = SineTable();
  return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * (x - float(i));
}

struct Voice {
  float attack;   // seconds
  float decay;    // time constant of the fall after the attack, 0 holds
  float release;  // seconds after the note is let go
  float gain;
  float echo;  // share sent to the echo
};

Voice VoiceOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Lead: return {0.04f, 3.0f, 0.15f, 0.9f, 0.35f};
    case Instrument::Keys: return {0.004f, 1.2f, 0.2f, 0.9f, 0.3f};
    case Instrument::Pad: return {0.5f, 0.0f, 0.8f, 0.55f, 0.15f};
    case Instrument::Bass: return {0.01f, 1.5f, 0.12f, 1.1f, 0.0f};
    case Instrument::Pluck: return {0.003f, 0.45f, 0.15f, 0.9f, 0.3f};
    case Instrument::Kick: return {0.002f, 0.16f, 0.05f, 0.9f, 0.0f};
  }
  return {0.01f, 0, 0.1f, 0, 0};
}

// One note's oscillators: phases in turns, each kept in [0, 1) so long notes stay in tune.
class Oscillator {
 public:
  Oscillator(Instrument instrument, float frequency)
      : m_instrument(instrument), m_frequency(frequency), m_fall(std::exp(-1.0f / (BrightSeconds(instrument) * kRate))) {}

  float Next(float t) {
    m_bright *= m_fall;
    switch (m_instrument) {
      case Instrument::Lead: {
        // A slow vibrato that grows in after the onset.
        const float vibrato = 1 + 0.004f * std::min(1.0f, t / 0.5f) * Sine(5.0f * t);
        const float p = Advance(0, m_frequency * vibrato);
        return Sine(p) + 0.25f * Sine(2 * p) + 0.08f * Sine(3 * p);
      }
      case Instrument::Keys: {
        // A soft electric piano: the modulation, and with it the brightness, dies away fast.
        const float p = Advance(0, m_frequency);
        const float index = 0.22f * m_bright + 0.03f;
        return Sine(p + index * Sine(p));
      }
      case Instrument::Pad: {
        float sum = 0;
        const float detune[3] = {0.997f, 1.0f, 1.003f};
        for (int i = 0; i < 3; ++i) {
          const float p = Advance(i, m_frequency * detune[i]);
          sum += Sine(p) + 0.2f * Sine(2 * p);
        }
        return sum / 3;
      }
      case Instrument::Bass: {
        const float p = Advance(0, m_frequency);
        return Sine(p) + 0.3f * Sine(2 * p) + 0.1f * Sine(3 * p);
      }
      case Instrument::Pluck: {
        const float p = Advance(0, m_frequency);
        return Sine(p) + 0.3f * m_bright * Sine(4 * p);
      }
      case Instrument::Kick: return Sine(Advance(0, 45.0f + 65.0f * m_bright));
    }
    return 0;
  }

 private:
  // How fast the bright part of the sound (a partial, the modulation, the kick's pitch) fades.
  static float BrightSeconds(Instrument instrument) {
    switch (instrument) {
      case Instrument::Keys: return 0.25f;
      case Instrument::Pluck: return 0.08f;
      case Instrument::Kick: return 0.03f;
      default: return 1.0f;
    }
  }

  float Advance(int i, float frequency) {
    const float p = m_phase[i];
    m_phase[i] += frequency / kRate;
    m_phase[i] -= std::floor(m_phase[i]);
    return p;
  }

  Instrument m_instrument;
  float m_frequency;
  float m_fall;
  float m_bright = 1;
  float m_phase[3] = {0, 0, 0};
};

void RenderNote(const ScoreNote& note, std::vector<float>& stereo, std::vector<float>& send) {
  const Voice voice = VoiceOf(note.instrument);
  const size_t frames = send.size();
  const size_t first = size_t(note.start * kRate);
  const size_t count = size_t((note.length + voice.release) * kRate);
  const float angle = (note.pan + 1) * 0.7853982f;
  const float left = std::cos(angle) * 1.4142136f, right = std::sin(angle) * 1.4142136f;
  const float fall = voice.decay > 0 ? std::exp(-1.0f / (voice.decay * kRate)) : 1.0f;
  Oscillator oscillator(note.instrument, PitchFrequency(note.pitch));
  float level = note.velocity * voice.gain;
  for (size_t i = 0; i < count && first + i < frames; ++i) {
    const float t = float(i) / kRate;
    float envelope = std::min(1.0f, t / voice.attack) * level;
    if (t > note.length) envelope *= 1 - (t - note.length) / voice.release;
    if (t > voice.attack) level *= fall;
    if (level < 1e-5f) break;
    const float s = oscillator.Next(t) * envelope;
    stereo[(first + i) * 2] += s * left;
    stereo[(first + i) * 2 + 1] += s * right;
    send[first + i] += s * voice.echo;
  }
}

// A ping-pong echo of a dotted eighth, darker with each repeat.
void AddEcho(const std::vector<float>& send, float beat, std::vector<float>& stereo) {
  const size_t delay = size_t(0.75f * beat * kRate);
  const float feedback = 0.4f, wet = 0.45f;
  const float smooth = 1 - std::exp(-6.2831853f * 3000.0f / kRate);
  std::vector<float> leftLine(delay, 0.0f), rightLine(delay, 0.0f);
  float dark = 0;
  for (size_t n = 0; n < send.size(); ++n) {
    const size_t slot = n % delay;
    const float echoLeft = leftLine[slot], echoRight = rightLine[slot];
    dark += smooth * (send[n] + feedback * echoRight - dark);
    leftLine[slot] = dark;
    rightLine[slot] = echoLeft;
    stereo[n * 2] += wet * echoLeft;
    stereo[n * 2 + 1] += wet * echoRight;
  }
}


}  // namespace

std::vector<float> RenderScore(const Score& score) {
  const size_t frames = size_t(score.seconds * kRate);
  std::vector<float> stereo(frames * 2, 0.0f), send(frames, 0.0f);
  for (const ScoreNote& note : score.notes) RenderNote(note, stereo, send);
  AddEcho(send, score.beat, stereo);
  LevelToLoudness(stereo, kTargetRms, kPeak);
  // The echo's last whisper fades out, so the loop's seam is silent on both sides.
  const size_t fade = std::min(frames, size_t(0.5f * kRate));
  for (size_t i = 0; i < fade; ++i) {
    const float g = float(i) / float(fade);
    stereo[(frames - 1 - i) * 2] *= g;
    stereo[(frames - 1 - i) * 2 + 1] *= g;
  }
  return stereo;
}

}  // namespace datagen
