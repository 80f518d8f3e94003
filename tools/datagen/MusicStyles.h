#pragma once
// What makes each music track its own: key, tempo, form, groove and instrumentation.
#include <vector>

#include "tools/datagen/MusicInstruments.h"

namespace datagen {

// What a section does; the composer plays each role its own way.
enum class Role {
  Theme,      // the main motif over the main groove
  Answer,     // a second motif, other accompaniment, the second groove
  Bridge,     // the motif slowed down on another voice, over held chords, half-time drums
  Breakdown,  // no drums but a shaker, broken chords on a bell-like voice
  Climax,     // the theme ornamented and doubled, everything playing
};

// A section of the form: which progression its chords follow, how long, and its role.
struct Section {
  char chords;  // 'A' .. 'D'
  int bars;
  Role role;
};

// One bar in sixteenths: 'x' a hit, 'o' a soft one, '.' a rest.
struct Groove {
  const char* kick;
  const char* snare;
  const char* hat;
  float swing;  // how late the off sixteenths come, as a share of a sixteenth
};

enum class Comping { Arpeggio, Quarters, Offbeats, Block, Broken, Strum };
enum class BassLine { Halves, Walking, Octaves, WithKick, Whole };

struct TrackStyle {
  int root;  // MIDI note of the key
  bool minor;
  float tempo;  // beats a minute
  std::vector<Section> form;
  Groove groove, second;
  const Instrument* lead;
  const Instrument* counter;  // the bridge's and the doubling voice
  const Instrument* comp;
  const Instrument* comp2;
  const Instrument* pad;
  const Instrument* bass;
  Comping comping, comping2;
  BassLine bassLine, bassLine2;
};

const TrackStyle& StyleOf(int track);

}  // namespace datagen
