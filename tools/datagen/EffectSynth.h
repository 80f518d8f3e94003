#pragma once
// The recipes of the short effects: each effect mixes its own notes, filtered noise of its own
// seed, pulses and sung syllables into a mono sketch, spread to stereo and levelled to its
// loudness.
#include <cstdint>
#include <vector>

namespace datagen {

enum class Wave { Sine, Square, Saw, Triangle };

class EffectTrack {
 public:
  EffectTrack(float seconds, uint32_t seed);

  // A note with a linear pitch glide from f0 to f1, an attack and an exponential decay.
  void Note(float start, float length, float f0, float f1, Wave wave, float gain, float attack = 0.005f,
            float decay = 0.0f);
  // Noise between lowHz and highHz with an attack and an exponential decay.
  void Noise(float start, float length, float lowHz, float highHz, float gain, float attack, float decay);
  // Noise between lowHz and highHz chopped into pulses whose rate glides from rate0 to rate1.
  void Pulses(float start, float length, float lowHz, float highHz, float rate0, float rate1, float gain);
  // A sung syllable: a buzz at f0 gliding to f1 through the formants of a vowel ('a', 'e',
  // 'i', 'o', 'u'). Breath 0..1 opens the voice: a fourth formant, the bite of the third and
  // the air of the breath, from a murmur to a call.
  void Syllable(float start, float length, float f0, float f1, char vowel, float gain, float breath = 0.3f);

  // Spread to stereo with a pan and levelled to a loudness in LUFS.
  std::vector<float> Stereo(float loudness, float pan = 0.0f) const;

 private:
  float NextNoise();

  std::vector<float> m_samples;
  uint32_t m_noise;
};

}  // namespace datagen
