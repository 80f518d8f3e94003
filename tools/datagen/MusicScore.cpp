#include "tools/datagen/MusicScore.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace datagen {

namespace {

constexpr int kBarEighths = 8;
constexpr int kNoTarget = -100;

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
// Dorian: a minor that stays mild.
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
const int kRoots[kMusicTracks] = {57, 60, 55, 62, 53, 58, 59, 56};
const float kTempos[kMusicTracks] = {84, 92, 76, 96, 88, 80, 100, 72};

// One chord (its root's scale degree) a bar, for the main, second and middle sections; the
// diminished triad is left out.
struct Progressions {
  int a[8], b[8], c[8], outro[4];
};
const Progressions kMajorProgressions[2] = {
    {{0, 5, 3, 4, 0, 5, 1, 4}, {3, 4, 2, 5, 3, 4, 1, 4}, {5, 2, 3, 0, 5, 2, 3, 4}, {3, 4, 0, 0}},
    {{0, 3, 5, 4, 0, 3, 1, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, {3, 3, 0, 0, 5, 5, 1, 4}, {1, 4, 0, 0}}};
const Progressions kMinorProgressions[2] = {
    {{0, 6, 3, 0, 2, 6, 3, 4}, {2, 6, 0, 3, 2, 6, 1, 4}, {3, 2, 1, 0, 3, 6, 3, 4}, {3, 6, 0, 0}},
    {{0, 3, 0, 6, 0, 3, 1, 4}, {2, 3, 6, 0, 2, 3, 6, 4}, {1, 2, 3, 0, 1, 2, 3, 6}, {3, 4, 0, 0}}};

// Eighths of one bar; a negative length is a rest.
const std::vector<int> kOpeningBars[] = {{2, 2, 2, 2}, {3, 1, 2, 2}, {4, 2, 2},       {2, 1, 1, 4},
                                         {2, 2, 4},    {1, 1, 2, 2, 2}, {3, 3, 2}};
const std::vector<int> kClosingBars[] = {{4, 2, 2}, {6, 2}, {2, 2, 4}, {3, 3, 2}, {2, 4, -2}, {4, -2, 2}};

class Random {
 public:
  explicit Random(uint32_t seed) : m_state(seed * 2654435761u + 0x9E3779B9u) {}
  int Below(int n) {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return int(m_state % uint32_t(n));
  }
  bool Chance(int percent) { return Below(100) < percent; }
  // Evenly in [-amount, amount].
  float Jitter(float amount) { return amount * (float(Below(2001)) / 1000.0f - 1.0f); }
  // Mostly steps, sometimes a small leap.
  int Step() {
    const int steps[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2, 3, -3};
    return steps[Below(11)];
  }

 private:
  uint32_t m_state;
};

int Mod7(int v) { return ((v % 7) + 7) % 7; }

bool InChord(int degree, int chord) {
  const int r = Mod7(degree - chord);
  return r == 0 || r == 2 || r == 4;
}

int NearestChordTone(int degree, int chord) {
  for (int d : {0, 1, -1, 2, -2})
    if (InChord(degree + d, chord)) return degree + d;
  return degree;
}

struct Motif {
  std::vector<int> rhythm;  // eighths per note
  std::vector<int> steps;   // scale steps from the note before
};

Motif NewMotif(Random& random, bool closing = false) {
  Motif m;
  const std::vector<int>& first = kOpeningBars[random.Below(7)];
  const std::vector<int>& second = closing ? kClosingBars[random.Below(2)] : kClosingBars[random.Below(6)];
  m.rhythm = first;
  m.rhythm.insert(m.rhythm.end(), second.begin(), second.end());
  for (size_t i = 0; i < m.rhythm.size(); ++i) m.steps.push_back(i == 0 ? 0 : random.Step());
  return m;
}

// The same opening with a new ending.
Motif Varied(Motif m, Random& random) {
  for (size_t i = std::max<size_t>(1, m.steps.size() - 2); i < m.steps.size(); ++i) m.steps[i] = random.Step();
  return m;
}

Motif Inverted(Motif m) {
  for (int& s : m.steps) s = -s;
  return m;
}

// Twice as slow: two bars become four.
Motif Augmented(Motif m) {
  for (int& length : m.rhythm) length *= 2;
  return m;
}

// Some even notes split into a note and a passing eighth.
Motif Ornamented(const Motif& m, Random& random) {
  Motif out;
  for (size_t i = 0; i < m.rhythm.size(); ++i) {
    const int length = m.rhythm[i];
    if (length >= 2 && length % 2 == 0 && random.Chance(40)) {
      out.rhythm.insert(out.rhythm.end(), {length - 1, 1});
      out.steps.insert(out.steps.end(), {m.steps[i], random.Chance(50) ? 1 : -1});
    } else {
      out.rhythm.push_back(length);
      out.steps.push_back(m.steps[i]);
    }
  }
  return out;
}

struct MelodyNote {
  int eighth;  // from the start of the piece
  int length;
  int degree;
};

class Composer {
 public:
  Composer(int index, Score& score)
      : m_random(uint32_t(index) + 1),
        m_root(kRoots[index]),
        m_scale(index % 2 == 1 ? kDorian : kMajor),
        m_score(score) {
    m_score.beat = 60.0f / kTempos[index];
  }

  void SetChords(const std::vector<int>& chords) { m_chords = chords; }
  Random& Rng() { return m_random; }

  // A motif from a bar on, starting a step from degree; notes on the beat land on tones of
  // their bar's chord, and the last one on target when there is one. Answers the notes.
  std::vector<MelodyNote> Melody(const Motif& m, int bar, int& degree, int low, int high, int target = kNoTarget) {
    std::vector<MelodyNote> notes;
    int eighth = bar * kBarEighths;
    for (size_t i = 0; i < m.rhythm.size(); ++i) {
      const int length = m.rhythm[i];
      if (length < 0) {
        eighth -= length;
        continue;
      }
      degree += m.steps[i];
      if (degree > high) degree = high - (degree - high);
      if (degree < low) degree = low + (low - degree);
      if (eighth % 4 == 0) degree = NearestChordTone(degree, ChordAt(eighth));
      if (target != kNoTarget && i + 1 == m.rhythm.size()) {
        const int below = degree - Mod7(degree - target);
        degree = degree - below <= 3 ? below : below + 7;
      }
      notes.push_back({eighth, length, degree});
      eighth += length;
    }
    return notes;
  }

  void Play(const std::vector<MelodyNote>& notes, Instrument instrument, float velocity, int shift, float pan,
            float legato = 0.92f) {
    for (const MelodyNote& n : notes) {
      const float accent = n.eighth % 4 == 0 ? 1.0f : 0.85f;
      Add(instrument, n.eighth, n.length * legato, n.degree + shift, velocity * accent, pan, 0.006f);
    }
  }

  // The chord held for bars, voiced around the key's root.
  void Pad(int bar, int bars, float velocity) {
    const int chord = Voiced(ChordAt(bar * kBarEighths));
    int i = 0;
    for (int tone : {0, 2, 4, 6}) {
      const float pan = (i++ - 1.5f) * 0.4f;
      Add(Instrument::Pad, bar * kBarEighths, float(bars * kBarEighths), chord + tone, velocity, pan, 0);
    }
  }

  // Broken chords in eighths (or quarters) under the tune.
  void Arpeggio(int bar, bool quarters, int shift, float velocity) {
    static const int kPatterns[3][8] = {{0, 2, 4, 7, 4, 2, 4, 2}, {0, 4, 2, 7, 0, 4, 2, 4}, {0, 2, 4, 2, 7, 4, 2, 4}};
    const int chord = Voiced(ChordAt(bar * kBarEighths));
    const int* pattern = kPatterns[(bar / 4) % 3];
    for (int e = 0; e < kBarEighths; e += quarters ? 2 : 1) {
      const float length = quarters ? 3.0f : 2.5f;
      Add(Instrument::Keys, bar * kBarEighths + e, length, chord + pattern[e] + shift, velocity * (e == 0 ? 1 : 0.8f),
          0.3f, 0.004f);
    }
  }

  // Bass: one long note, two halves, or a walking pattern of quarters.
  void Bass(int bar, int notesInBar, float velocity) {
    const int chord = ChordAt(bar * kBarEighths);
    const int root = chord <= 2 ? chord - 7 : chord - 14;
    static const int kWalk[4] = {0, 0, 4, 2};
    const int length = kBarEighths / notesInBar;
    for (int n = 0; n < notesInBar; ++n) {
      const int degree = root + (notesInBar == 4 ? kWalk[n] : notesInBar == 2 && n == 1 ? 4 : 0);
      Add(Instrument::Bass, bar * kBarEighths + n * length, length * 0.9f, degree, velocity, 0, 0);
    }
  }

  // Short chords on the off-beats.
  void Offbeats(int bar, float velocity, bool sparse) {
    const int chord = Voiced(ChordAt(bar * kBarEighths)) + 7;
    for (int e = sparse ? 3 : 1; e < kBarEighths; e += sparse ? 4 : 2)
      for (int tone : {0, 2, 4}) Add(Instrument::Pluck, bar * kBarEighths + e, 0.8f, chord + tone, velocity, -0.35f, 0.003f);
  }

  void Kick(int bar, float velocity) {
    for (int e : {0, 4}) m_score.notes.push_back({Instrument::Kick, Seconds(bar * kBarEighths + e), 0.4f, 36, velocity, 0});
  }

 private:
  int ChordAt(int eighth) const {
    const size_t bar = size_t(eighth / kBarEighths);
    return m_chords[std::min(bar, m_chords.size() - 1)];
  }

  // Chord roots above the fourth degree go down an octave, so the voicings stay close.
  static int Voiced(int chord) { return chord <= 3 ? chord : chord - 7; }

  float Seconds(float eighths) const { return eighths * m_score.beat / 2; }

  int Pitch(int degree) const {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return m_root + 12 * octave + m_scale[degree - 7 * octave];
  }

  void Add(Instrument instrument, int eighth, float eighths, int degree, float velocity, float pan, float jitter) {
    const float start = std::max(0.0f, Seconds(float(eighth)) + m_random.Jitter(jitter));
    m_score.notes.push_back({instrument, start, Seconds(eighths), Pitch(degree),
                             velocity * (1 + m_random.Jitter(0.08f)), pan});
  }

  Random m_random;
  int m_root;
  const int* m_scale;
  Score& m_score;
  std::vector<int> m_chords;
};

std::vector<MelodyNote> Lowered(std::vector<MelodyNote> notes, int steps) {
  for (MelodyNote& n : notes) n.degree -= steps;
  return notes;
}

}  // namespace

// Intro, A, B, a quieter middle C, A again with more in it, and a close on the tonic:
// forty bars, long enough that no part repeats soon.
Score ComposeTrack(int index) {
  Score score;
  Composer c(index, score);
  Random& random = c.Rng();
  const Progressions* table = index % 2 == 1 ? kMinorProgressions : kMajorProgressions;
  const Progressions& p = table[(index / 2) % 2];
  std::vector<int> chords(p.a, p.a + 4);
  for (const int* section : {p.a, p.b, p.c, p.a}) chords.insert(chords.end(), section, section + 8);
  chords.insert(chords.end(), p.outro, p.outro + 4);
  c.SetChords(chords);
  const int bars = int(chords.size());

  const Instrument leads[3] = {Instrument::Lead, Instrument::Keys, Instrument::Pluck};
  const Instrument lead = leads[index % 3];
  const Instrument middle = lead == Instrument::Lead ? Instrument::Keys : Instrument::Lead;
  const Motif m = NewMotif(random);
  const Motif n = NewMotif(random);
  const Motif b = NewMotif(random);
  const int low = 4, high = 14;
  int degree = 7;

  for (int bar = 0; bar < 4; ++bar) {
    c.Pad(bar, 1, 0.10f);
    if (bar > 0) c.Arpeggio(bar, true, 0, 0.16f);
    if (bar > 1) c.Bass(bar, 1, 0.30f);
  }
  // A: the motif, its varied repeat, a second idea and a cadence.
  c.Play(c.Melody(m, 4, degree, low, high), lead, 0.5f, 0, 0.1f);
  c.Play(c.Melody(Varied(m, random), 6, degree, low, high), lead, 0.5f, 0, 0.1f);
  c.Play(c.Melody(n, 8, degree, low, high), lead, 0.5f, 0, 0.1f);
  c.Play(c.Melody(NewMotif(random, true), 10, degree, low, high, p.a[7]), lead, 0.5f, 0, 0.1f);
  for (int bar = 4; bar < 12; ++bar) {
    c.Arpeggio(bar, false, 0, 0.15f);
    c.Bass(bar, 2, 0.32f);
  }
  // B: a new motif in sequence and upside down, over a walking bass and off-beat chords.
  degree = 9;
  c.Play(c.Melody(b, 12, degree, low, high), lead, 0.48f, 0, -0.1f);
  degree += 2;
  c.Play(c.Melody(b, 14, degree, low, high), lead, 0.48f, 0, -0.1f);
  c.Play(c.Melody(Inverted(b), 16, degree, low, high), lead, 0.48f, 0, -0.1f);
  c.Play(c.Melody(NewMotif(random, true), 18, degree, low, high, p.b[7]), lead, 0.48f, 0, -0.1f);
  for (int bar = 12; bar < 20; ++bar) {
    c.Pad(bar, 1, 0.05f);
    c.Offbeats(bar, 0.10f, false);
    c.Bass(bar, 4, 0.30f);
    c.Kick(bar, 0.35f);
  }
  // C: the first motif slowed down, lower and on another voice, over held chords.
  degree = 2;
  c.Play(c.Melody(Augmented(m), 20, degree, -3, 7), middle, 0.45f, 0, 0.0f, 0.97f);
  c.Play(c.Melody(Augmented(Inverted(n)), 24, degree, -3, 7, p.c[7]), middle, 0.45f, 0, 0.0f, 0.97f);
  for (int bar = 20; bar < 28; ++bar) {
    c.Pad(bar, 1, 0.11f);
    c.Arpeggio(bar, true, 7, 0.09f);
    c.Bass(bar, 1, 0.30f);
  }
  // A again, ornamented and doubled a third below.
  degree = 7;
  std::vector<MelodyNote> again;
  const Motif phrases[4] = {Ornamented(m, random), Ornamented(Varied(m, random), random), Varied(n, random),
                            NewMotif(random, true)};
  for (int i = 0; i < 4; ++i) {
    const std::vector<MelodyNote> phrase = c.Melody(phrases[i], 28 + 2 * i, degree, low, high, i == 3 ? 0 : kNoTarget);
    again.insert(again.end(), phrase.begin(), phrase.end());
  }
  c.Play(again, lead, 0.5f, 0, 0.15f);
  c.Play(Lowered(again, 2), middle, 0.22f, 0, -0.3f);
  for (int bar = 28; bar < 36; ++bar) {
    c.Pad(bar, 1, 0.05f);
    c.Arpeggio(bar, false, 0, 0.14f);
    c.Offbeats(bar, 0.09f, true);
    c.Bass(bar, 2, 0.32f);
    c.Kick(bar, 0.28f);
  }
  // Close: a last phrase down to the tonic, then the chord rings out.
  degree = 9;
  c.Play(c.Melody(NewMotif(random, true), 36, degree, low, high, 7), lead, 0.45f, 0, 0.1f);
  for (int bar = 36; bar < 38; ++bar) {
    c.Pad(bar, 1, 0.09f);
    c.Arpeggio(bar, true, 0, 0.13f);
    c.Bass(bar, 1, 0.30f);
  }
  c.Pad(38, 2, 0.10f);
  c.Bass(38, 1, 0.28f);
  score.seconds = bars * 4 * score.beat + 3.0f;
  return score;
}

}  // namespace datagen
