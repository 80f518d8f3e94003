#include "tools/datagen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/datagen/AmbienceSynth.h"
#include "tools/datagen/MusicRender.h"
#include "tools/datagen/OggWriter.h"

namespace datagen {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Square and saw waves are summed from their partials up to here, so none aliases or rasps.
constexpr float kTopPartialHz = 6000.0f;
constexpr int kMostPartials = 48;
// Noise rolls off above about 5 kHz.
constexpr float kNoiseSmoothing = 0.5f;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// A mono sketch mixed from notes, then spread to stereo.
class Track {
 public:
  explicit Track(float seconds) : m_samples(size_t(seconds * kSampleRate), 0.0f) {}

  // A note with a linear pitch glide from f0 to f1, an attack and an exponential decay.
  void Note(float start, float length, float f0, float f1, Wave wave, float gain, float attack = 0.005f,
            float decay = 0.0f) {
    const size_t s0 = size_t(start * kSampleRate);
    const size_t n = size_t(length * kSampleRate);
    float phase = 0;
    for (size_t i = 0; i < n && s0 + i < m_samples.size(); ++i) {
      const float t = float(i) / kSampleRate;
      const float f = f0 + (f1 - f0) * t / length;
      phase += f / kSampleRate;
      phase -= std::floor(phase);
      float env = std::min(1.0f, t / attack) * std::min(1.0f, (length - t) / 0.01f);
      if (decay > 0) env *= std::exp(-t / decay);
      m_samples[s0 + i] += Sample(wave, phase, f) * env * gain;
    }
  }

  std::vector<float> Stereo(float pan = 0.0f) const {
    std::vector<float> out(m_samples.size() * 2);
    float peak = 0.001f;
    for (float s : m_samples) peak = std::max(peak, std::fabs(s));
    const float norm = peak > 0.9f ? 0.9f / peak : 1.0f;
    for (size_t i = 0; i < m_samples.size(); ++i) {
      out[i * 2] = m_samples[i] * norm * (1 - pan * 0.5f);
      out[i * 2 + 1] = m_samples[i] * norm * (1 + pan * 0.5f);
    }
    return out;
  }

 private:
  float Sample(Wave wave, float phase, float frequency) {
    switch (wave) {
      case Wave::Sine: return std::sin(kTwoPi * phase);
      case Wave::Square: return 0.6f * 4 / 3.1415927f * Partials(phase, frequency, 2);
      case Wave::Saw: return -0.6f * 2 / 3.1415927f * Partials(phase, frequency, 1);
      case Wave::Triangle: return 1 - 4 * std::fabs(phase - 0.5f);
      case Wave::Noise:
        m_noise = m_noise * 1664525u + 1013904223u;
        m_darkNoise += kNoiseSmoothing * (int32_t(m_noise) / 2147483648.0f - m_darkNoise);
        return m_darkNoise * 1.7f;
    }
    return 0;
  }

  // The sum of sin(k x) / k over every step-th partial k below the top.
  static float Partials(float phase, float frequency, int step) {
    const int count = std::max(1, std::min(kMostPartials, int(kTopPartialHz / std::max(frequency, 1.0f))));
    float sum = 0;
    for (int k = 1; k <= count; k += step) sum += std::sin(kTwoPi * phase * float(k)) / float(k);
    return sum;
  }

