#pragma once
// The one direction every railway runs: from the top left down to the right, in world units
// (y up). The train drives along it and the ground picture lays its rails along it.

inline constexpr float kTrackDirectionX = 0.919146f;
inline constexpr float kTrackDirectionY = -0.393918f;

// Where a level lays its terminal: the track passes this far above the terminal's position, so
// the train stops behind the station, within its reach, and the station's picture keeps its roof
// below the train.
inline constexpr float kTrackAboveTerminal = 51.4f;
