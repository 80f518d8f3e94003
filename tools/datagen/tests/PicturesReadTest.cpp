// Pictures a player reads at a glance: goal icons and medals drawn as pictures, barriers each
// with a shape of its own, dynamite sticks apart from the fuel can, a raider's mark that shows
// him, flames that show from the first frame, people swimming, boats with a hull and a cabin,
// fish that show through rain, thought clouds over the head, a station that keeps its roof below
// the train, a time bar that marks where gold ends and points the way it drains, a fire's bar
// that burns down to a skull, a work bar that ends at a chequered flag, a production pie that
// fills in the goods it pays inside a dial of its ten seconds, busy worker slots that keep the
// free slot's button, a skull in the poison fog's hazard band, a seaport, a terminal and a
// firefighter that show what they are, stations whose signs show the unit they send out, and an
// upgrade badge that is an arrow up and a bonus that shows which it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/BuildingShapes.h"
#include "tools/datagen/FontAtlas.h"
#include "tools/datagen/GuiAtlas.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/Pictograms.h"
#include "tools/datagen/tests/DrawnArt.h"

#include "game/world/TrackLine.h"
#include "game/scene/WorldKinds.h"

namespace datagen {
namespace {

int Opaque(const Canvas& c) {
  int n = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) n += c.At(x, y).a > 128;
  return n;
}

// How many opaque pixels pass the test.
template <class Test>
int OpaqueWhere(const Canvas& c, Test test) {
  int hits = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (const Color p = c.At(x, y); p.a > 128 && test(p)) ++hits;
  return hits;
}

// The share of the opaque pixels that pass the test.
template <class Test>
double Share(const Canvas& c, Test test) {
  return double(OpaqueWhere(c, test)) / std::max(Opaque(c), 1);
}

// How far the colour is from every blend of two others.
int DistanceFromBlends(Color p, Color a, Color b) {
  int nearest = 765;
  for (int k = 0; k <= 10; ++k) nearest = std::min(nearest, ColourDistance(p, Mix(a, b, k / 10.0f)));
  return nearest;
}

// The share of the picture's middle (a square half its side) filled with colours of their own:
// solid patches unlike the ground the middle lies on (the commonest colour round its edge), unlike
// ink and unlike any blend of the ground with cream. Cream letters outlined in ink leave none.
double ColouredMiddle(const Canvas& c) {
  const int side = std::min(c.Width(), c.Height()) / 2;
  const int x0 = c.Width() / 2 - side / 2, y0 = c.Height() / 2 - side / 2;
  std::map<uint32_t, int> counts;
  for (int k = 0; k < side; ++k)
    for (const auto& [x, y] : {std::pair{x0 + k, y0}, {x0 + k, y0 + side - 1}, {x0, y0 + k}, {x0 + side - 1, y0 + k}})
      if (const Color p = c.At(x, y); p.a > 128) ++counts[uint32_t(p.r) << 16 | p.g << 8 | p.b];
  if (counts.empty()) return 0;
  const Color ground = Rgb(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                             return a.second < b.second;
                           })->first);
  auto own = [&](int x, int y) {
    const Color p = c.At(x, y);
    return p.a > 128 && DistanceFromBlends(p, ground, Rgb(palette::kCream)) > 100 &&
           ColourDistance(p, Rgb(palette::kInk)) > 100;
  };
  int solid = 0;
  for (int y = y0 + 1; y < y0 + side - 1; ++y)
    for (int x = x0 + 1; x < x0 + side - 1; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy)
        for (int dx = -1; dx <= 1 && all; ++dx) all = own(x + dx, y + dy);
      solid += all;
    }
  return double(solid) / (side * side);
}

TEST(PicturesRead, GoalIconsAndMedalsArePicturesNotWords) {
  constexpr double kPicture = 0.02;
  // The word in a circle that icons used to be: cream letters outlined in ink on one colour.
  TextPainter text(DejaVuPath("DejaVuSans-Bold.ttf"));
  for (const auto& [size, word] : {std::pair{64, "People"}, {64, "Crew"}, {106, "Heli"}, {106, "Rock"}}) {
    Canvas badge(size, size);
    Badge(badge, text, palette::kTeal, word);
    EXPECT_LT(ColouredMiddle(badge), kPicture) << "the check takes the word " << word << " for a picture";
  }
  std::vector<std::string> names = GoalIconNames();
  names.insert(names.end(), AchievementIds().begin(), AchievementIds().end());
  for (const std::string& name : names) EXPECT_GT(ColouredMiddle(Drawn(name)), kPicture) << name << " is no picture";
}

