#pragma once
// A generated music track as notes: a piece in sections over chord progressions, its melody
// grown from a few motifs that come back varied, played as one seamless loop.
#include <vector>

#include "tools/datagen/MusicInstruments.h"

namespace datagen {

struct ScoreNote {
  const Instrument* instrument;
  float start;   // seconds
  float length;  // seconds until the note is let go
  int pitch;     // MIDI note
  float velocity;
  float pan;  // -1 left .. 1 right
};

struct Score {
  float seconds = 0;  // one pass of the loop; notes that ring past it sound at its start
  float beat = 0;     // seconds
  std::vector<ScoreNote> notes;
};

constexpr int kMusicTracks = 8;

Score ComposeTrack(int index);

}  // namespace datagen