  std::vector<float> m_samples;
  uint32_t m_noise = 12345;
  float m_darkNoise = 0;
};

float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// A rising or falling arpeggio: the jingles of success and alarm.
std::vector<float> Arpeggio(std::vector<int> notes, float step, Wave wave, float decay) {
  Track t(step * notes.size() + decay * 3);
  for (size_t i = 0; i < notes.size(); ++i)
    t.Note(step * i, decay * 3, Midi(notes[i]), Midi(notes[i]), wave, 0.4f, 0.005f, decay);
  return t.Stereo();
}

std::vector<float> Blip(float f0, float f1, float length, Wave wave, float gain = 0.5f) {
  Track t(length);
  t.Note(0, length, f0, f1, wave, gain, 0.002f, length / 3);
  return t.Stereo();
}

// Filtered-looking noise bursts: crashes, steps, wood and stone.
std::vector<float> Burst(float length, float decay, float toneHz, float toneGain) {
  Track t(length);
  t.Note(0, length, 0, 0, Wave::Noise, 0.5f, 0.002f, decay);
  if (toneGain > 0) t.Note(0, length, toneHz, toneHz * 0.6f, Wave::Sine, toneGain, 0.002f, decay * 1.5f);
  return t.Stereo();
}

std::vector<float> Voice(float base, int syllables, float rise) {
  Track t(0.12f * syllables + 0.1f);
  for (int i = 0; i < syllables; ++i) {
    const float f = base * (1 + rise * i / syllables);
    t.Note(0.12f * i, 0.11f, f, f * (1 + rise * 0.3f), Wave::Saw, 0.35f, 0.01f, 0.06f);
  }
  return t.Stereo();
}

}  // namespace