TEST(PicturesRead, UnknownKindsAndSubjectsStopTheBuild) {
  Canvas c(64, 64);
  EXPECT_THROW(StandingBuilding(c, "castle", 0, 0), std::invalid_argument);
  EXPECT_THROW(Pictogram(c, "castle", 32, 32, 20), std::invalid_argument);
}

TEST(PicturesRead, EveryKindOfTheWorldHasItsPictures) {
  for (const cWorldKind& kind : kBuildingKinds)
    for (int level = 0; level < std::max(kind.levels, 1); ++level)
      for (bool broken : {false, true}) {
        if (broken && !kind.breaks) continue;
        const ArtItem& item = CatalogueItem(WorldKindSprite(kind, level, broken));
        EXPECT_EQ(item.frameWidth, BuildingFrameW(kind)) << item.name;
        EXPECT_EQ(item.frameHeight, BuildingFrameH(kind)) << item.name;
      }
  for (const cWorldKind& kind : kBarrierKinds)
    if (*kind.sprite) CatalogueItem(kind.sprite);
}

// The outline in its bounding box, scaled to a fixed grid, so that size alone does not tell.
std::vector<bool> Shape(const Canvas& c) {
  int x0 = c.Width(), y0 = c.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.At(x, y).a > 128) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  constexpr int kGrid = 24;
  std::vector<bool> shape(kGrid * kGrid, false);
  if (x1 < 0) return shape;
  for (int gy = 0; gy < kGrid; ++gy)
    for (int gx = 0; gx < kGrid; ++gx)
      shape[gy * kGrid + gx] =
          c.At(x0 + (x1 - x0) * (gx + 0.5f) / kGrid, y0 + (y1 - y0) * (gy + 0.5f) / kGrid).a > 128;
  return shape;
}

TEST(PicturesRead, BarriersHaveShapesOfTheirOwn) {
  const char* rocks[] = {"bar_stone00", "stone_big00", "stone_dynamite"};
  for (const char* a : rocks)
    for (const char* b : rocks) {
      if (std::string(a) >= b) continue;
      const std::vector<bool> sa = Shape(Drawn(a)), sb = Shape(Drawn(b));
      int differ = 0, covered = 0;
      for (size_t i = 0; i < sa.size(); ++i) differ += sa[i] != sb[i], covered += sa[i] || sb[i];
      EXPECT_GT(double(differ) / covered, 0.2) << a << " and " << b << " have one shape";
    }
  // The rock to blow up carries its dynamite.
  EXPECT_GT(Share(Drawn("stone_dynamite"), [](Color p) { return p.r > 180 && p.g < 80 && p.b < 80; }), 0.05);
  // The tree stands, in leaf, until it is felled; then it lies, wider than high.
  auto extent = [](const Canvas& tree) {
    int x0 = tree.Width(), x1 = -1, y0 = tree.Height(), y1 = -1;
    for (int y = 0; y < tree.Height(); ++y)
      for (int x = 0; x < tree.Width(); ++x)
        if (tree.At(x, y).a > 128) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    return std::make_pair(x1 - x0, y1 - y0);
  };
  const Canvas standing = Drawn("bar_tree00", 0), felled = Drawn("bar_tree00", 1);
  EXPECT_LE(extent(standing).first, extent(standing).second) << "the tree lies before it is felled";
  EXPECT_GT(extent(felled).first, 1.5 * extent(felled).second) << "the felled tree stands";
  for (const Canvas* tree : {&standing, &felled})
    EXPECT_GT(Share(*tree, [](Color p) { return p.g > p.r + 20 && p.g > p.b + 20; }), 0.08) << "the tree has no leaves";
}

// How many separate opaque stretches the row crosses.
int OpaqueRuns(const Canvas& c, int y) {
  int runs = 0;
  bool inside = false;
  for (int x = 0; x < c.Width(); ++x) {
    const bool opaque = c.At(x, y).a > 128;
    runs += opaque && !inside;
    inside = opaque;
  }
  return runs;
}

