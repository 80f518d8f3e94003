// The achievements screen: its stone wall (the texture "achieve1" whose sprite "achieve_wall" the
// wall is stacked from), the medals' plate and question mark, and the wall's decorations.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/SceneShapes.h"

namespace datagen {

using namespace palette;

namespace {

// Width and height are those of the whole sheet, not of one frame, so an animated drawing has to
// place each frame itself. The default grid of one cell makes a still picture.
ArtItem Item(const std::string& name, int w, int h, std::function<void(Canvas&, TextPainter&)> draw,
             int columns = 1, int rows = 1, float fps = 0) {
  return Frames(Picture("achieve_scene", name, w, h, std::move(draw)), columns, rows, fps);
}

void Star(Canvas& c, float cx, float cy, float r, Color color) {
  c.FillPolygon(StarPoints(cx, cy, r, r * 0.45f), color);
}

// The flame's foot stays at y 64 while its tip rises by twice the flicker: at 0 it spans 24 to 64,
// at 4 it spans 16 to 64. The foot overlaps the handle, which starts at 60.
void Torch(Canvas& c, float x, float flicker) {
  c.FillRect(x - 4, 60, 8, 60, Rgb(kWood));
  c.FillEllipse(x, 44 - flicker, 12, 20 + flicker, Rgb(kLava, 220));
  c.FillEllipse(x, 48 - flicker, 6, 12, Rgb(kAmber));
}

}  // namespace

std::vector<ArtItem> AchieveArt() {
  std::vector<ArtItem> items;
  // Stacked from the bottom; each piece starts at the left edge of the world (x 84 less 84).
  ArtItem wall = Item("achieve1", 1024, 256, [](Canvas& c, TextPainter&) {
    c.Clear(Rgb(kPanel));
    // Odd rows shift by half a brick, so i starts at -1 to fill their left edge, where x is -64.
    // The brick cut off on the right, at x 960, continues in that one, and the even number of rows
    // keeps the bond when pieces are stacked.
    for (int row = 0; row < 4; ++row)
      for (int i = -1; i < 9; ++i) {
        const float x = i * 128.0f + (row % 2) * 64, y = row * 64.0f;
        c.FillRoundRect(x + 3, y + 3, 122, 58, 6, Rgb(kPanelLight));
        c.FillRect(x + 8, y + 8, 112, 6, Shade(Rgb(kPanelLight), 1.1f));
      }
  });
  wall.spriteName = "achieve_wall";
  wall.anchorX = 84.0f / 1024;
  wall.anchorY = 0;
  items.push_back(wall);
  items.push_back(Item("achieve_base", 256, 256, [](Canvas& c, TextPainter&) {
    c.FillCircle(128, 134, 104, Rgb(kInk, 160));
    c.FillCircle(128, 128, 102, Rgb(kWood));
    c.FillCircle(128, 128, 92, Rgb(kWoodLight));
    c.StrokeCircle(128, 128, 86, 4, Rgb(kAmberDark));
    c.FillRoundRect(78, 206, 100, 34, 12, Rgb(kInk, 200));  // behind the points
  }));
  items.push_back(Item("achieve_question", 128, 128, [](Canvas& c, TextPainter& text) {
    c.FillCircle(64, 64, 52, Rgb(kPanelLight));
    c.StrokeCircle(64, 64, 50, 4, Rgb(kGrey));
    text.Centered(c, "?", 64, 66, 76, Rgb(kCream), Rgb(kInk), 3);
  }));
  // Decorations of the wall; those the palette animates have several frames.
  items.push_back(Item("achieve_0", 256, 128, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 2; ++f) Torch(c, 64.0f + 128 * f, f * 4.0f);
  }, 2, 1, 6));
  items.push_back(Item("achieve_1", 128, 256, [](Canvas& c, TextPainter&) {
    c.FillRect(60, 0, 8, 40, Rgb(kAmberDark));
    c.FillPolygon({{14, 40}, {114, 40}, {114, 236}, {64, 206}, {14, 236}}, Rgb(kRed));
    Star(c, 64, 110, 30, Rgb(kGold));
  }));
  items.push_back(Item("achieve_2", 256, 64, [](Canvas& c, TextPainter&) {
    // A quarter turn of the sine per frame closes the loop after four frames, and k puts the three
    // stars out of step.
    for (int f = 0; f < 4; ++f)
      for (int k = 0; k < 3; ++k)
        Star(c, 64.0f * f + 14 + k * 18, 32 + std::sin(f * 1.5707964f + k) * 8, 6, Rgb(kGold, 200));
  }, 4, 1, 4));
  items.push_back(Item("achieve_3", 256, 128, [](Canvas& c, TextPainter&) {
    // The tall flame comes first here and the rate is 5, not 6, so this torch does not flare in
    // step with achieve_0.
    for (int f = 0; f < 2; ++f) Torch(c, 64.0f + 128 * f, (1 - f) * 4.0f);
  }, 2, 1, 5));
  for (int i : {4, 5})
    items.push_back(Item("achieve_" + std::to_string(i), 128, 256, [i](Canvas& c, TextPainter&) {
      c.Line(64, 0, 64 + (i == 4 ? 10.0f : -10.0f), 250, 6, Rgb(kFoliage));
      Dice dice(i);
      for (int k = 0; k < 14; ++k)
        c.FillEllipse(64 + dice.Range(-22, 22), k * 18.0f + 8, 12, 7, Shade(Rgb(kGreen), dice.Range(0.8f, 1.1f)));
    }));
  items.push_back(Item("achieve_6", 256, 64, [](Canvas& c, TextPainter&) {
    // The dot grows from 8 to 17 pixels in radius while its alpha falls from 200 to 80, and it
    // stays within its 64-pixel cell.
    for (int f = 0; f < 4; ++f) c.FillCircle(64.0f * f + 32, 32, 8 + f * 3.0f, Rgb(kAmber, uint8_t(200 - f * 40)));
  }, 4, 1, 6));
  for (int i = 7; i <= 12; ++i)
    items.push_back(Item("achieve_" + std::to_string(i), 256, 128, [i](Canvas& c, TextPainter&) {
      // One dice runs through both frames, so the second scatters its stars anew. The range 20 to
      // 108 keeps even the 9-pixel stars inside their own 128-pixel frame.
      Dice dice(20 + i);
      const Color color = Rgb(i % 2 ? kTealLight : kAmber);
      for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 5; ++k) {
          const float x = 128.0f * f + dice.Range(20, 108), y = dice.Range(20, 108);
          Star(c, x, y, f ? 9.0f : 6.0f, Color{color.r, color.g, color.b, uint8_t(f ? 230 : 150)});
        }
    }, 2, 1, 2));
  return items;
}

}  // namespace datagen
