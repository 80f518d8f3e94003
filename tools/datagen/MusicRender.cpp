#include "tools/datagen/MusicRender.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/OggWriter.h"

namespace datagen {

namespace {

constexpr float kRate = float(kSampleRate);
// 3 dB under full scale, so coding leaves the true peak under -1 dBTP.
constexpr float kPeak = 0.7f;
// A voice panned well to one side reaches the other this much later, which widens it.
constexpr float kFarSideSeconds = 0.011f;
constexpr float kFarSidePan = 0.5f;

// The loop's frame for a frame that may run past its end.
size_t Wrapped(size_t frame, size_t frames) { return frame % frames; }

struct Sends {
  std::vector<float> echo, room;
};

void RenderNote(const ScoreNote& note, uint32_t seed, std::vector<float>& stereo, Sends& sends) {
  const Instrument& voice = *note.instrument;
  const size_t frames = sends.echo.size();
  const size_t first = size_t(note.start * kRate);
  const size_t count = std::min(frames, size_t((note.length + voice.release) * kRate));
  const float angle = (std::clamp(note.pan, -1.0f, 1.0f) + 1) * 0.7853982f;
  const float left = std::cos(angle) * 1.4142136f, right = std::sin(angle) * 1.4142136f;
  const float fall = voice.decay > 0 ? std::exp(-1.0f / (voice.decay * kRate)) : 1.0f;
  const size_t lag = std::fabs(note.pan) >= kFarSidePan ? size_t(kFarSideSeconds * kRate) : 0;
  const size_t lagLeft = note.pan > 0 ? lag : 0, lagRight = note.pan < 0 ? lag : 0;
  Tone tone(PitchFrequency(note.pitch), voice.brightSeconds, seed);
  float level = note.velocity * voice.gain;
  for (size_t i = 0; i < count; ++i) {
    const float t = float(i) / kRate;
    float envelope = std::min(1.0f, t / voice.attack) * level;
    if (t > note.length) envelope *= std::max(0.0f, 1 - (t - note.length) / voice.release);
    if (t > voice.attack) level *= fall;
    if (level < 1e-5f) break;
    tone.Fade();
    const StereoSample s = voice.sound(tone, t);
    const size_t at = Wrapped(first + i, frames);
    const float l = s.left * envelope * left, r = s.right * envelope * right;
    stereo[Wrapped(at + lagLeft, frames) * 2] += l;
    stereo[Wrapped(at + lagRight, frames) * 2 + 1] += r;
    sends.echo[at] += (l + r) * 0.5f * voice.echo;
    sends.room[at] += (l + r) * 0.5f * voice.room;
  }
}

// A ping-pong echo of a dotted eighth, darker with each repeat. It runs over the loop twice
// and keeps the second pass, so the echo of the last bars sounds in the first.
void AddEcho(const std::vector<float>& send, float beat, std::vector<float>& stereo) {
  const size_t frames = send.size();
  const size_t delay = std::max<size_t>(1, size_t(0.75f * beat * kRate));
  const float feedback = 0.38f, wet = 0.4f;
  const float smooth = 1 - std::exp(-6.2831853f * 5000.0f / kRate);
  std::vector<float> leftLine(delay, 0.0f), rightLine(delay, 0.0f);
  float dark = 0;
  for (size_t n = 0; n < 2 * frames; ++n) {
    const size_t slot = n % delay;
    const float echoLeft = leftLine[slot], echoRight = rightLine[slot];
    dark += smooth * (send[n % frames] + feedback * echoRight - dark);
    leftLine[slot] = dark;
    rightLine[slot] = echoLeft;
    if (n < frames) continue;
    stereo[(n - frames) * 2] += wet * echoLeft;
    stereo[(n - frames) * 2 + 1] += wet * echoRight;
  }
}

// A comb with a damped feedback, and an all-pass: the parts of a small room.
class Comb {
 public:
  Comb(size_t length, float feedback) : m_line(length, 0.0f), m_feedback(feedback) {}
  float Next(float x) {
    const float out = m_line[m_at];
    m_damped += 0.3f * (out - m_damped);
    m_line[m_at] = x + m_damped * m_feedback;
    m_at = (m_at + 1) % m_line.size();
    return out;
  }

 private:
  std::vector<float> m_line;
  float m_feedback, m_damped = 0;
  size_t m_at = 0;
};

class AllPass {
 public:
  explicit AllPass(size_t length) : m_line(length, 0.0f) {}
  float Next(float x) {
    const float delayed = m_line[m_at];
    m_line[m_at] = x + delayed * 0.5f;
    m_at = (m_at + 1) % m_line.size();
    return delayed - x;
  }

 private:
  std::vector<float> m_line;
  size_t m_at = 0;
};

// Each side its own delay lengths, so the room spreads what is sent to it; it too runs over
// the loop twice.
void AddRoom(const std::vector<float>& send, std::vector<float>& stereo) {
  const size_t frames = send.size();
  const size_t lengths[4] = {1116, 1277, 1422, 1557};
  for (int side = 0; side < 2; ++side) {
    const size_t spread = side ? 37 : 0;
    std::vector<Comb> combs;
    for (size_t length : lengths) combs.emplace_back(length + spread, 0.8f);
    AllPass first(556 + spread), second(341 + spread);
    for (size_t n = 0; n < 2 * frames; ++n) {
      const float x = send[n % frames] * 0.2f;
      float sum = 0;
      for (Comb& c : combs) sum += c.Next(x);
      const float out = second.Next(first.Next(sum));
      if (n >= frames) stereo[(n - frames) * 2 + size_t(side)] += out;
    }
  }
}

}  // namespace

std::vector<float> RenderScore(const Score& score) {
  const size_t frames = size_t(std::max(0.0f, score.seconds) * kRate);
  if (frames == 0) return {};
  std::vector<float> stereo(frames * 2, 0.0f);
  Sends sends{std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)};
  uint32_t seed = 1;
  for (const ScoreNote& note : score.notes) RenderNote(note, seed++, stereo, sends);
  AddEcho(sends.echo, score.beat, stereo);
  AddRoom(sends.room, stereo);
  MasterToLoudness(stereo, kMusicLoudness, kPeak, Edges::Loop);
  return stereo;
}

}  // namespace datagen