TEST(PicturesRead, TheDynamiteIsSticksAndTheFuelCanOneBody) {
  // Both are red; a block of sticks on one dark plate is taken for the can.
  const Canvas dynamite = Drawn("dynamite"), can = Drawn("gas");
  int most = 0;
  for (int y = 0; y < dynamite.Height(); ++y) most = std::max(most, OpaqueRuns(dynamite, y));
  EXPECT_GE(most, 3) << "no row crosses three sticks apart";
  EXPECT_EQ(OpaqueRuns(can, can.Height() / 2), 1) << "the can's body is not one";
}

TEST(PicturesRead, TheRaidersMarkIsAPictureNotTheCloudsExclamation) {
  // The walled-in worker's cloud says "!"; a building a raider holds shows the raider.
  EXPECT_GT(ColouredMiddle(Drawn("icon_marauder")), 0.02);
}

// The upgrade's badge is a broad arrow up on both frames: its head spans a third of it over a
// stem under half as wide. The font's thin arrow was read as a padlock's keyhole.
TEST(PicturesRead, TheUpgradeBadgeIsABroadArrowUp) {
  for (int frame = 0; frame < 2; ++frame) {
    const Canvas c = Drawn("icon_upgrade", frame);
    const float centre = c.Width() / 2.0f;
    const auto lightRow = [&](int y) {  // the light run's width inside the badge's cream ring
      int n = 0;
      for (int x = 0; x < c.Width(); ++x)
        n += std::hypot(x + 0.5f - centre, y + 0.5f - centre) < c.Width() * 0.34f && Luminance(c.At(x, y)) > 0.7;
      return n;
    };
    int head = 0, headRow = 0;
    for (int y = 0; y < c.Height() / 2; ++y)
      if (lightRow(y) > head) head = lightRow(y), headRow = y;
    const int stem = lightRow(c.Height() * 5 / 8);
    EXPECT_GE(head, c.Width() / 3) << "frame " << frame << ": no broad head";
    EXPECT_GE(stem, 4) << "frame " << frame << ": no bold stem";
    EXPECT_LT(stem * 2, head) << "frame " << frame;
    EXPECT_LT(headRow, c.Height() / 2) << "frame " << frame;
  }
}

// A bonus on the ground shows its own picture through the gauge's stopwatch round it: the
// overlay leaves the middle clear, where a "?" badge hid which bonus it was.
TEST(PicturesRead, ABonusOnTheGroundShowsItsPictureInItsStopwatch) {
  const Canvas overlay = Drawn("bonus"), gauge = Drawn("gui_bonus_back");
  int covered = 0, apart = 0;
  for (int y = 0; y < overlay.Height(); ++y)
    for (int x = 0; x < overlay.Width(); ++x) {
      covered += std::hypot(x - 31.5f, y - 31.5f) < 18.0f && overlay.At(x, y).a > 0;
      apart += ColourDistance(overlay.At(x, y), gauge.At(x, y)) > 30 || overlay.At(x, y).a != gauge.At(x, y).a;
    }
  EXPECT_EQ(covered, 0) << "the overlay hides the bonus's picture";
  EXPECT_EQ(apart, 0) << "the ground's stopwatch is not the gauge's";
}

TEST(PicturesRead, ASparkleLeavesWhatLiesUnderItReadable) {
  // A goal's burst throws sixty of them over its panel: thin rays, not a disc.
  const Canvas star = Drawn("part_star");
  int veiled = 0;
  for (int y = 0; y < star.Height(); ++y)
    for (int x = 0; x < star.Width(); ++x) veiled += star.At(x, y).a > 60;
  EXPECT_LT(double(veiled) / (star.Width() * star.Height()), 0.2);
}

