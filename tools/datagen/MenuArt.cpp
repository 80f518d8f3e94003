// The main menu's scene: sea and sky, two islands with a working crew, a tornado on the horizon,
// the sun's light, a ship and a bottle on the waves, a helicopter and a few small animals.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/SceneShapes.h"

namespace datagen {

using namespace palette;

namespace {

// Files a picture under "menu" and cuts it into frames. The width and height are those of the
// whole sheet, not of one frame: 256 x 128 in 4 columns gives frames of 64 x 128. The defaults are
// for stills. An animated drawing must place its frames on the same grid that it passes here, or
// the cuts run through the pictures.
ArtItem Item(const std::string& name, int w, int h, std::function<void(Canvas&, TextPainter&)> draw,
             int columns = 1, int rows = 1, float fps = 0) {
  return Frames(Picture("menu", name, w, h, std::move(draw)), columns, rows, fps);
}

// Both islands share the shallows, the beach and the range of the bushes; the flag moves the hill
// 36 pixels to one side or the other of the canvas centre at 256 and picks another seed. The
// layers are painted from back to front, so their order matters.
void MenuIsland(Canvas& c, bool left) {
  const float cx = left ? 220.0f : 292.0f;
  c.FillEllipse(256, 210, 250, 40, Rgb(kSky, 110));
  c.FillEllipse(256, 200, 240, 46, Rgb(kSand));
  c.FillEllipse(cx, 170, 170, 90, Rgb(kGreen));
  c.FillEllipse(cx + 40, 140, 90, 60, Shade(Rgb(kGreen), 1.1f));
  Dice dice(left ? 61 : 62);
  for (int i = 0; i < 12; ++i)
    c.FillCircle(dice.Range(90, 420), dice.Range(120, 200), dice.Range(5, 12), Shade(Rgb(kFoliage), dice.Range(0.9f, 1.1f)));
}

}  // namespace

// Drawings made in a loop capture its index by value, so each keeps its own number after the loop
// has moved on.
std::vector<ArtItem> MenuArt() {
  std::vector<ArtItem> items;
  ArtItem back = Item("menu_back", 1024, 1024, [](Canvas& c, TextPainter&) {
    c.VerticalGradient(0, 0, 1024, 340, 0, Rgb(0x24476B), Rgb(kSky));
    // The sea begins where the sky ends, at 340, and its 428 rows end at 768, the used height set
    // below. The wave strokes start at 350 to stay under this horizon.
    c.VerticalGradient(0, 340, 1024, 428, 0, Rgb(kSea), Rgb(kDeepSea));
    c.FillCircle(860, 120, 54, Rgb(0xFFE7A0));
    Dice dice(60);
    for (int i = 0; i < 70; ++i) {
      const float x = dice.Range(0, 1024), y = dice.Range(350, 768);
      c.Line(x, y, x + dice.Range(12, 40), y, 2, Rgb(kCream, 90));
    }
  });
  back.usedHeight = 768;
  items.push_back(back);
  ArtItem clouds = Item("menu_clouds", 512, 256, [](Canvas& c, TextPainter&) {
    // The clouds start at x = -20, 110, 240 and 370 and are 170 wide, so the first begins left of
    // the canvas and the last would end at 540, past its 512 pixels. That is why they are drawn
    // wrapped.
    for (int i = 0; i < 4; ++i) WrappedCloud(c, 130.0f * i - 20, 20.0f + 60 * (i % 2), 170, 80, 180, uint32_t(70 + i));
  });
  clouds.scale = 2;
  items.push_back(clouds);
  items.push_back(Item("menu_island_left", 512, 256, [](Canvas& c, TextPainter&) { MenuIsland(c, true); }));
  items.push_back(Item("menu_island_right", 512, 256, [](Canvas& c, TextPainter&) { MenuIsland(c, false); }));
  items.push_back(Item("menu_tornado", 256, 128, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 4; ++f)
      for (int k = 0; k < 12; ++k) {
        // The funnel is built from the ground up: k = 0 is a disc of half-width 6 at y = 108, k =
        // 11 one of 30.2 at y = 9. The sway moves on a quarter turn per frame, so a fifth frame
        // would equal the first and the loop closes; the k term bends the funnel.
        const float y = 10 + k * 9.0f, w = 6 + k * 2.2f, sway = std::sin(f * 1.5707964f + k * 0.5f) * 4;
        c.FillEllipse(64.0f * f + 32 + sway, 118 - y, w, 4.5f, Rgb(kGrey, 200));
      }
  }, 4, 1, 8));
  items.push_back(Item("menu_light", 512, 256, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 2; ++f)
      for (int r = 6; r > 0; --r)
        c.FillCircle(256.0f * f + 128, 128, 20.0f * r + f * 6, Color{255, 231, 160, uint8_t(18 + 4 * (6 - r))});
  }, 2, 1, 2));
  items.push_back(Item("menu_people", 128, 128, [](Canvas& c, TextPainter&) {
    Person(c, 34, 124, 80, kTeal);
    Person(c, 66, 124, 90, kAmberDark);
    Person(c, 98, 124, 76, kRed);
  }));
  items.push_back(Item("menu_eye", 128, 32, [](Canvas& c, TextPainter&) {
    // Half-heights of the eye through one blink; the last 4 leads back to the 6 of the first
    // frame. The closed frame gets no pupil, as its radius of 2 would stick out of the slit.
    const float open[4] = {6, 4, 1, 4};
    for (int f = 0; f < 4; ++f)
      for (float dx : {-7.0f, 7.0f}) {
        c.FillEllipse(32.0f * f + 16 + dx, 16, 5, open[f], Rgb(0xFFFFFF));
        if (open[f] > 2) c.FillCircle(32.0f * f + 16 + dx, 16, 2, Rgb(kInk));
      }
  }, 4, 1, 3));
  items.push_back(Item("menu_money", 128, 32, [](Canvas& c, TextPainter&) {
    // Half-widths of a coin turning about its upright axis, from full face to edge and back; the
    // height stays the same.
    const float width[4] = {13, 8, 2, 8};
    for (int f = 0; f < 4; ++f) {
      c.FillEllipse(32.0f * f + 16, 16, width[f], 13, Rgb(kAmberDark));
      c.FillEllipse(32.0f * f + 16, 16, width[f] * 0.75f, 10, Rgb(kGold));
    }
  }, 4, 1, 8));
  ArtItem arm = Item("menu_arm", 64, 64, [](Canvas& c, TextPainter&) {
    c.Line(12, 52, 44, 20, 10, Rgb(kAmberDark));
    c.FillCircle(46, 18, 7, Rgb(kSkin));
    c.Line(46, 18, 54, 4, 4, Rgb(kWood));
    c.FillRect(46, 0, 16, 7, Rgb(kGrey));
  });
  // Anchors are shares of the picture measured from the left and the bottom: 0.2 of 64 is about 13
  // pixels in and 13 up, next to the sleeve's start at (12, 52). Move both together.
  arm.anchorX = 0.2f;  // rocks about the shoulder
  arm.anchorY = 0.2f;
  items.push_back(arm);
  ArtItem leg = Item("menu_leg", 64, 64, [](Canvas& c, TextPainter&) {
    c.Line(20, 8, 30, 50, 11, Rgb(kSea));
    c.FillRoundRect(24, 48, 26, 10, 4, Rgb(kInk));
  });
  // The leg starts at (20, 8), near the top, hence the high anchor.
  leg.anchorX = 0.3f;  // about the hip
  leg.anchorY = 0.85f;
  items.push_back(leg);
  items.push_back(Item("menu_wood", 128, 64, [](Canvas& c, TextPainter&) {
    // Each row has one log fewer and is shifted by half the step of 34: x is 30, 64, 98, then 47,
    // 81, then 64.
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 3 - row; ++i) {
        const float x = 30 + i * 34.0f + row * 17, y = 50 - row * 16.0f;
        c.FillRoundRect(x - 30, y - 8, 60, 16, 8, Rgb(kWood));
        c.FillCircle(x + 24, y, 8, Rgb(kWoodLight));
      }
  }));
  items.push_back(Item("menu_clock", 64, 64, [](Canvas& c, TextPainter&) {
    c.FillCircle(32, 32, 26, Rgb(kInk));
    c.FillCircle(32, 32, 22, Rgb(kCream));
    c.Line(32, 32, 32, 16, 3, Rgb(kInk));
    c.Line(32, 32, 44, 36, 3, Rgb(kRed));
  }));
  // The foreman's head on his shoulders; his arm and leg rock beside it.
  items.push_back(Item("menu_head", 64, 64, [](Canvas& c, TextPainter&) {
    c.FillRoundRect(14, 40, 36, 24, 8, Rgb(kAmberDark));
    c.FillCircle(32, 26, 14, Rgb(kSkin));
    c.FillRoundRect(16, 6, 32, 12, 5, Rgb(kAmber));
    c.FillRect(12, 15, 40, 4, Rgb(kAmberDark));
    for (float x : {27.0f, 37.0f}) c.FillCircle(x, 27, 2, Rgb(kInk));
    c.Line(28, 34, 36, 34, 2, Rgb(0x8A2F2F));
  }));
  items.push_back(Item("menu_paper", 64, 64, [](Canvas& c, TextPainter&) {
    c.FillRoundRect(8, 10, 48, 44, 4, Rgb(kSky));
    for (int i = 0; i < 4; ++i) c.Line(14, 20 + i * 9.0f, 50, 20 + i * 9.0f, 1.5f, Rgb(kCream));
    c.StrokeRoundRect(20, 24, 20, 18, 2, 2, Rgb(kCream));
  }));
  items.push_back(Item("menu_coffee", 256, 128, [](Canvas& c, TextPainter&) {
    // Eight frames in two rows of four. The steam climbs 1.5 pixels a frame and fades from alpha
    // 200 to 60; past f = 10 the alpha would go below zero and wrap round to a high value.
    for (int f = 0; f < 8; ++f) {
      const float x = 64.0f * (f % 4) + 32, y = 64.0f * (f / 4);
      c.FillRoundRect(x - 12, y + 34, 24, 24, 5, Rgb(kCream));
      c.StrokeCircle(x + 14, y + 44, 5, 2.5f, Rgb(kCream));
      for (int k = 0; k < 3; ++k)
        c.FillCircle(x - 6 + k * 6 + std::sin(f * 0.8f + k) * 3, y + 26 - k * 5.0f - f * 1.5f, 3.5f,
                     Rgb(0xFFFFFF, uint8_t(200 - f * 20)));
    }
  }, 4, 2, 8));
  items.push_back(Item("menu_ship", 128, 128, [](Canvas& c, TextPainter&) { Ship(c, 64, 104, 110, true); }));
  items.push_back(Item("menu_bottle", 64, 64, [](Canvas& c, TextPainter&) {
    c.FillRoundRect(12, 26, 36, 18, 8, Rgb(kGreen, 200));
    c.FillRect(46, 31, 10, 8, Rgb(kGreen, 200));
    c.FillRect(54, 31, 5, 8, Rgb(kWood));
    c.FillRoundRect(18, 30, 22, 10, 3, Rgb(kCream));
  }));
  items.push_back(Item("menu_frog", 256, 64, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 4; ++f) {
      const float x = 64.0f * f + 32, hop = f == 2 ? 10.0f : (f == 1 || f == 3 ? 4.0f : 0.0f);
      // Lime with an ink outline, a pale throat and white eyes, so that it shows on the grass.
      c.FillEllipse(x, 46 - hop, 20, 13, Rgb(kInk));
      c.FillEllipse(x, 46 - hop, 18, 11, Rgb(0xA8E050));
      c.FillEllipse(x, 50 - hop, 10, 5, Rgb(0xF2F7C8));
      for (float dx : {-8.0f, 8.0f}) {
        c.FillCircle(x + dx, 34 - hop, 6.5f, Rgb(kInk));
        c.FillCircle(x + dx, 34 - hop, 5.5f, Rgb(0xFFFFFF));
        c.FillCircle(x + dx, 34 - hop, 2.8f, Rgb(kInk));
      }
      for (float dx : {-16.0f, 16.0f}) c.FillEllipse(x + dx, 56 - hop, 6, 3, Rgb(0x6FA830));  // feet
    }
  }, 4, 1, 4));
  items.push_back(Item("menu_crawler", 256, 64, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 4; ++f) {
      // Two poses alternate. The legs of one side drop while those of the other rise, and each
      // claw moves against the legs on its own side.
      const float x = 64.0f * f + 32, step = (f % 2 ? 3.0f : -3.0f);
      for (int k = 0; k < 3; ++k)
        for (float side : {-1.0f, 1.0f})
          c.Line(x + side * 8, 40, x + side * 22, 48 + k * 4 + step * side, 2.5f, Rgb(kRed));
      c.FillEllipse(x, 40, 14, 9, Rgb(kRed));
      c.FillCircle(x - 16, 28 + step, 5, Rgb(kRed));
      c.FillCircle(x + 16, 28 - step, 5, Rgb(kRed));
    }
  }, 4, 1, 6));
  items.push_back(Item("menu_helicopter", 128, 64, [](Canvas& c, TextPainter&) {
    c.FillRoundRect(20, 20, 60, 32, 14, Rgb(kRed));
    c.FillRoundRect(26, 24, 22, 14, 5, Rgb(kSky));
    c.Line(78, 34, 120, 30, 6, Rgb(kRed));
    c.FillRect(114, 20, 6, 16, Rgb(kInk));
    c.Line(26, 60, 78, 60, 3, Rgb(kInk));  // the skids on their struts
    for (float x : {36.0f, 64.0f}) c.Line(x, 50, x - 2, 60, 2.5f, Rgb(kInk));
    c.Line(50, 20, 50, 9, 3, Rgb(kInk));  // the mast up to the rotor's hub
    c.FillCircle(50, 9, 3, Rgb(kInk));
  }));
  items.push_back(Item("menu_screw", 128, 64, [](Canvas& c, TextPainter&) {
    // Half-lengths of the blade as it turns, seen from the side. These frames are stacked in one
    // column of four, so f moves y and not x.
    const float half[4] = {60, 38, 10, 38};
    for (int f = 0; f < 4; ++f) c.Line(64 - half[f], 16.0f * f + 8, 64 + half[f], 16.0f * f + 8, 4, Rgb(kInk, 220));
  }, 1, 4, 16));
  // Static, so the drawings below can use the table without capturing it.
  static const TreeKind kinds[] = {TREE_PALM, TREE_PALM, TREE_BROADLEAF, TREE_PALM,
                                   TREE_PALM, TREE_PALM, TREE_BROADLEAF, TREE_PALM};
  for (int i = 0; i < 8; ++i) {
    ArtItem tree = Item("menu_tree" + std::to_string(i), 128, 256, [i](Canvas& c, TextPainter&) {
      Tree(c, kinds[i], 64, 248, 200, uint32_t(80 + i));
    });
    // The trunk's foot is drawn at y = 248, 8 pixels above the bottom edge, so the anchor puts the
    // tree's position at its foot.
    tree.anchorY = 8.0f / 256;
    items.push_back(tree);
  }
  return items;
}

}  // namespace datagen
