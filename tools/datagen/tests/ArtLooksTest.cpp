// What players rely on in the generated pictures: buildings told apart, faces with eyes and a
// mouth, icons that stand out on the dark panels, clouds that scroll without a cut edge.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/FontAtlas.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/Utf8.h"

namespace datagen {
namespace {

// The picture's first frame.
Canvas Drawn(const std::string& name) {
  static const std::vector<ArtItem> catalogue = ArtCatalogue();
  for (const ArtItem& item : catalogue)
    if (item.name == name) {
      TextPainter text(DejaVuPath("DejaVuSans-Bold.ttf"));
      Canvas c(item.width, item.height);
      item.draw(c, text);
      if (!item.frameWidth) return c;
      Canvas frame(item.frameWidth, item.frameHeight);
      for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) frame.Set(x, y, c.At(x, y));
      return frame;
    }
  ADD_FAILURE() << "no picture " << name;
  return Canvas(1, 1);
}

double Linear(uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ArtLooks, EachBuildingKindHasASilhouetteAndColoursOfItsOwn) {
  const char* kinds[] = {"house0", "burger0", "sawmill0", "gas0", "police", "firestation",
                         "hospital", "seaport", "heliport", "railstation0", "base0"};
  struct Look {
    std::string name;
    Canvas picture;
    double r, g, b;
  };
  std::vector<Look> looks;
  for (const char* kind : kinds) {
    Canvas c = Drawn(kind);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (const Color p = c.At(x, y); p.a > 200) r += p.r, g += p.g, b += p.b, ++n;
    ASSERT_GT(n, 0) << kind;
    looks.push_back({kind, c, r / n, g / n, b / n});
  }
  for (size_t i = 0; i < looks.size(); ++i)
    for (size_t j = i + 1; j < looks.size(); ++j) {
      const Look &a = looks[i], &b = looks[j];
      const double colour = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
      int differ = 0, covered = 0;
      for (int y = 0; y < std::max(a.picture.Height(), b.picture.Height()); ++y)
        for (int x = 0; x < std::max(a.picture.Width(), b.picture.Width()); ++x) {
          // Both stand on the bottom edge, centred.
          auto solid = [x, y](const Canvas& c, int width, int height) {
            const int px = x - (width - c.Width()) / 2, py = y - (height - c.Height());
            return px >= 0 && py >= 0 && px < c.Width() && py < c.Height() && c.At(px, py).a > 128;
          };
          const int width = std::max(a.picture.Width(), b.picture.Width());
          const int height = std::max(a.picture.Height(), b.picture.Height());
          const bool sa = solid(a.picture, width, height), sb = solid(b.picture, width, height);
          differ += sa != sb;
          covered += sa || sb;
        }
      // Told apart by the outline, or at a glance by the colours.
      const double outline = double(differ) / covered;
      EXPECT_TRUE(outline > 0.2 || colour > 90)
          << a.name << " and " << b.name << " look alike: outlines " << outline << ", colours " << colour;
    }
}

TEST(ArtLooks, EverySpeakerHasEyesAMouthAndAFaceOfItsOwn) {
  std::map<std::string, Canvas> faces;
  for (const std::string& role : TalkRoles()) {
    const Canvas face = Drawn("speech_" + role + "_face");
    for (int x : {67, 95}) EXPECT_LT(Luminance(face.At(x, 70)), 0.05) << role << " has no eye at " << x;
    const Color mouth = face.At(80, 103);
    EXPECT_GT(int(mouth.r), int(mouth.g) + 40) << role << " has no mouth";
    for (const auto& [other, picture] : faces) {
      int differ = 0;
      for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
          const Color p = face.At(x, y), q = picture.At(x, y);
          differ += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
        }
      EXPECT_GT(differ, 160 * 160 / 20) << role << " looks like " << other;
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