TEST(PicturesRead, FlamesShowFromTheFirstFrames) {
  // The fire's atlas: 8 x 4 frames of 32 x 32 over a flame's life, the first row its first
  // quarter, when a new fire has nothing else to show.
  const Canvas atlas = Drawn("part_fire");
  for (int f = 0; f < 8; ++f) {
    int solid = 0, warm = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const Color p = atlas.At(f * 32 + x, y);
        if (p.a < 200) continue;
        ++solid;
        warm += p.r > 150 && p.r > p.g && p.g >= p.b;
      }
    EXPECT_GT(solid, 32 * 32 / 5) << "frame " << f << " is a faint glow";
    EXPECT_GT(warm, solid * 3 / 4) << "frame " << f << " is not flame coloured";
  }
}

TEST(PicturesRead, PeopleInTheSeaSwimAndTheBoatAndFishShow) {
  // Waiting in the sea: no legs show, head and arms do.
  const Color legs = Rgb(0x5A4632);
  auto legPixels = [legs](const Canvas& c) {
    return Share(c, [legs](Color p) { return ColourDistance(p, legs) < 30; });
  };
  EXPECT_GT(legPixels(Drawn("man_idle0")), 0.02);
  EXPECT_LT(legPixels(Drawn("man_idle2")), 0.005) << "the man in the sea stands on the water";
  EXPECT_GT(Share(Drawn("man_idle2"), [](Color p) { return ColourDistance(p, Rgb(palette::kSkin)) < 30; }), 0.1);
  // A red hull under a white deck, and a cabin, in every heading.
  for (int f = 0; f < 8; ++f) {
    const Canvas boat = Drawn("boat", f);
    EXPECT_GT(Share(boat, [](Color p) { return p.r > 160 && p.g < 90 && p.b < 90; }), 0.05) << "heading " << f;
    EXPECT_GT(Share(boat, [](Color p) { return p.r > 220 && p.g > 220 && p.b > 220; }), 0.1) << "heading " << f;
    EXPECT_GT(Share(boat, [](Color p) { return p.b > p.r + 60; }), 0.05) << "heading " << f;
  }
  // The fish is unlike both the sea and the rain falling on it.
  const Color sea = Rgb(palette::kSea), rain = Rgb(0xCFE8FF);
  EXPECT_GT(Share(Drawn("boat_fish_idle"),
                  [&](Color p) { return ColourDistance(p, sea) > 250 && ColourDistance(p, rain) > 250; }),
            0.15);
}

// The lowest (from the top) and highest rows with anything drawn.
std::pair<int, int> DrawnRows(const Canvas& c) {
  int top = c.Height(), bottom = -1;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.At(x, y).a > 40) top = std::min(top, y), bottom = std::max(bottom, y);
  return {top, bottom};
}

TEST(PicturesRead, ThoughtCloudsFloatAboveTheHead) {
  // The game draws the cloud's picture with its drawing point 80 above the unit's feet, lowered
  // by 5; heights here are from the feet, up.
  constexpr float kRaise = 80, kDrop = 5, kClearance = 4;
  const ArtItem& cloud = CatalogueItem("icon_cloud");
  const ArtItem& man = CatalogueItem("man_idle0");
  const float cloudBottom = kRaise - kDrop - cloud.anchorY * cloud.frameHeight;
  const float cloudLowest = cloudBottom + (cloud.frameHeight - 1 - DrawnRows(Drawn("icon_cloud")).second);
  const float headTop = -man.anchorY * man.frameHeight + (man.frameHeight - 1 - DrawnRows(Drawn("man_idle0")).first);
  EXPECT_GT(cloudLowest, headTop + kClearance);
}

TEST(PicturesRead, TheStationKeepsItsRoofBelowTheTrainBehindIt) {
  // Levels lay the track kTrackAboveTerminal above the terminal's position; the train's
  // pictures reach half their height below it.
  const float slope = -kTrackDirectionY / kTrackDirectionX;
  for (int level = 0; level < 3; ++level) {
    const std::string name = WorldKindSprite(*WorldKindOfType(OBJ_TERMINAL), level, false);
    const ArtItem& item = CatalogueItem(name);
    const Canvas c = Drawn(name);
    const float anchorRow = item.frameHeight - item.anchorY * item.frameHeight;
    for (int x = 0; x < c.Width(); ++x) {
      const float trainBottom = anchorRow - kTrackAboveTerminal + kTrainHalfHeight + slope * (x - c.Width() / 2.0f);
      for (int y = 0; y < int(trainBottom); ++y)
        ASSERT_LT(c.At(x, y).a, 40) << name << " reaches the train at " << x << ", " << y;
    }
  }
}

