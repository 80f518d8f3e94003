// Pictures of the GUI: cursor, side bars, message box icons, cups, bonus gauge, editor icons,
// goal icons, bonus icons, progress and target marks, the tutorial arrow.
#include <cmath>
#include <iterator>
#include <tuple>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/Pictograms.h"

namespace datagen {

using namespace palette;

namespace {

ArtItem Item(const std::string& name, int w, int h, std::function<void(Canvas&, TextPainter&)> draw,
             bool sprite = true) {
  ArtItem item = Picture("gui", name, w, h, std::move(draw));
  item.sprite = sprite;
  return item;
}

ArtItem Strip(ArtItem item, int frames, float fps) {
  item.columns = item.frames = frames;
  item.width *= frames;
  item.fps = fps;
  return item;
}

void MessageIcon(Canvas& c, TextPainter& text, uint32_t color, const std::string& mark, bool triangle) {
  const float s = float(c.Width());
  if (triangle) {
    c.FillPolygon({{s * 0.5f, s * 0.06f}, {s * 0.97f, s * 0.9f}, {s * 0.03f, s * 0.9f}}, Rgb(kInk));
    c.FillPolygon({{s * 0.5f, s * 0.14f}, {s * 0.89f, s * 0.85f}, {s * 0.11f, s * 0.85f}}, Rgb(color));
    text.Centered(c, mark, s * 0.5f, s * 0.6f, s * 0.5f, Rgb(kInk));
    return;
  }
  c.FillCircle(s * 0.5f, s * 0.5f, s * 0.46f, Rgb(kInk));
  c.FillCircle(s * 0.5f, s * 0.5f, s * 0.41f, Rgb(color));
  text.Centered(c, mark, s * 0.5f, s * 0.5f, s * 0.56f, Rgb(kCream), Rgb(kInk), 1.5f);
}

void Cup(Canvas& c, uint32_t metal, const std::string& label, TextPainter& text) {
  const Color m = Rgb(metal), dark = Shade(Rgb(metal), 0.65f), light = Shade(Rgb(metal), 1.4f);
  c.StrokeCircle(26, 44, 15, 7, dark);   // handles
  c.StrokeCircle(102, 44, 15, 7, dark);
  c.FillPolygon({{24, 18}, {104, 18}, {94, 62}, {80, 78}, {48, 78}, {34, 62}}, m);
  c.FillEllipse(64, 18, 40, 7, light);
  c.FillEllipse(64, 18, 33, 4, dark);
  c.FillRect(56, 76, 16, 18, dark);
  c.FillRoundRect(36, 92, 56, 12, 3, m);
  c.FillRoundRect(30, 102, 68, 16, 4, dark);
  c.FillEllipse(48, 42, 6, 16, Color{255, 255, 255, 90});
  text.Centered(c, label, 64, 110, 11, Rgb(kCream), Rgb(kInk), 1);
}

void Arrow(Canvas& c, float offset) {
  // Points to the bottom-left corner: the unmirrored arrow lies up and to the right of its focus.
  const float o = offset;
  c.FillPolygon({{6 + o, 58 - o}, {8 + o, 26 - o}, {18 + o, 36 - o}, {44 + o, 10 - o}, {54 + o, 20 - o},
                 {28 + o, 46 - o}, {38 + o, 56 - o}},
                Rgb(kInk));
  c.FillPolygon({{10 + o, 54 - o}, {11 + o, 32 - o}, {18 + o, 40 - o}, {44 + o, 14 - o}, {50 + o, 20 - o},
                 {24 + o, 46 - o}, {32 + o, 53 - o}},
                Rgb(kAmber));
}

struct Labelled {
  const char* name;
  uint32_t color;
  const char* label;
};

// The goal icons: what the goal is about as a picture, on a disc of its colour.
struct Goal {
  std::string name;
  uint32_t color;
  std::string subject;
};
const Goal kGoals[] = {
    {"task_people", kTeal, "person"},       {"task_worker", kAmberDark, "worker"},
    {"task_marauder", kRed, "raider"},      {"task_cop", kSea, "cop"},
    {"task_train", kGrey, "train"},         {"task_fire", kAmberDark, "flame"},
    {"task_rabbit", kGrey, "rabbit"},       {"task_rabbit_color", kAmber, "golden_rabbit"},
    {"task_chip", kWood, "chipmunk"},       {"task_money", kGold, "coins"},
    {"task_food", kFood, "apple"},          {"task_wood", kWood, "logs"},
    {"task_gas", kGas, "gas_can"},
};

uint32_t Brightness(uint32_t rgb) { return (rgb >> 16 & 0xFF) * 3 + (rgb >> 8 & 0xFF) * 6 + (rgb & 0xFF); }

// Each goal of these, and a building kind's goal: its pictogram on a disc of the darker of
// its row's colours.
std::vector<Goal> AllGoals() {
  std::vector<Goal> goals(std::begin(kGoals), std::end(kGoals));
  for (const cWorldKind& kind : kBuildingKinds)
    if (HasKindPictogram(kind))
      goals.push_back({std::string("task_") + kind.name,
                       Brightness(kind.wall) < Brightness(kind.roof) ? kind.wall : kind.roof, kind.name});
  return goals;
}

}  // namespace

const std::vector<std::string>& GoalIconNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Goal& goal : AllGoals()) all.push_back(goal.name);
    return all;
  }();
  return names;
}

