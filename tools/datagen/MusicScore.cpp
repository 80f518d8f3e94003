#include "tools/datagen/MusicScore.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tools/datagen/MusicStyles.h"

namespace datagen {

namespace {

constexpr int kBarEighths = 8;
constexpr int kNoTarget = -100;

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
// Dorian: a minor that stays mild.
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};

// One chord (its root's scale degree) a bar for the progressions 'A' to 'D'; a four-bar
// section takes the last four, so it too ends on its cadence. Diminished triads are left out.
using Progressions = int[4][8];
const Progressions kMajorProgressions[4] = {
    {{0, 5, 3, 4, 0, 5, 1, 4}, {3, 4, 2, 5, 3, 4, 1, 4}, {5, 2, 3, 0, 5, 2, 3, 4}, {0, 3, 0, 4, 5, 3, 1, 4}},
    {{0, 3, 5, 4, 0, 3, 1, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, {3, 3, 0, 0, 5, 5, 1, 4}, {1, 4, 0, 5, 1, 4, 3, 4}},
    {{0, 4, 5, 3, 0, 4, 3, 4}, {5, 4, 3, 4, 5, 4, 1, 4}, {1, 4, 0, 5, 1, 4, 2, 4}, {3, 0, 3, 0, 1, 5, 1, 4}},
    {{0, 2, 3, 4, 0, 2, 3, 4}, {3, 0, 3, 4, 5, 2, 1, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, {0, 5, 1, 4, 0, 5, 3, 4}}};
const Progressions kMinorProgressions[4] = {
    {{0, 6, 3, 0, 2, 6, 3, 4}, {2, 6, 0, 3, 2, 6, 1, 4}, {3, 2, 1, 0, 3, 6, 3, 4}, {0, 3, 0, 6, 2, 3, 6, 4}},
    {{0, 3, 0, 6, 0, 3, 1, 4}, {2, 3, 6, 0, 2, 3, 6, 4}, {1, 2, 3, 0, 1, 2, 3, 6}, {3, 6, 0, 2, 3, 6, 1, 4}},
    {{0, 2, 6, 3, 0, 2, 6, 4}, {3, 0, 3, 6, 1, 2, 3, 4}, {6, 3, 0, 0, 6, 3, 1, 4}, {0, 6, 0, 3, 2, 6, 3, 6}},
    {{0, 6, 2, 3, 0, 6, 2, 4}, {3, 4, 0, 0, 3, 4, 6, 6}, {2, 3, 6, 0, 2, 1, 3, 4}, {0, 1, 2, 6, 0, 1, 3, 4}}};

// The half-time feel of a bridge, and the breakdown's shaker alone.
const Groove kHalfTime = {"x.........x.....", "........x.......", "x...x...x...x...", 0};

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

std::vector<MelodyNote> Lowered(std::vector<MelodyNote> notes, int steps) {
  for (MelodyNote& n : notes) n.degree -= steps;
  return notes;
}

// Pans of the layers: the tune near the middle, the accompaniment to the sides.
constexpr float kLeadPan = 0.15f, kCounterPan = -0.6f, kCompPan = 0.75f, kComp2Pan = -0.75f;

// Picked through a pointer: the debug build takes the conditional's array for a temporary.
const Progressions& ProgressionsOf(bool minor, int index) {
  const Progressions* table = minor ? kMinorProgressions : kMajorProgressions;
  return table[(index / 2) % 4];
}

class Composer {
 public:
  Composer(int index, Score& score)
      : m_style(StyleOf(index)),
        m_random(uint32_t(index) + 1),
        m_scale(m_style.minor ? kDorian : kMajor),
        m_progressions(ProgressionsOf(m_style.minor, index)),
        m_score(score) {
    m_score.beat = 60.0f / m_style.tempo;
    m_themes[0] = NewMotif(m_random);
    m_themes[1] = NewMotif(m_random);
    m_answer = NewMotif(m_random);
  }

  // The chords of the whole form, one a bar.
  void LayOutChords() {
    for (const Section& s : m_style.form) {
      const int* progression = m_progressions[s.chords - 'A'];
      m_chords.insert(m_chords.end(), progression + 8 - s.bars, progression + 8);
    }
  }

  void Compose() {
    int bar = 0;
    int themes = 0;
    for (const Section& s : m_style.form) {
      const int cadence = m_chords[size_t(bar + s.bars - 1)];
      switch (s.role) {
        case Role::Theme: Theme(s, bar, cadence, themes++); break;
        case Role::Answer: Answer(s, bar, cadence); break;
        case Role::Bridge: Bridge(s, bar, cadence); break;
        case Role::Breakdown: Breakdown(s, bar, cadence); break;
        case Role::Climax: Climax(s, bar, cadence); break;
      }
      bar += s.bars;
    }
    LeadIn(bar - 1);
    m_score.seconds = float(bar * 4) * m_score.beat;
  }

 private:
  // Motif, varied motif, second idea, cadence; the theme's later returns ornamented.
  void Theme(const Section& s, int bar, int cadence, int time) {
    std::vector<Motif> phrases = {m_themes[0], Varied(m_themes[0], m_random), m_themes[1], NewMotif(m_random, true)};
    if (time > 0)
      for (Motif& m : phrases) m = Ornamented(m, m_random);
    int degree = 7;
    Play(Phrases(phrases, s, bar, degree, 4, 14, cadence), *m_style.lead, 0.5f, kLeadPan);
    for (int b = bar; b < bar + s.bars; ++b) {
      Comp(m_style.comping, *m_style.comp, b, 0.16f, 0, kCompPan);
      Pad(b, 0.05f);
      Bass(m_style.bassLine, m_style.groove, b, 0.32f);
      Drums(m_style.groove, b, 1.0f, false);
    }
  }

  // A new motif in sequence and upside down, over other accompaniment and the second groove.
  void Answer(const Section& s, int bar, int cadence) {
    int degree = 9;
    std::vector<Motif> phrases = {m_answer, m_answer, Inverted(m_answer), NewMotif(m_random, true)};
    Play(Phrases(phrases, s, bar, degree, 5, 15, cadence), *m_style.lead, 0.46f, -kLeadPan);
    for (int b = bar; b < bar + s.bars; ++b) {
      Comp(m_style.comping2, *m_style.comp2, b, 0.16f, 0, kComp2Pan);
      Bass(m_style.bassLine2, m_style.second, b, 0.32f);
      Drums(m_style.second, b, 1.0f, true);
    }
  }

  // The theme slowed down, lower and on the counter voice, over held chords and half-time.
  void Bridge(const Section& s, int bar, int cadence) {
    int degree = 2;
    std::vector<Motif> phrases = {Augmented(m_themes[0]), Augmented(Inverted(m_themes[1]))};
    Play(Phrases(phrases, s, bar, degree, -3, 8, cadence, 4), *m_style.counter, 0.5f, kCounterPan, 0.97f);
    for (int b = bar; b < bar + s.bars; ++b) {
      Pad(b, 0.11f);
      Comp(Comping::Quarters, *m_style.comp, b, 0.1f, 7, kCompPan);
      Bass(BassLine::Whole, kHalfTime, b, 0.3f);
      Drums(kHalfTime, b, 0.8f, false);
    }
  }

  // Broken chords and the second idea on the counter voice; only the shaker keeps time.
  void Breakdown(const Section& s, int bar, int cadence) {
    int degree = 4;
    std::vector<Motif> phrases = {m_themes[1], Inverted(m_answer), Varied(m_themes[1], m_random), NewMotif(m_random, true)};
    Play(Phrases(phrases, s, bar, degree, 0, 10, cadence), *m_style.counter, 0.46f, kCounterPan);
    for (int b = bar; b < bar + s.bars; ++b) {
      Pad(b, 0.12f);
      Comp(Comping::Arpeggio, *m_style.comp2, b, 0.22f, 7, kComp2Pan);
      Bass(BassLine::Whole, kHalfTime, b, 0.26f);
      Shaker(m_style.groove, b, 0.9f);
    }
  }

  // The theme ornamented and doubled a third below, with both accompaniments.
  void Climax(const Section& s, int bar, int cadence) {
    std::vector<Motif> phrases = {Ornamented(m_themes[0], m_random), Ornamented(Varied(m_themes[0], m_random), m_random),
                                  Varied(m_themes[1], m_random), NewMotif(m_random, true)};
    int degree = 7;
    const std::vector<MelodyNote> tune = Phrases(phrases, s, bar, degree, 4, 14, cadence);
    Play(tune, *m_style.lead, 0.5f, kLeadPan);
    Play(Lowered(tune, 2), *m_style.counter, 0.24f, kCounterPan);
    for (int b = bar; b < bar + s.bars; ++b) {
      Comp(m_style.comping, *m_style.comp, b, 0.14f, 0, kCompPan);
      Comp(m_style.comping2, *m_style.comp2, b, 0.09f, 7, kComp2Pan);
      Pad(b, 0.05f);
      Bass(m_style.bassLine, m_style.groove, b, 0.34f);
      Drums(m_style.groove, b, 1.0f, true);
    }
  }

  // The loop's last bar runs into its first: a snare fill swells up to the downbeat, and the
  // kick and the bass walk down the last beat onto the first root, so the loop goes on where
  // it would otherwise fall quiet and start again.
  void LeadIn(int bar) {
    constexpr int kFrom = 12, kSteps = 16;
    const float start = float(bar * kBarEighths);
    for (int step = kFrom; step < kSteps; ++step) {
      const float rise = float(step - kFrom + 1) / float(kSteps - kFrom);
      Add(instruments::kSnare, start + float(step) / 2, 0.5f, 38, 0.3f + 0.6f * rise, 0.1f, 0.002f);
    }
    const int root = BassRoot(m_chords.front());
    for (int e : {6, 7}) {
      Add(*m_style.bass, start + float(e), 1.0f, Pitch(root + 8 - e), 0.34f, 0, 0);
      Add(instruments::kKick, start + float(e), 0.5f, 36, 0.7f, 0, 0.002f);
    }
    Add(instruments::kKick, start + 7.5f, 0.5f, 36, 0.5f, 0, 0.002f);
  }

  // Two-bar phrases (or longer ones, every barsEach) from bar on, as far as the section goes;
  // the last lands on the cadence's root.
  std::vector<MelodyNote> Phrases(const std::vector<Motif>& phrases, const Section& s, int bar, int& degree, int low,
                                  int high, int cadence, int barsEach = 2) {
    std::vector<MelodyNote> tune;
    const int end = bar + s.bars;
    const int count = std::min(int(phrases.size()), (end - bar) / barsEach);
    for (int i = 0; i < count; ++i) {
      const bool last = i + 1 == count;
      const Motif& m = last && count < int(phrases.size()) ? phrases.back() : phrases[size_t(i)];
      const std::vector<MelodyNote> notes = Melody(m, bar + i * barsEach, degree, low, high, last ? cadence : kNoTarget);
      tune.insert(tune.end(), notes.begin(), notes.end());
    }
    return tune;
  }

  // A motif from a bar on, starting a step from degree; notes on the beat land on tones of
  // their bar's chord, and the last one on target when there is one.
  std::vector<MelodyNote> Melody(const Motif& m, int bar, int& degree, int low, int high, int target) {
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

  void Play(const std::vector<MelodyNote>& notes, const Instrument& instrument, float velocity, float pan,
            float legato = 0.92f) {
    for (const MelodyNote& n : notes) {
      const float accent = n.eighth % 4 == 0 ? 1.0f : 0.85f;
      Add(instrument, float(n.eighth), float(n.length) * legato, Pitch(n.degree), velocity * accent, pan, 0.006f);
    }
  }

  // The chord held for the bar, voiced around the key's root.
  void Pad(int bar, float velocity) {
    const int chord = Voiced(ChordAt(bar * kBarEighths));
    for (int tone : {0, 2, 4, 6}) Add(*m_style.pad, float(bar * kBarEighths), kBarEighths, Pitch(chord + tone), velocity, 0, 0);
  }

  void Comp(Comping comping, const Instrument& instrument, int bar, float velocity, int shift, float pan) {
    static const int kPatterns[3][8] = {{0, 2, 4, 7, 4, 2, 4, 2}, {0, 4, 2, 7, 0, 4, 2, 4}, {0, 2, 4, 2, 7, 4, 2, 4}};
    const int chord = Voiced(ChordAt(bar * kBarEighths)) + shift;
    const float start = float(bar * kBarEighths);
    auto chordAt = [&](float eighth, float length, float v, float spread) {
      int i = 0;
      for (int tone : {0, 2, 4})
        Add(instrument, start + eighth + spread * float(i++), length, Pitch(chord + 7 + tone), v, pan, 0.003f);
    };
    switch (comping) {
      case Comping::Arpeggio:
      case Comping::Quarters: {
        const bool quarters = comping == Comping::Quarters;
        const int* pattern = kPatterns[(bar / 4) % 3];
        for (int e = 0; e < kBarEighths; e += quarters ? 2 : 1)
          Add(instrument, start + float(e), quarters ? 3.0f : 2.5f, Pitch(chord + pattern[e]), velocity * (e == 0 ? 1 : 0.8f),
              pan, 0.004f);
        break;
      }
      case Comping::Offbeats:
        for (int e = 1; e < kBarEighths; e += 2) chordAt(float(e), 0.8f, velocity * 0.7f, 0);
        break;
      case Comping::Block:
        for (int e = 0; e < kBarEighths; e += 2) chordAt(float(e), 1.5f, velocity * (e == 0 ? 0.8f : 0.6f), 0);
        break;
      case Comping::Broken:
        // The bass's root alternates with the chord, on a syncopated grid.
        for (float e : {0.0f, 1.5f, 3.0f, 5.0f, 6.0f}) chordAt(e, 1.2f, velocity * 0.65f, 0);
        break;
      case Comping::Strum:
        chordAt(0, 3, velocity * 0.8f, 0.06f);
        chordAt(3, 4.5f, velocity * 0.6f, 0.06f);
        break;
    }
  }

  void Bass(BassLine line, const Groove& groove, int bar, float velocity) {
    const int root = BassRoot(ChordAt(bar * kBarEighths));
    const float start = float(bar * kBarEighths);
    auto note = [&](float eighth, float length, int degree, float v) {
      Add(*m_style.bass, start + eighth, length, Pitch(degree), v, 0, 0);
    };
    switch (line) {
      case BassLine::Whole: note(0, 7.6f, root, velocity); break;
      case BassLine::Halves:
        note(0, 3.6f, root, velocity);
        note(4, 3.6f, root + 4, velocity * 0.9f);
        break;
      case BassLine::Walking: {
        static const int kWalk[4] = {0, 2, 4, 2};
        for (int q = 0; q < 4; ++q) note(float(q * 2), 1.8f, root + kWalk[q], velocity * (q == 0 ? 1 : 0.85f));
        break;
      }
      case BassLine::Octaves:
        for (int e = 0; e < kBarEighths; ++e) note(float(e), 0.8f, root + (e % 2 ? 7 : 0), velocity * (e % 2 ? 0.7f : 0.9f));
        break;
      case BassLine::WithKick:
        // On every kick, held until the next one.
        for (int step = 0; step < 16; ++step) {
          if (groove.kick[step] == '.') continue;
          int next = step + 1;
          while (next < 16 && groove.kick[next] == '.') ++next;
          note(float(step) / 2, float(std::min(next - step, 6)) / 2 * 0.9f, root + (step >= 8 && step % 4 ? 4 : 0), velocity);
        }
        break;
    }
  }

  // Kick, snare and hats from the groove; the hats' partner is the shaker.
  void Drums(const Groove& groove, int bar, float velocity, bool shaker) {
    Hits(groove.kick, groove.swing, instruments::kKick, 36, bar, velocity * 0.9f, 0);
    Hits(groove.snare, groove.swing, instruments::kSnare, 38, bar, velocity * 0.5f, 0.1f);
    Hits(groove.hat, groove.swing, instruments::kHat, 42, bar, velocity * 0.3f, 0.6f);
    if (shaker) Shaker(groove, bar, velocity * 0.6f);
  }

  void Shaker(const Groove& groove, int bar, float velocity) {
    Hits("xoxoxoxoxoxoxoxo", groove.swing, instruments::kShaker, 70, bar, velocity * 0.3f, -0.6f);
  }

  void Hits(const char* pattern, float swing, const Instrument& instrument, int pitch, int bar, float velocity, float pan) {
    for (int step = 0; step < 16; ++step) {
      if (pattern[step] == '.') continue;
      const float sixteenth = float(step) + (step % 2 ? swing : 0);
      const float v = velocity * (pattern[step] == 'o' ? 0.5f : 1.0f) * (step % 4 == 0 ? 1.0f : 0.8f);
      Add(instrument, float(bar * kBarEighths) + sixteenth / 2, 0.5f, pitch, v, pan, 0.002f);
    }
  }

  int ChordAt(int eighth) const {
    const size_t bar = size_t(eighth / kBarEighths);
    return m_chords[std::min(bar, m_chords.size() - 1)];
  }

  // The bass plays a chord's root an octave or two under the tune.
  static int BassRoot(int chord) { return chord <= 2 ? chord - 7 : chord - 14; }

  // Chord roots above the fourth degree go down an octave, so the voicings stay close.
  static int Voiced(int chord) { return chord <= 3 ? chord : chord - 7; }

  float Seconds(float eighths) const { return eighths * m_score.beat / 2; }

  int Pitch(int degree) const {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return m_style.root + 12 * octave + m_scale[degree - 7 * octave];
  }

  void Add(const Instrument& instrument, float eighth, float eighths, int pitch, float velocity, float pan, float jitter) {
    const float start = std::max(0.0f, Seconds(eighth) + m_random.Jitter(jitter));
    m_score.notes.push_back({&instrument, start, Seconds(eighths), pitch, velocity * (1 + m_random.Jitter(0.08f)), pan});
  }

  const TrackStyle& m_style;
  Random m_random;
  const int* m_scale;
  const Progressions& m_progressions;
  Score& m_score;
  std::vector<int> m_chords;
  Motif m_themes[2], m_answer;
};

}  // namespace

Score ComposeTrack(int index) {
  Score score;
  Composer composer(index, score);
  composer.LayOutChords();
  composer.Compose();
  return score;
}

}  // namespace datagen