TEST(PicturesRead, TheTrainRunsAlongItsTrackAndStopsShortOfABlocker) {
  // It halts about 20 past a blocker's centre less its braking: the locomotive must end at its
  // drawing point. Every part leans with the track: its lowest pixels fall to the right.
  const ArtItem& item = CatalogueItem("train");
  const float ax = item.anchorX * item.frameWidth, ay = item.frameHeight - item.anchorY * item.frameHeight;
  const float ux = kTrackDirectionX, uy = -kTrackDirectionY;  // screen y is down
  for (int part = 0; part < 4; ++part) {
    const Canvas c = Drawn("train", part);
    float ahead = -1e9f;
    int leftBottom = 0, rightBottom = 0;
    for (int x = 0; x < c.Width(); ++x)
      for (int y = 0; y < c.Height(); ++y)
        if (c.At(x, y).a > 128) {
          ahead = std::max(ahead, (x - ax) * ux + (y - ay) * uy);
          int& bottom = x < c.Width() / 2 ? leftBottom : rightBottom;
          bottom = std::max(bottom, y);
        }
    if (part == 0) {
      EXPECT_LT(ahead, 4.0f) << "the locomotive reaches past its drawing point";
    }
    EXPECT_GT(rightBottom, leftBottom + 8) << "part " << part << " stands level on a sloping track";
  }
}

const AtlasRegion& AtlasCell(const std::string& name) {
  const auto r = std::find_if(GuiAtlasRegions().begin(), GuiAtlasRegions().end(),
                              [&](const AtlasRegion& a) { return a.name == name; });
  if (r == GuiAtlasRegions().end()) throw std::runtime_error("no atlas cell " + name);
  return *r;
}

TEST(PicturesRead, TheTimeBarMarksWhereGoldEnds) {
  const Canvas atlas = DrawGuiAtlas();
  const AtlasRegion& bar = *std::find_if(GuiAtlasRegions().begin(), GuiAtlasRegions().end(),
                                         [](const AtlasRegion& r) { return r.name == "timebar"; });
  const int mark = bar.x + int(bar.w * kGoldShareOfBar), y = bar.y + bar.h / 2;
  const Color gold = atlas.At(mark + 8, y), silver = atlas.At(mark - 8, y);
  EXPECT_TRUE(gold.r > 200 && gold.g > gold.b + 60) << "no gold right of the mark";
  EXPECT_TRUE(std::abs(silver.r - silver.b) < 30 && silver.r > 120) << "no silver left of the mark";
  EXPECT_LT(Luminance(atlas.At(mark, y)), 0.05) << "no mark where gold ends";
}

// Bronze's medal is bronze, and the bar's frame has a dim rim: an amber one stood at the full end
// like a post of gold.
TEST(PicturesRead, TheTimeBarsFrameIsNoPostAndBronzeHasAMedal) {
  const Canvas atlas = DrawGuiAtlas();
  const AtlasRegion back = AtlasCell("barback"), bronze = AtlasCell("bronzemark");
  const Color rim = atlas.At(back.x + back.w - 2, back.y + back.h / 2);
  EXPECT_LT(rim.r - rim.b, 40) << "the frame's end is a warm post";
  const Color medal = atlas.At(bronze.x + bronze.w / 2 - 4, bronze.y + bronze.h / 2);
  EXPECT_LT(ColourDistance(medal, Rgb(palette::kBronze)), 40) << "no bronze medal";
}

// The time bar empties towards its left end: chevrons along it point that way, their tips left
// of their arms, so wherever its end stands it reads as draining.
// How far, on average, the marks (pixels that pass the test) along a row of the picture lean
// right above it: a "<" whose arms, the row `rise` pixels up, stand right of its tip. Counts the
// marks in `marks`.
template <class Mark>
double ChevronLean(const Canvas& c, int x0, int x1, int mid, int rise, Mark mark, size_t& marks) {
  const auto darkCentres = [&](int y) {
    std::vector<double> centres;
    int from = -1;
    for (int x = x0; x <= x1; ++x) {
      const bool dark = x < x1 && mark(c.At(x, y));
      if (dark && from < 0) from = x;
      if (!dark && from >= 0) centres.push_back((from + x - 1) / 2.0), from = -1;
    }
    return centres;
  };
  const std::vector<double> tips = darkCentres(mid), arms = darkCentres(mid - rise);
  marks = tips.size() == arms.size() ? tips.size() : 0;
  double shift = 0;
  for (size_t k = 0; k < marks; ++k) shift += arms[k] - tips[k];
  return marks ? shift / marks : 0;
}