std::vector<SoundItem> SoundCatalogue() {
  using W = Wave;
  std::vector<SoundItem> s = {
      {"sound", "click", [] { return Blip(1200, 800, 0.05f, W::Square, 0.3f); }},
      {"sound", "mouse_in", [] { return Blip(1800, 2000, 0.03f, W::Sine, 0.2f); }},
      {"sound", "typing", [] { return Burst(0.04f, 0.01f, 2500, 0.2f); }},
      {"sound", "hint", [] { return Arpeggio({76, 81}, 0.08f, W::Sine, 0.15f); }},
      {"sound", "achieve_done", [] { return Arpeggio({72, 76, 79, 84, 88}, 0.09f, W::Triangle, 0.25f); }},
      {"sound", "level_done", [] { return Arpeggio({60, 64, 67, 72, 67, 72, 76}, 0.12f, W::Square, 0.3f); }},
      {"sound", "task_done", [] { return Arpeggio({67, 72, 76}, 0.08f, W::Triangle, 0.2f); }},
      {"sound", "alarm", [] { return Arpeggio({81, 76, 81, 76}, 0.18f, W::Square, 0.15f); }},
      {"sound", "res_income", [] { return Arpeggio({84, 88}, 0.05f, W::Sine, 0.1f); }},
      {"sound", "bonus_start", [] { return Blip(400, 1200, 0.4f, W::Triangle); }},
      {"sound", "bonus_stop", [] { return Blip(1200, 400, 0.4f, W::Triangle); }},
      {"sound", "lighting", [] { return Burst(0.8f, 0.2f, 60, 0.5f); }},
      {"sound", "house_start", [] { return Burst(0.5f, 0.08f, 220, 0.4f); }},
      {"sound", "sawmill_start", [] { return Blip(150, 400, 0.6f, W::Saw); }},
      {"sound", "burger_start", [] { return Burst(0.5f, 0.15f, 300, 0.2f); }},
      {"sound", "gas_start", [] { return Blip(80, 120, 0.7f, W::Saw); }},
      {"sound", "fire_start", [] { return Burst(1.0f, 0.4f, 90, 0.2f); }},
      {"sound", "worker_in", [] { return Voice(220, 2, 0.3f); }},
      {"sound", "worker_out", [] { return Voice(200, 2, -0.2f); }},
      {"sound", "job_finish", [] { return Arpeggio({72, 79}, 0.07f, W::Triangle, 0.12f); }},
      {"sound", "person_scarry", [] { return Voice(420, 3, 0.5f); }},
      {"sound", "people_joy", [] { return Voice(330, 3, 0.4f); }},
      {"sound", "people_joy_man0", [] { return Voice(180, 3, 0.4f); }},
      {"sound", "people_joy_man1", [] { return Voice(160, 2, 0.5f); }},
      {"sound", "people_joy_woman0", [] { return Voice(360, 3, 0.4f); }},
      {"sound", "people_joy_woman1", [] { return Voice(400, 2, 0.5f); }},
      {"sound", "people_fear", [] { return Voice(380, 4, -0.3f); }},
      {"sound", "firefighter_out", [] { return Voice(190, 2, 0.1f); }},
      {"sound", "police_fight", [] { return Burst(0.4f, 0.06f, 120, 0.5f); }},
      {"sound", "firefighter_stew", [] { return Burst(1.0f, 0.5f, 0, 0); }},
      {"sound", "doctor_out0", [] { return Voice(240, 2, 0.2f); }},
      {"sound", "doctor_out1", [] { return Voice(260, 2, -0.1f); }},
      {"sound", "take", [] { return Blip(600, 900, 0.12f, W::Triangle); }},
      {"sound", "build", [] { return Burst(0.3f, 0.05f, 180, 0.5f); }},
      {"sound", "bar_stone", [] { return Burst(0.5f, 0.1f, 90, 0.6f); }},
      {"sound", "bar_tree", [] { return Burst(0.5f, 0.1f, 160, 0.5f); }},
      {"sound", "take_chip", [] { return Blip(900, 1400, 0.15f, W::Sine); }},
      {"sound", "take_rabbit", [] { return Blip(1000, 1600, 0.15f, W::Sine); }},
      {"sound", "boat_start", [] { return Blip(70, 110, 0.8f, W::Saw); }},
      {"sound", "boat_stop", [] { return Blip(110, 60, 0.8f, W::Saw); }},
      {"sound", "heli_start", [] { return Blip(20, 30, 1.0f, W::Square); }},
      {"sound", "heli_stop", [] { return Blip(30, 15, 1.0f, W::Square); }},
      {"sound", "train_start", [] { return Blip(60, 90, 0.8f, W::Saw); }},
      {"sound", "train_stop", [] { return Burst(0.8f, 0.3f, 0, 0); }},
      {"sound", "train_signal", [] { return Arpeggio({74, 71}, 0.3f, W::Square, 0.2f); }},
  };
  for (int i = 0; i < 3; ++i) {
    s.push_back({"sound", "salute0" + std::to_string(i), [i] { return Burst(0.9f, 0.25f, 70.0f + 20 * i, 0.6f); }});
    s.push_back({"sound", "explosion0" + std::to_string(i), [i] { return Burst(1.2f, 0.35f, 45.0f + 10 * i, 0.7f); }});
  }
  // The rain and the storm loop for as long as the weather lasts; the others play now and then.
  const struct {
    const char* name;
    float seconds;
    AmbienceStyle style;
  } ambis[] = {{"ambi_rain", 20, {1.0f, 2500, 0.3f, 9, {}, {}, true}},
               {"storm", 16, {1.0f, 1500, 0.5f, 5, {}, {}, true}},
               {"ambi_sea", 20, {1.0f, 700, 0.8f, 7, {43, 50}, {}, false}},
               {"ambi_jungle", 20, {0.5f, 1800, 0.4f, 6, {}, {79, 84, 81}, false}},
               {"ambi_mountain", 20, {1.0f, 500, 0.7f, 8, {48}, {}, false}},
               {"ambi_winter", 20, {1.0f, 900, 0.8f, 6, {}, {84, 88}, false}},
               {"ambi_sands", 20, {1.0f, 400, 0.6f, 10, {50, 57}, {}, false}}};
  uint32_t seed = 1;
  for (const auto& a : ambis) {
    const AmbienceStyle style = a.style;
    const float seconds = a.seconds;
    const uint32_t own = seed++;
    s.push_back({"sound", a.name, [style, seconds, own] { return RenderAmbience(style, seconds, own); }});
  }
  for (int i = 0; i < kMusicTracks; ++i)
    s.push_back({"music", "music" + std::to_string(i), [i] { return RenderScore(ComposeTrack(i)); }});
  return s;
}

}  // namespace datagen
