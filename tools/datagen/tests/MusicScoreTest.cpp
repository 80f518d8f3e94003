// The composed scores: each track its own groove, and sections a listener can tell apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/datagen/MusicScore.h"
#include "tools/datagen/MusicStyles.h"

namespace {

constexpr double kMostSharedGrooveBars = 0.25;
constexpr double kLeastSectionContrast = 0.15;

using Onset = std::pair<const datagen::Instrument*, int>;  // what plays on which sixteenth

// Per bar, every onset of the accompaniment (all but the lead), on the sixteenths of the bar.
std::vector<std::set<Onset>> BarOnsets(const datagen::Score& score, const datagen::Instrument* lead) {
  const double sixteenth = score.beat / 4;
  std::vector<std::set<Onset>> bars(size_t(std::lround(score.seconds / (score.beat * 4))));
  for (const datagen::ScoreNote& n : score.notes) {
    if (n.instrument == lead) continue;
    const long step = std::lround(n.start / sixteenth);
    if (step / 16 < long(bars.size())) bars[size_t(step / 16)].insert({n.instrument, int(step % 16)});
  }
  return bars;
}

// The steps of the bass and the kick in a bar: the groove a listener feels.
std::pair<int, int> Groove(const std::set<Onset>& bar, const datagen::TrackStyle& style) {
  int bass = 0, kick = 0;
  for (const Onset& o : bar) {
    if (o.first == style.bass) bass |= 1 << o.second;
    if (o.first == &datagen::instruments::kKick) kick |= 1 << o.second;
  }
  return {bass, kick};
}

double Alike(const std::set<Onset>& a, const std::set<Onset>& b) {
  size_t both = 0;
  for (const Onset& o : a) both += b.count(o);
  const size_t either = a.size() + b.size() - both;
  return either ? double(both) / double(either) : 1.0;
}

double SharedGrooveBars(int a, int b) {
  const datagen::TrackStyle &sa = datagen::StyleOf(a), &sb = datagen::StyleOf(b);
  const auto ba = BarOnsets(datagen::ComposeTrack(a), sa.lead), bb = BarOnsets(datagen::ComposeTrack(b), sb.lead);
  const size_t bars = std::min(ba.size(), bb.size());
  size_t shared = 0;
  for (size_t i = 0; i < bars; ++i) shared += Groove(ba[i], sa) == Groove(bb[i], sb);
  return double(shared) / double(bars);
}

TEST(MusicScore, EveryGrooveIsOneBarOfSixteenths) {
  for (int track = 0; track < datagen::kMusicTracks; ++track)
    for (const datagen::Groove* g : {&datagen::StyleOf(track).groove, &datagen::StyleOf(track).second})
      for (const char* pattern : {g->kick, g->snare, g->hat})
        EXPECT_TRUE(std::string(pattern).size() == 16 && std::string(pattern).find_first_not_of("xo.") == std::string::npos)
            << "music" << track << ": " << pattern;
}

TEST(MusicScore, EveryTrackHasItsOwnGroove) {
  for (int a = 0; a < datagen::kMusicTracks; ++a)
    for (int b = a + 1; b < datagen::kMusicTracks; ++b)
      EXPECT_LE(SharedGrooveBars(a, b), kMostSharedGrooveBars) << "music" << a << " and music" << b;
  // The measure catches one groove under two tracks.
  EXPECT_GT(SharedGrooveBars(3, 3), kMostSharedGrooveBars);
}

// Bars of different sections are less alike than bars of one section, by a margin.
TEST(MusicScore, SectionsStandApart) {
  for (int track = 0; track < datagen::kMusicTracks; ++track) {
    const datagen::TrackStyle& style = datagen::StyleOf(track);
    const auto bars = BarOnsets(datagen::ComposeTrack(track), style.lead);
    std::vector<size_t> sectionOf;
    for (size_t s = 0; s < style.form.size(); ++s) sectionOf.insert(sectionOf.end(), size_t(style.form[s].bars), s);
    ASSERT_EQ(sectionOf.size(), bars.size());
    double within = 0, across = 0;
    int withinCount = 0, acrossCount = 0;
    for (size_t i = 0; i < bars.size(); ++i)
      for (size_t j = i + 1; j < bars.size(); ++j) {
        const double alike = Alike(bars[i], bars[j]);
        const bool same = sectionOf[i] == sectionOf[j];
        const bool sameRole = style.form[sectionOf[i]].role == style.form[sectionOf[j]].role;
        if (same) {
          within += alike;
          ++withinCount;
        } else if (!sameRole) {
          across += alike;
          ++acrossCount;
        }
      }
    within /= withinCount;
    across /= acrossCount;
    std::printf("music%d: bars alike %.2f within a section, %.2f across sections\n", track, within, across);
    EXPECT_GE(within - across, kLeastSectionContrast) << "music" << track;
  }
}

}  // namespace