TEST(PicturesRead, TheTimeBarsChevronsPointTheWayItDrains) {
  const Canvas atlas = DrawGuiAtlas();
  const AtlasRegion& bar = *std::find_if(GuiAtlasRegions().begin(), GuiAtlasRegions().end(),
                                         [](const AtlasRegion& r) { return r.name == "timebar"; });
  size_t marks = 0;
  const double lean =
      ChevronLean(atlas, bar.x, bar.x + bar.w, bar.y + bar.h / 2, 4, [](Color p) { return Luminance(p) < 0.2; }, marks);
  ASSERT_GE(marks, 6u) << "nothing along the bar shows its way";
  EXPECT_GT(lean, 1.5) << "the marks along the bar do not point left";
}

// The fire's fill carries the same chevrons, light on its red, pointing at the skull it burns
// down to.
TEST(PicturesRead, TheFiresBarPointsTheWayItBurnsDown) {
  const Canvas bar = Drawn("progress_burn");  // the fill is the middle row, y 19 to 29
  size_t marks = 0;
  const double lean = ChevronLean(bar, 16, bar.Width(), 24, 3, [](Color p) { return Luminance(p) > 0.6; }, marks);
  ASSERT_GE(marks, 3u) << "nothing along the fill shows its way";
  EXPECT_GT(lean, 1.0) << "the marks along the fill do not point left";
}

// A fire's bar burns down towards a skull at its empty end, shown on the track and the fill.
TEST(PicturesRead, TheFiresBarBurnsDownTowardsASkull) {
  for (int frame = 0; frame < 2; ++frame) {
    const Canvas c = Drawn("progress_burn", frame);
    int bone = 0, elsewhere = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (const Color p = c.At(x, y); p.a > 128 && p.r > 200 && p.g > 200 && p.b > 190)
          ++(x < 14 ? bone : elsewhere);
    EXPECT_GE(bone, 12) << "frame " << frame << ": no skull at the empty end";
    EXPECT_EQ(elsewhere, 0) << "frame " << frame;
  }
}

// The work bar ends at a chequered flag: light and dark squares take turns across it, on the
// empty track and over the fill.
TEST(PicturesRead, TheWorkBarEndsAtAChequeredFlag) {
  for (int frame = 0; frame < 2; ++frame) {
    const Canvas c = Drawn("progress", frame);
    for (const int y : {3, 5}) {
      int turns = 0, last = -1;
      for (int x = 44; x < c.Width(); ++x) {
        const double l = Luminance(c.At(x, y));
        const int kind = l > 0.6 ? 1 : l < 0.1 ? 0 : last;
        turns += last >= 0 && kind != last;
        last = kind;
      }
      EXPECT_GE(turns, 6) << "frame " << frame << ", row " << y;
    }
  }
}

