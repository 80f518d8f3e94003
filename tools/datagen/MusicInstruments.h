#pragma once
// The music's instruments: each one record of its envelope, its sends and the sound of one
// note, so a new instrument is one more record.
#include <cstdint>

namespace datagen {

struct StereoSample {
  float left, right;
};

// One sounding note: its oscillators' phases in turns, each kept in [0, 1) so long notes stay
// in tune, a brightness that fades, and noise of its own.
class Tone {
 public:
  Tone(float frequency, float brightSeconds, uint32_t seed);

  // The phase of oscillator i before it advances by one frame at hz.
  float Advance(int i, float hz);
  float Noise();  // evenly in [-1, 1)
  void Fade() { m_bright *= m_fall; }

  float frequency;
  float bright() const { return m_bright; }
  float low = 0, lower = 0;  // filter memory of the noise voices

 private:
  float m_fall;
  float m_bright = 1;
  float m_phase[4] = {0, 0, 0, 0};
  uint32_t m_noise;
};

struct Instrument {
  float attack;         // seconds
  float decay;          // time constant of the fall after the attack, 0 holds
  float release;        // seconds after the note is let go
  float gain;
  float echo;           // share sent to the echo
  float room;           // share sent to the room
  float brightSeconds;  // how fast the bright part (partials, modulation, a drum's pitch) fades
  StereoSample (*sound)(Tone& tone, float seconds);
};

float Sine(float turns);

namespace instruments {
extern const Instrument kFlute, kReed, kElectricPiano, kBell, kMarimba, kPluck, kPad, kStrings, kBass, kSynthBass,
    kKick, kSnare, kHat, kShaker;
}

}  // namespace datagen
