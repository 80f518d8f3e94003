/*
 * Keeps the musical settings of the eight tracks in one constant table and hands out a row by
 * track number. The composer walks a row's form: a section's letter picks a progression, its bar
 * count says how many of that progression's last chords to use, and its role decides which voices,
 * patterns and groove play. So letters stay within 'A' to 'D' and a section has at most 8 bars,
 * the length of a progression. Groove strings need 16 characters, since steps 0 to 15 are read
 * without a check for the end. The six voices are positional: lead, counter, comp, comp2, pad,
 * bass.
 */
#include "tools/datagen/MusicStyles.h"

namespace datagen {

namespace {

using namespace instruments;
using R = Role;

// Every form ends on a dominant that leads back into its first bar, and on a full section,
// so the loop has no seam and no lull before it.
const TrackStyle kStyles[] = {
    // The menu and the map: light and open.
    {57, false, 84, {{'A', 8, R::Theme}, {'B', 8, R::Answer}, {'D', 4, R::Breakdown}, {'C', 8, R::Bridge}, {'A', 8, R::Climax}},
     {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", 0},
     {"x..x....x.x.....", "....x.......x..o", "xxx.xxx.xxx.xxx.", 0},
     &kFlute, &kElectricPiano, &kElectricPiano, &kPluck, &kPad, &kBass,
     Comping::Arpeggio, Comping::Offbeats, BassLine::Halves, BassLine::Walking},
    // A shuffle.
    {60, true, 96, {{'A', 8, R::Theme}, {'A', 8, R::Answer}, {'B', 8, R::Breakdown}, {'C', 8, R::Theme}, {'B', 8, R::Climax}},
     {"x.....x...x.....", "....x.......x..o", "x.xxx.xxx.xxx.xx", 0.33f},
     {"x.....x.x.x.....", "....x..o....x...", "x.x.x.x.x.x.x.x.", 0.33f},
     &kReed, &kBell, &kPluck, &kElectricPiano, &kStrings, &kSynthBass,
     Comping::Strum, Comping::Block, BassLine::WithKick, BassLine::Octaves},
    // A bossa: syncopated, on a marimba.
    {55, false, 80, {{'A', 8, R::Theme}, {'B', 4, R::Answer}, {'A', 8, R::Theme}, {'C', 8, R::Bridge}, {'B', 4, R::Answer}, {'D', 8, R::Climax}},
     {"x..x....x..x....", "...x..x...x..x..", "xoxoxoxoxoxoxoxo", 0},
     {"x..x..x.x..x....", "...x..x....x.x..", "xoxoxoxoxoxoxoxo", 0},
     &kMarimba, &kFlute, &kPluck, &kBell, &kPad, &kBass,
     Comping::Broken, Comping::Arpeggio, BassLine::WithKick, BassLine::Halves},
    // Driving, four on the floor.
    {62, true, 104, {{'A', 8, R::Theme}, {'B', 8, R::Bridge}, {'C', 8, R::Breakdown}, {'D', 8, R::Answer}, {'A', 8, R::Climax}, {'B', 8, R::Answer}},
     {"x...x...x...x...", "....x.......x...", ".x.x.x.x.x.x.x.x", 0},
     {"x...x...x...x.x.", "....x.......xo.o", "xxxxxxxxxxxxxxxx", 0},
     &kBell, &kReed, &kSynthBass, &kElectricPiano, &kStrings, &kSynthBass,
     Comping::Arpeggio, Comping::Offbeats, BassLine::Octaves, BassLine::WithKick},
    // A lilting one-drop.
    {53, false, 86, {{'A', 8, R::Theme}, {'C', 8, R::Bridge}, {'D', 8, R::Breakdown}, {'B', 8, R::Answer}, {'A', 8, R::Climax}},
     {"........x.......", "........x.......", "x.x.x.x.x.x.x.x.", 0.2f},
     {"x.......x.......", "....x.......x...", "x.xxx.xxx.xxx.xx", 0.2f},
     &kElectricPiano, &kMarimba, &kPluck, &kBell, &kPad, &kBass,
     Comping::Offbeats, Comping::Broken, BassLine::WithKick, BassLine::Walking},
    // A slow ballad in half-time.
    {58, true, 76, {{'A', 8, R::Theme}, {'B', 8, R::Bridge}, {'C', 8, R::Answer}, {'A', 8, R::Climax}},
     {"x.........x.....", "........x.......", "x...x...x...x...", 0},
     {"x.......x.x.....", "........x.....o.", "x.x.x.x.x.x.x.x.", 0},
     &kStrings, &kFlute, &kElectricPiano, &kPluck, &kPad, &kBass,
     Comping::Quarters, Comping::Arpeggio, BassLine::Whole, BassLine::Halves},
    // Busy and funky.
    {59, false, 100, {{'A', 8, R::Theme}, {'B', 8, R::Answer}, {'A', 8, R::Theme}, {'D', 8, R::Breakdown}, {'C', 8, R::Bridge}, {'B', 8, R::Climax}},
     {"x..x..x...x..x..", "....x..o.o..x...", "xxxxxxxxxxxxxxxx", 0.12f},
     {"x.x...x...x.x...", "....x.......x.o.", "x.xxx.xxx.xxx.xx", 0.12f},
     &kPluck, &kReed, &kElectricPiano, &kMarimba, &kStrings, &kSynthBass,
     Comping::Block, Comping::Offbeats, BassLine::WithKick, BassLine::Octaves},
    // Wide and slow, on bells and strings.
    {56, true, 70, {{'A', 8, R::Theme}, {'B', 8, R::Answer}, {'C', 8, R::Breakdown}, {'A', 8, R::Climax}},
     {"x.......x.......", "......x.......x.", "x..x..x..x..x..x", 0},
     {"x.....x.x.......", "........x.......", "x.x.x.x.x.x.x.x.", 0},
     &kBell, &kStrings, &kMarimba, &kPluck, &kStrings, &kBass,
     Comping::Arpeggio, Comping::Strum, BassLine::Halves, BassLine::Whole},
};

// A missing or extra row stops the build here; the 8 has to agree with kMusicTracks, which this
// file doesn't include. The order of rows matters too: the composer seeds its random numbers from
// the index and takes progression table (index / 2) % 4 of the row's mode. Row 5 is minor and gets
// minor table 2, so moving it would change its chords and its melody.
static_assert(sizeof(kStyles) / sizeof(kStyles[0]) == 8, "one style a track");

}  // namespace

// The index isn't checked, so callers must stay within 0 to 7. The composer holds on to the
// returned reference while it works, which is fine because the table lives as long as the program.
const TrackStyle& StyleOf(int track) { return kStyles[track]; }

}  // namespace datagen