// The pie's fill and the dim picture under it are one picture drawn twice, the goods that the
// period pays bright in a gold ring round a coin, so the sweep reads as the income coming in.
TEST(PicturesRead, TheProductionPieSweepsBrightGoodsOverDimOnes) {
  const Canvas atlas = DrawGuiAtlas();
  const AtlasRegion pie = AtlasCell("pie"), coin = AtlasCell("piedim");
  ASSERT_EQ(pie.w, coin.w);
  ASSERT_EQ(pie.h, coin.h);
  // Over the disc the fill shows: the luminance of both and their correlation.
  double sumBright = 0, sumDim = 0, bb = 0, dd = 0, bd = 0, n = 0;
  for (int y = 0; y < pie.h; ++y)
    for (int x = 0; x < pie.w; ++x) {
      const float dx = x + 0.5f - pie.w / 2.0f, dy = y + 0.5f - pie.h / 2.0f;
      if (dx * dx + dy * dy > pie.w * pie.w / 4.0f) continue;
      const double b = Luminance(atlas.At(pie.x + x, pie.y + y)), d = Luminance(atlas.At(coin.x + x, coin.y + y));
      sumBright += b, sumDim += d, bb += b * b, dd += d * d, bd += b * d, n += 1;
    }
  const double mb = sumBright / n, md = sumDim / n;
  const double varB = bb / n - mb * mb, varD = dd / n - md * md;
  EXPECT_GT(varB, 0.002) << "the fill is one flat colour, with no goods drawn on it";
  EXPECT_GT((bd / n - mb * md) / std::sqrt(std::max(varB * varD, 1e-12)), 0.8) << "the fill and the picture under it differ";
  EXPECT_GT(mb, 2 * md) << "the picture under the fill is not dim beside it";
  const Color ring = atlas.At(pie.x + 2, pie.y + pie.h / 2);
  EXPECT_TRUE(ring.r > 200 && ring.g > ring.b + 60) << "the fill's ring is not gold";
  // The goods stand round a coin, gold in an ink rim: income to come, not a button's face.
  const float mx = pie.x + pie.w / 2.0f, my = pie.y + pie.h / 2.0f;
  const Color middle = atlas.At(int(mx), int(my));
  EXPECT_TRUE(middle.r > 200 && middle.g > middle.b + 60) << "no gold coin at the goods' middle";
  int rim = 0;
  for (int k = 0; k < 8; ++k) {
    const float a = k * float(M_PI) / 4;
    rim += Luminance(atlas.At(int(mx + 3.9f * std::cos(a)), int(my + 3.9f * std::sin(a)))) < 0.15;
  }
  EXPECT_GE(rim, 6) << "the coin has no ink rim";
}

// The ring round the income pie is a dial of its ten seconds, cream ticks on ink, where a
// button's rim would be one unbroken colour.
TEST(PicturesRead, TheIncomeRingIsADialOfTenSecondsNotAButton) {
  const Canvas atlas = DrawGuiAtlas();
  const AtlasRegion& ring = *std::find_if(GuiAtlasRegions().begin(), GuiAtlasRegions().end(),
                                          [](const AtlasRegion& r) { return r.name == "pieback"; });
  const float cx = ring.x + ring.w / 2.0f, cy = ring.y + ring.h / 2.0f;
  int ticks = 0;
  bool onTick = false;
  for (int step = 0; step <= 720; ++step) {
    const float a = step * 2 * float(M_PI) / 720;
    const Color p = atlas.At(int(cx + 28 * std::cos(a)), int(cy + 28 * std::sin(a)));
    const bool cream = ColourDistance(p, Rgb(palette::kCream)) < 90;
    ticks += cream && !onTick && step < 720;
    onTick = cream;
  }
  EXPECT_EQ(ticks, 10);
}

// A slot at work or at rest keeps the free slot's button, rim and face, so that it reads as the
// same slot and not as a piece of the building's sign behind it.
TEST(PicturesRead, ABusySlotKeepsTheFreeSlotsButton) {
  const Canvas free = Drawn("smbtn_add"), busy = Drawn("smbtn_back");
  for (const auto& [x, y] : {std::pair{12, 3}, {21, 12}, {12, 21}, {3, 12}})
    EXPECT_LT(ColourDistance(free.At(x, y), busy.At(x, y)), 60) << "at " << x << ", " << y;
  // The villager at work strikes sparks off the blow, gold over the button's cream and amber.
  EXPECT_GE(OpaqueWhere(Drawn("smbtn_man"), [](Color p) { return ColourDistance(p, Rgb(palette::kGold)) < 40; }), 6)
      << "no sparks fly at the villager's work";
  // Its lock stays dark on the light face.
  EXPECT_GT(Share(Drawn("smbtn_lock"), [](Color p) { return Luminance(p) < 0.1; }), 0.5);
}

