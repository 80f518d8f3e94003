#pragma once
// A generated music track as notes: a calm piece in sections over chord progressions, its
// melody grown from a few motifs that come back varied.
#include <vector>

namespace datagen {

enum class Instrument { Lead, Keys, Pad, Bass, Pluck, Kick };

struct ScoreNote {
  Instrument instrument;
  float start;   // seconds
  float length;  // seconds until the note is let go
  int pitch;     // MIDI note
  float velocity;
  float pan;  // -1 left .. 1 right
};

struct Score {
  float seconds = 0;
  float beat = 0;  // seconds
  std::vector<ScoreNote> notes;
};

constexpr int kMusicTracks = 8;

Score ComposeTrack(int index);

}  // namespace datagen
