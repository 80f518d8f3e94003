// What players rely on in the generated pictures: buildings and their ruins told apart, faces
// with eyes and a mouth, icons that stand out on the dark panels, clouds that scroll without a
// cut edge.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "game/scene/WorldKinds.h"
#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/FaceLayout.h"
#include "tools/datagen/FontAtlas.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/Utf8.h"
#include "tools/datagen/tests/DrawnArt.h"

namespace datagen {
namespace {

// How unlike two pictures standing on their bottom edges, centred, are: the share of their
// covered pixels that only one covers, and the distance of their mean colours.
struct Unlikeness {
  double outline, colour;
};

Unlikeness Compare(const Canvas& a, const Canvas& b) {
  auto mean = [](const Canvas& c) {
    double r = 0, g = 0, bl = 0, n = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (const Color p = c.At(x, y); p.a > 200) r += p.r, g += p.g, bl += p.b, ++n;
    return std::array<double, 3>{r / std::max(n, 1.0), g / std::max(n, 1.0), bl / std::max(n, 1.0)};
  };
  const auto ma = mean(a), mb = mean(b);
  const int width = std::max(a.Width(), b.Width()), height = std::max(a.Height(), b.Height());
  auto solid = [width, height](const Canvas& c, int x, int y) {
    const int px = x - (width - c.Width()) / 2, py = y - (height - c.Height());
    return px >= 0 && py >= 0 && px < c.Width() && py < c.Height() && c.At(px, py).a > 128;
  };
  int differ = 0, covered = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool sa = solid(a, x, y), sb = solid(b, x, y);
      differ += sa != sb;
      covered += sa || sb;
    }
  return {double(differ) / std::max(covered, 1),
          std::fabs(ma[0] - mb[0]) + std::fabs(ma[1] - mb[1]) + std::fabs(ma[2] - mb[2])};
}

// Told apart by the outline, or at a glance by the colours.
void ExpectToldApart(const std::vector<std::pair<std::string, Canvas>>& looks) {
  for (size_t i = 0; i < looks.size(); ++i)
    for (size_t j = i + 1; j < looks.size(); ++j) {
      const Unlikeness u = Compare(looks[i].second, looks[j].second);
      EXPECT_TRUE(u.outline > 0.2 || u.colour > 90) << looks[i].first << " and " << looks[j].first
                                                    << " look alike: outlines " << u.outline << ", colours " << u.colour;
    }
}

TEST(ArtLooks, EachBuildingKindHasASilhouetteAndColoursOfItsOwn) {
  std::vector<std::pair<std::string, Canvas>> looks;
  for (const cWorldKind& kind : kBuildingKinds) {
    const std::string picture = WorldKindSprite(kind, 0, false);
    looks.emplace_back(picture, Drawn(picture));
  }
  ExpectToldApart(looks);
}

// A ruin is its own building broken: mostly its outline and colours, and unlike every other ruin.
TEST(ArtLooks, EachRuinKeepsItsKindsSilhouetteAndColours) {
  std::vector<std::pair<std::string, Canvas>> ruins;
  for (const cWorldKind& kind : kBuildingKinds) {
    if (!kind.breaks) continue;
    const std::string picture = WorldKindSprite(kind, 0, false);
    const Canvas ruin = Drawn(WorldKindSprite(kind, 0, true));
    const Unlikeness own = Compare(ruin, Drawn(picture));
    EXPECT_LT(own.outline, 0.3) << picture << "'s ruin has lost its outline";
    EXPECT_LT(own.colour, 90) << picture << "'s ruin has lost its colours";
    ruins.emplace_back(WorldKindSprite(kind, 0, true), ruin);
  }
  ExpectToldApart(ruins);
}

TEST(ArtLooks, EverySpeakerHasEyesAMouthAndAFaceOfItsOwn) {
  std::map<std::string, Canvas> faces;
  for (const std::string& role : TalkRoles()) {
    const Canvas face = Drawn("speech_" + role + "_face");
    for (float eye : {kEyeLeft, kEyeRight}) {
      const int x = int(eye + kPupilShift);
      EXPECT_LT(Luminance(face.At(x, int(kEyeY))), 0.05) << role << " has no eye at " << x;
    }
    // The smile's middle, below the mouth's line.
    const Color mouth = face.At(int(kFaceCentreX), int(kMouthY) + 3);
    EXPECT_GT(int(mouth.r), int(mouth.g) + 40) << role << " has no mouth";
    for (const auto& [other, picture] : faces) {
      int differ = 0;
      for (int y = 0; y < kFaceSize; ++y)
        for (int x = 0; x < kFaceSize; ++x) {
          const Color p = face.At(x, y), q = picture.At(x, y);
          differ += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
        }
      EXPECT_GT(differ, kFaceSize * kFaceSize / 20) << role << " looks like " << other;
    }
    faces.emplace(role, face);
  }
}

TEST(ArtLooks, ResourceIconsStandOutOnTheDarkPanels) {
  for (const FontStyle& style : GameFonts()) {
    BitmapFont font;
    ASSERT_TRUE(RasteriseFont(style, FontCharacterSet(U""), font)) << style.name;
    for (char32_t code : kResourceGlyphs) {
      const auto glyph = std::find_if(font.glyphs.begin(), font.glyphs.end(),
                                      [code](const FontGlyph& g) { return g.code == code; });
      ASSERT_NE(glyph, font.glyphs.end());
      // The icon's main colour: the most common fully covered pixel.
      std::map<uint32_t, int> counts;
      for (int y = glyph->v; y < glyph->v + glyph->cv; ++y)
        for (int x = glyph->u; x < glyph->u + glyph->cu; ++x)
          if (const Color p = font.texture.At(x, y); p.a == 255) ++counts[uint32_t(p.r) << 16 | p.g << 8 | p.b];
      ASSERT_FALSE(counts.empty()) << style.name << " " << uint32_t(code);
      const auto main = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
      for (uint32_t ground : {palette::kPanel, palette::kPanelLight})
        EXPECT_GE(Contrast(Rgb(main->first), Rgb(ground)), 3.0)
            << style.name << " icon " << uint32_t(code) << " on " << std::hex << ground;
    }
  }
}

TEST(ArtLooks, ScrollingCloudsRunOnAcrossTheirSideEdges) {
  // The seam where the picture repeats changes no more than the steepest step between columns.
  for (const char* name : {"map_clouds", "menu_clouds"}) {
    const Canvas c = Drawn(name);
    auto step = [&c](int x0, int x1) {
      long sum = 0;
      for (int y = 0; y < c.Height(); ++y) sum += std::abs(c.At(x0, y).a - c.At(x1, y).a);
      return sum;
    };
    long steepest = 0;
    for (int x = 0; x + 1 < c.Width(); ++x) steepest = std::max(steepest, step(x, x + 1));
    EXPECT_LE(step(c.Width() - 1, 0), steepest) << name << " ends in a cut at its side edges";
  }
  for (const char* name : {"map_cloud0", "vamir_cloud"}) {
    const Canvas c = Drawn(name);
    for (int y = 0; y < c.Height(); ++y)
      for (int x : {0, c.Width() - 1}) ASSERT_LT(c.At(x, y).a, 8) << name << " is cut at row " << y;
    for (int x = 0; x < c.Width(); ++x)
      for (int y : {0, c.Height() - 1}) ASSERT_LT(c.At(x, y).a, 8) << name << " is cut at column " << x;
  }
}

}  // namespace
}  // namespace datagen