// The poison fog's sign is a skull: bone white on a dark disc in a hazard band, stripes of
// bilious yellow-green and purple taking turns round its rim.
TEST(PicturesRead, ThePoisonFogsSignIsASkull) {
  const Canvas sign = Drawn("icon_poison");
  EXPECT_GT(Share(sign, [](Color p) { return p.r > 220 && p.g > 220 && p.b > 200; }), 0.12) << "no bone white";
  const float m = sign.Width() / 2.0f;
  int turns = 0, last = -1;
  for (int step = 0; step < 360; ++step) {
    const float a = step * float(M_PI) / 180;
    const Color p = sign.At(int(m + 14 * std::cos(a)), int(m + 14 * std::sin(a)));
    const bool bilious = p.r > 180 && p.g > 180 && p.b < 100, purple = p.b > p.g + 60 && p.r > p.g + 30;
    const int kind = bilious ? 0 : purple ? 1 : last;
    turns += last >= 0 && kind != last;
    last = kind;
  }
  EXPECT_GE(turns, 8) << "the rim is no band of yellow-green and purple";
}

// The kinds a player must tell at a glance: the seaport is a harbour, with a basin of water and
// a boat's red hull at its pier; the terminal has rails along its platform; the firefighter
// wears a red helmet over a coat with yellow bands.
TEST(PicturesRead, TheSeaportTheTerminalAndTheFirefighterShowWhatTheyAre) {
  const Canvas seaport = Drawn(WorldKindSprite(*WorldKindOfType(OBJ_SEAPORT), 0, false));
  EXPECT_GT(Share(seaport, [](Color p) { return ColourDistance(p, Rgb(palette::kDeepSea)) < 40; }), 0.15)
      << "no basin of water";
  EXPECT_GT(Share(seaport, [](Color p) { return p.r > 180 && p.g < 80 && p.b < 80; }), 0.03) << "no boat at the pier";

  const Canvas terminal = Drawn(WorldKindSprite(*WorldKindOfType(OBJ_TERMINAL), 0, false));
  int railRows = 0;
  for (int y = 0; y < terminal.Height(); ++y) {
    int steel = 0;
    for (int x = 0; x < terminal.Width(); ++x) steel += ColourDistance(terminal.At(x, y), Rgb(0x3A3F4A)) < 40;
    railRows += steel > terminal.Width() * 0.8;
  }
  EXPECT_GE(railRows, 2) << "no rails along the platform";

  const Canvas man = Drawn("firefighter_idle0");
  const auto [top, bottom] = DrawnRows(man);
  Canvas head(man.Width(), (bottom - top) / 4);
  for (int y = 0; y < head.Height(); ++y)
    for (int x = 0; x < man.Width(); ++x) head.Set(x, y, man.At(x, top + y));
  EXPECT_GT(Share(head, [](Color p) { return p.r > 180 && p.g < 90 && p.b < 90; }), 0.06) << "no red helmet";
  EXPECT_GT(Share(man, [](Color p) { return ColourDistance(p, Rgb(0xF4D03F)) < 40; }), 0.04) << "no yellow bands";
}

// The police and the fire station say what they are for: a white sign on their roof shows the
// unit they send out, the pictogram a player knows from the goals, where the hospital's shows
// its cross.
TEST(PicturesRead, TheStationsSignsShowTheUnitTheySendOut) {
  const struct {
    int type;
    const char* unit;
  } stations[] = {{OBJ_POLICE_STATION, "cop"}, {OBJ_FIRE_STATION, "fire_helmet"}};
  for (const auto& station : stations) {
    const Canvas building = Drawn(WorldKindSprite(*WorldKindOfType(station.type), 0, false));
    const int side = 2 * int(kServiceSignHalf + 1);
    Canvas sign(side, side);
    sign.Clear(Rgb(0xFFFFFF));
    Pictogram(sign, station.unit, side / 2.0f, side / 2.0f, kServiceSignHalf);
    // The unit's own pixels, found anywhere on the building at their best place.
    double best = 765;
    for (int oy = 0; oy + side <= building.Height(); ++oy)
      for (int ox = 0; ox + side <= building.Width(); ++ox) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < side; ++y)
          for (int x = 0; x < side; ++x)
            if (const Color p = sign.At(x, y); ColourDistance(p, Rgb(0xFFFFFF)) > 60)
              sum += ColourDistance(p, building.At(ox + x, oy + y)), ++n;
        best = std::min(best, sum / std::max(n, 1));
      }
    EXPECT_LT(best, 40) << station.unit << " is on no sign of its station";
  }
}

}  // namespace
}  // namespace datagen