std::vector<ArtItem> GuiArt() {
  std::vector<ArtItem> items;
  items.push_back(Item("cursor_pointer", 32, 32, [](Canvas& c, TextPainter&) {
    const std::vector<Point> arrow{{2, 1}, {2, 25}, {8, 19}, {13, 30}, {18, 28}, {13, 18}, {21, 18}};
    c.FillPolygon(arrow, Rgb(kInk));
    c.FillPolygon({{4, 5}, {4, 21}, {8.5f, 16.5f}, {13.5f, 27}, {16, 26}, {11, 16}, {17, 16}}, Rgb(kCream));
  }, false));
  items.push_back(Item("widescreen", 64, 256, [](Canvas& c, TextPainter&) {
    c.VerticalGradient(0, 0, 64, 256, 0, Rgb(kPanelLight), Rgb(kInk));
    for (int y = 8; y < 256; y += 32) c.FillCircle(32, float(y + 8), 4, Rgb(kTealDark));
    c.FillRect(60, 0, 4, 256, Rgb(kAmberDark));
  }, false));
  items.push_back(Item("icon_error", 64, 64, [](Canvas& c, TextPainter& t) { MessageIcon(c, t, kRed, "×", false); }, false));
  items.push_back(Item("icon_info", 64, 64, [](Canvas& c, TextPainter& t) { MessageIcon(c, t, kSea, "i", false); }, false));
  items.push_back(Item("icon_warning", 64, 64, [](Canvas& c, TextPainter& t) { MessageIcon(c, t, kAmber, "!", true); }, false));
  items.push_back(Item("icon_question", 64, 64, [](Canvas& c, TextPainter& t) { MessageIcon(c, t, kTeal, "?", false); }, false));

  // The results window's caption rises from the picture's centre: the cup sits below an empty top,
  // so the picture's centre lies just above its rim and the caption never crosses it.
  static const struct { const char* name; uint32_t metal; const char* label; } cups[] = {
      {"gui_cup_gold", kGold, "GOLD"}, {"gui_cup_silver", kSilver, "SILVER"}, {"gui_cup_bronze", kBronze, "BRONZE"}};
  for (const auto& cup : cups)
    items.push_back(Item(cup.name, 128, 256, [cup](Canvas& c, TextPainter& t) {
      Canvas one(128, 128);
      Cup(one, cup.metal, cup.label, t);
      c.Draw(one, 0, 128);
    }));

  // A running bonus is a stopwatch round its picture: a lit golden dial with its crown on top,
  // over the picture's own rim. The time used goes dark clockwise from twelve, so the golden
  // part left is the time left.
  constexpr float kDial = 26.5f, kDialWidth = 6;
  const auto stopwatch = [](Canvas& c, TextPainter&) {
    c.FillRect(29, 3, 6, 4, Rgb(kInk));  // the crown on its stem
    c.FillRoundRect(25, 0, 14, 5, 2, Rgb(kInk));
    c.FillRoundRect(26, 1, 12, 3, 1.5f, Rgb(kAmber));
    c.StrokeCircle(32, 32, kDial, kDialWidth + 2, Rgb(kInk));
    c.StrokeCircle(32, 32, kDial, kDialWidth, Rgb(0xFFE27A));
    for (int k = 0; k < 12; ++k) {
      const float a = k * float(M_PI) / 6, inner = kDial - kDialWidth / 2, outer = inner + (k % 3 ? 2.5f : 4.5f);
      c.Line(32 + inner * std::cos(a), 32 + inner * std::sin(a), 32 + outer * std::cos(a), 32 + outer * std::sin(a), 1.8f,
             Rgb(kInk));
    }
  };
  items.push_back(Item("gui_bonus_back", 64, 64, stopwatch));
  items.push_back(Item("gui_bonus_progress", 64, 64, [](Canvas& c, TextPainter&) {
    c.StrokeCircle(32, 32, kDial, kDialWidth + 0.5f, Rgb(kInk, 225));
  }));
  items.push_back(Item("gui_bonus_glass", 64, 64, [](Canvas& c, TextPainter&) {
    c.FillEllipse(26, 18, 14, 6, Color{255, 255, 255, 70});
  }));

  // A bonus lying on the ground wears the stopwatch of the gauge it starts round its own
  // picture; a "?" badge over it hid which bonus it was.
  items.push_back(Item("bonus", 64, 64, stopwatch));
  static const Goal bonuses[] = {
      {"bonus_fast_people", kTeal, "runner"},   {"bonus_fast_food", kFood, "apple"},
      {"bonus_fast_wood", kWood, "logs"},       {"bonus_fast_money", kAmberDark, "coins"},
      {"bonus_fast_helicopter", kSea, "helicopter"}, {"bonus_fast_boat", kSea, "boat"},
  };
  for (const Goal& b : bonuses)
    items.push_back(Item(b.name, 64, 64, [b](Canvas& c, TextPainter&) { PictogramDisc(c, b.color, b.subject, true); }));

  items.push_back(Item("editor_empty", 64, 64, [](Canvas& c, TextPainter&) {
    c.FillRoundRect(2, 2, 60, 60, 8, Rgb(kPanel, 220));
    c.StrokeRoundRect(2, 2, 60, 60, 8, 3, Rgb(kTealDark));
  }));
  static const Labelled editor[] = {
      {"editor_info", kSea, "Info"},      {"editor_freeze", kTeal, "Lock"},
      {"editor_save", kGreen, "Save"},    {"editor_sort", kTeal, "Sort"},
      {"editor_back", kGrey, "Back"},     {"editor_node", kAmberDark, "Node"},
      {"editor_level", kTeal, "Level"},   {"editor_level_add", kGreen, "New"},
      {"editor_road", kWood, "Road"},     {"editor_road_edit", kWood, "Path"},
      {"editor_prev", kTeal, "<"},        {"editor_next", kTeal, ">"},
      {"editor_level_up", kTeal, "Up"},   {"editor_level_down", kTeal, "Down"},
      {"editor_level_del", kRed, "Del"},
  };
  for (const Labelled& e : editor)
    items.push_back(Item(e.name, 64, 64, [e](Canvas& c, TextPainter& t) { Tile(c, t, e.color, e.label); }));

  for (const Goal& k : AllGoals())
    items.push_back(Item(k.name, 64, 64, [k](Canvas& c, TextPainter&) { PictogramDisc(c, k.color, k.subject); }));

  // Work: frame 0 the empty track with its quarters and the chequered flag where the work ends,
  // frame 1 the green fill that grows towards it.
  ArtItem progress = Item("progress", 64, 32, [](Canvas& c, TextPainter&) {
    c.FillRoundRect(0, 1, 64, 14, 6, Rgb(kInk, 220));
    c.StrokeRoundRect(0, 1, 64, 14, 6, 1.5f, Rgb(kCream));
    for (const float x : {16.0f, 32.0f, 46.0f}) c.Line(x, 5, x, 11, 1.2f, Rgb(kCream, 150));
    const auto flag = [&c](float top) {
      c.FillRect(57, top + 1, 4, 14, Rgb(kInk));
      c.FillRect(58, top + 2, 2, 12, Rgb(0xFFD34A));
      c.FillRect(48, top + 1, 10, 8, Rgb(kInk));
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
          if ((row + col) % 2 == 0) c.FillRect(49 + 2.0f * col, top + 2 + 2.0f * row, 2, 2, Rgb(kCream));
    };
    flag(0);
    c.FillRoundRect(2, 19, 60, 10, 5, Rgb(kGreen));
    c.FillRoundRect(4, 20, 56, 3, 1.5f, Rgb(0xB4EE9C));
    flag(16);
  });
  progress.rows = progress.frames = 2;
  items.push_back(progress);
  // A fire's time left: frame 0 a charred track outlined in red, frame 1 the red fill that runs
  // down, frame 2 the flame that burns at the fill's end, as on a fuse. A skull at the empty end,
  // on the track and the fill alike, is what waits when the flame reaches it. The three rows fill
  // the top of a power-of-two picture, as textures want.
  ArtItem burn = Item("progress_burn", 64, 64, [](Canvas& c, TextPainter&) {
    const auto skull = [&c](float top) {
      c.FillCircle(8, top + 6.5f, 4.6f, Rgb(kInk));
      c.FillRoundRect(4.8f, top + 7, 6.4f, 5.4f, 1.5f, Rgb(kInk));
      c.FillCircle(8, top + 6.5f, 3.7f, Rgb(0xF4F1E6));
      c.FillRoundRect(5.8f, top + 8, 4.4f, 3.5f, 1, Rgb(0xF4F1E6));
      for (const float x : {6.6f, 9.4f}) c.FillCircle(x, top + 6.8f, 1.1f, Rgb(kInk));
    };
    c.FillRoundRect(0, 1, 64, 14, 6, Rgb(0x2A1A16, 230));
    c.StrokeRoundRect(0, 1, 64, 14, 6, 1.5f, Rgb(0xFF8A3A));
    skull(2);
    c.VerticalGradient(2, 19, 60, 10, 5, Rgb(0xFF5A3A), Rgb(0xB3201A));
    // Chevrons along the fill point the way it burns down, as on the time bar; light on the red.
    for (float x = 18; x < 58; x += 10) DrainChevron(c, x, 24, 3.5f, 1.6f, Rgb(0xFFE0B0, 230));
    skull(18);
    c.FillPolygon({{27, 46}, {29, 38}, {32, 33}, {33, 38}, {36, 35}, {38, 42}, {37, 46}}, Rgb(kInk));
    c.FillPolygon({{28.5f, 45}, {30, 39}, {32, 35}, {33, 39.5f}, {35.5f, 37.5f}, {36.5f, 42}, {35.5f, 45}}, Rgb(0xFFB02E));
    c.FillEllipse(32.5f, 42.5f, 2, 2.5f, Rgb(0xFFF3A0));
  });
  burn.rows = burn.frames = 3;
  burn.usedHeight = 48;
  items.push_back(burn);
  items.push_back(Strip(Item("target", 32, 32, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 4; ++f) {
      const float cx = 16 + 32.0f * f, r = 9 + f * 1.5f;
      c.StrokeCircle(cx, 16, r, 3, Rgb(kAmber));
      c.Line(cx - r - 4, 16, cx - r + 3, 16, 2, Rgb(kAmber));
      c.Line(cx + r - 3, 16, cx + r + 4, 16, 2, Rgb(kAmber));
    }
  }), 4, 8));
  items.push_back(Strip(Item("highlight", 64, 64, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 2; ++f) {
      c.FillCircle(32 + 64.0f * f, 32, 30, Color{255, 230, 150, uint8_t(f ? 70 : 40)});
      c.StrokeCircle(32 + 64.0f * f, 32, 28, 3, Color{255, 210, 90, uint8_t(f ? 220 : 150)});
    }
  }), 2, 4));
  items.push_back(Strip(Item("gui_arrow", 64, 64, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 4; ++f) {
      Canvas one(64, 64);
      Arrow(one, 3.0f * std::sin(f * 1.5707964f) + 2);
      c.Draw(one, 64 * f, 0);
    }
  }), 4, 6));
  return items;
}

}  // namespace datagen
