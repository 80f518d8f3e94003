#include "tools/datagen/GuiAtlas.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/Pictograms.h"

namespace datagen {

using namespace palette;

const std::vector<AtlasRegion>& GuiAtlasRegions() {
  // States of a cell lie next to it: buttons and slider tracks below, check box and thumb hover
  // to the right, a checked box one row below; the layouts only name the normal cell.
  static const std::vector<AtlasRegion> regions = {
      {"button", 0, 0, 128, 40, 14},     {"panel", 128, 0, 128, 128, 30},
      {"inset", 256, 0, 64, 64, 14},     {"edit", 320, 0, 64, 32, 8},
      {"tooltip", 384, 0, 64, 64, 16},   {"listsel", 448, 0, 64, 32, 8},
      {"check", 0, 160, 32, 32, 0},      {"track", 64, 160, 128, 16, 8},
      {"thumb", 192, 160, 32, 32, 0},    {"vtrack", 256, 160, 16, 128, 8},
      {"bar", 0, 224, 256, 24, 0},       {"barback", 288, 160, 64, 24, 10},
      {"timebar", 0, 256, 256, 24, 0},   {"pie", 288, 192, 32, 32, 0},
      {"pieback", 320, 192, 64, 64, 0},  {"ribbon", 256, 320, 256, 48, 24},
      {"shade", 496, 496, 16, 16, 0},    {"header", 0, 288, 256, 40, 16},
      {"tail_left", 400, 384, 48, 48, 0}, {"tail_right", 448, 384, 48, 48, 0},
      {"goldwatch", 384, 192, 64, 64, 0}, {"piedim", 456, 200, 32, 32, 0},
      {"goldmark", 0, 432, 24, 40, 0},   {"silvermark", 32, 432, 24, 40, 0},
      {"bronzemark", 64, 432, 24, 24, 0},
  };
  return regions;
}

namespace {

// The income ring fills once in this many seconds.
constexpr int kIncomeSeconds = 10;

const AtlasRegion& Region(const std::string& name) {
  for (const AtlasRegion& r : GuiAtlasRegions())
    if (r.name == name) return r;
  return GuiAtlasRegions().front();
}

void ButtonCell(Canvas& c, int x, int y, int w, int h, Color top, Color bottom, Color rim) {
  c.FillRoundRect(x + 1, y + 2, w - 2, h - 2, 12, Rgb(kInk, 200));
  c.VerticalGradient(x + 1, y + 1, w - 2, h - 4, 11, top, bottom);
  c.StrokeRoundRect(x + 1, y + 1, w - 2, h - 4, 11, 2, rim);
  c.FillRoundRect(x + 8, y + 4, w - 16, 5, 2.5f, Color{255, 255, 255, 36});
}

void CheckCell(Canvas& c, int x, int y, bool hovered, bool checked) {
  const Color rim = hovered ? Rgb(kAmber) : Rgb(kTealLight);
  c.FillRoundRect(x + 3, y + 3, 26, 26, 6, Rgb(kInk));
  c.StrokeRoundRect(x + 3, y + 3, 26, 26, 6, 2.5f, rim);
  if (checked) {
    c.Line(x + 9, y + 16, x + 14, y + 22, 4, Rgb(kAmber));
    c.Line(x + 14, y + 22, x + 24, y + 9, 4, Rgb(kAmber));
  }
}

// What the buildings pay when the production period is over: a gold ring round the stock's
// four goods (food, wood, money, gas, in the counters' order) and a coin at their middle, so it
// reads as income to come and not as a button. The pie sweeps this over a dim copy of it, so the
// ring fills like a clock and lights the goods that come when it is whole.
Canvas GoodsCell(int side) {
  Canvas c(side, side);
  const float m = side / 2.0f, r = side / 2.0f, step = r * 0.4f, half = r * 0.27f;
  c.FillCircle(m, m, r, Rgb(kAmberDark));
  c.FillCircle(m, m, r * 0.93f, Rgb(kGold));
  c.FillCircle(m, m, r * 0.8f, Rgb(kCream));
  const char* goods[] = {"apple", "logs", "coins", "gas_can"};
  for (int k = 0; k < 4; ++k)
    Pictogram(c, goods[k], m + (k % 2 ? step : -step), m + (k < 2 ? -step : step), half);
  c.FillCircle(m, m, r * 0.27f, Rgb(kInk));
  c.FillCircle(m, m, r * 0.21f, Rgb(kGold));
  c.StrokeCircle(m, m, r * 0.12f, 1, Rgb(kAmberDark));
  return c;
}

// The same picture grey and dark: the part of the period still to come.
Canvas Dimmed(const Canvas& lit) {
  Canvas c(lit.Width(), lit.Height());
  for (int y = 0; y < lit.Height(); ++y)
    for (int x = 0; x < lit.Width(); ++x) {
      const Color p = lit.At(x, y);
      const uint8_t grey = uint8_t((p.r * 3 + p.g * 5 + p.b * 2) / 10);
      Color d = Shade(Mix(p, Color{grey, grey, grey, p.a}, 0.6f), 0.42f);
      d.a = p.a;
      c.Set(x, y, d);
    }
  return c;
}

// A medal on a pin that stands through the time bar where that medal's time ends: the pin's
// foot spans the bar's height, the medal stands on the frame above it.
void Medal(Canvas& c, float x, float y, uint32_t metal) {
  const float r = 7.5f;
  c.FillCircle(x, y, r + 1.5f, Rgb(kInk));
  c.FillCircle(x, y, r, Shade(Rgb(metal), 0.72f));
  c.FillCircle(x, y, r - 1.5f, Rgb(metal));
  c.FillPolygon(StarPoints(x, y + 0.3f, r * 0.62f, r * 0.26f), Shade(Rgb(metal), 0.62f));
}

void MedalMark(Canvas& c, const AtlasRegion& cell, uint32_t metal) {
  const float x = cell.x + cell.w / 2.0f, top = cell.y + 8.0f;
  c.Line(x, top, x, cell.y + cell.h - 2.0f, 3.5f, Rgb(kInk));
  c.Line(x, top, x, cell.y + cell.h - 2.5f, 1.2f, Rgb(metal));
  Medal(c, x, top, metal);
}

}  // namespace

Canvas DrawGuiAtlas() {
  Canvas c(kGuiAtlasSize, kGuiAtlasSize);
  const AtlasRegion& b = Region("button");
  // Faces dark enough that the cream captions keep 4.5:1 in every state but disabled.
  ButtonCell(c, b.x, b.y, b.w, b.h, Rgb(0x246F7B), Rgb(kTealDark), Rgb(kAmber));                // normal
  ButtonCell(c, b.x, b.y + 40, b.w, b.h, Rgb(0x174A52), Rgb(kTealDark), Rgb(kAmberDark));       // pressed
  ButtonCell(c, b.x, b.y + 80, b.w, b.h, Rgb(0x26737F), Rgb(0x246F7B), Rgb(kCream));            // hovered
  ButtonCell(c, b.x, b.y + 120, b.w, b.h, Rgb(kGrey), Shade(Rgb(kGrey), 0.7f), Shade(Rgb(kGrey), 1.3f));

  const AtlasRegion& p = Region("panel");
  c.FillRoundRect(p.x + 2, p.y + 4, p.w - 4, p.h - 4, 22, Rgb(kInk, 170));
  c.VerticalGradient(p.x + 2, p.y + 2, p.w - 4, p.h - 6, 20, Rgb(kPanelLight, 245), Rgb(kPanel, 245));
  c.StrokeRoundRect(p.x + 2, p.y + 2, p.w - 4, p.h - 6, 20, 4, Rgb(kAmber));
  c.StrokeRoundRect(p.x + 9, p.y + 9, p.w - 18, p.h - 20, 14, 1.5f, Rgb(kAmberDark, 180));

  const AtlasRegion& i = Region("inset");
  c.FillRoundRect(i.x + 1, i.y + 1, i.w - 2, i.h - 2, 10, Rgb(kInk, 220));
  c.StrokeRoundRect(i.x + 1, i.y + 1, i.w - 2, i.h - 2, 10, 2, Rgb(kTealDark));

  const AtlasRegion& e = Region("edit");
  c.FillRoundRect(e.x + 1, e.y + 1, e.w - 2, e.h - 2, 6, Rgb(kInk));
  c.StrokeRoundRect(e.x + 1, e.y + 1, e.w - 2, e.h - 2, 6, 2, Rgb(kTealLight));

  // Opaque too: the goal panels and hints lie over the world, whose rain and walkers must not show.
  const AtlasRegion& t = Region("tooltip");
  c.FillRoundRect(t.x + 1, t.y + 1, t.w - 2, t.h - 2, 12, Rgb(kPanel));
  c.StrokeRoundRect(t.x + 1, t.y + 1, t.w - 2, t.h - 2, 12, 3, Rgb(kAmber));

  const AtlasRegion& l = Region("listsel");
  c.FillRoundRect(l.x + 1, l.y + 1, l.w - 2, l.h - 2, 7, Rgb(kTeal, 200));
  c.StrokeRoundRect(l.x + 1, l.y + 1, l.w - 2, l.h - 2, 7, 1.5f, Rgb(kAmber));

  const AtlasRegion& k = Region("check");
  CheckCell(c, k.x, k.y, false, false);
  CheckCell(c, k.x + 32, k.y, true, false);
  CheckCell(c, k.x, k.y + 32, false, true);
  CheckCell(c, k.x + 32, k.y + 32, true, true);

  const AtlasRegion& tr = Region("track");
  for (int row = 0; row < 2; ++row) {
    c.FillRoundRect(tr.x + 1, tr.y + row * 16 + 4, tr.w - 2, 8, 4, Rgb(kInk));
    c.StrokeRoundRect(tr.x + 1, tr.y + row * 16 + 4, tr.w - 2, 8, 4, 1.5f, row ? Rgb(kAmber) : Rgb(kTealLight));
  }
  const AtlasRegion& vt = Region("vtrack");
  for (int col = 0; col < 2; ++col) {
    c.FillRoundRect(vt.x + col * 16 + 4, vt.y + 1, 8, vt.h - 2, 4, Rgb(kInk));
    c.StrokeRoundRect(vt.x + col * 16 + 4, vt.y + 1, 8, vt.h - 2, 4, 1.5f, col ? Rgb(kAmber) : Rgb(kTealLight));
  }
  const AtlasRegion& th = Region("thumb");
  for (int col = 0; col < 2; ++col) {
    const float cx = th.x + col * 32 + 16.0f, cy = th.y + 16.0f;
    c.FillCircle(cx, cy + 1, 12, Rgb(kInk, 200));
    c.FillCircle(cx, cy, 11, col ? Rgb(kCream) : Rgb(kAmber));
    c.StrokeCircle(cx, cy, 11, 2, Rgb(kAmberDark));
  }

  const AtlasRegion& bar = Region("bar");
  c.VerticalGradient(bar.x, bar.y + 2, bar.w, bar.h - 4, 0, Shade(Rgb(kAmber), 1.3f), Rgb(kAmberDark));
  // The time bar empties from the right: gold while more than a third is left (a gold win takes
  // two thirds of the limit at most), then silver down to the left end, where silver ends too.
  // A dark notch marks each end.
  const AtlasRegion& tb = Region("timebar");
  const float goldFrom = tb.x + tb.w * kGoldShareOfBar;
  c.VerticalGradient(tb.x, tb.y + 2, goldFrom - tb.x, tb.h - 4, 0, Shade(Rgb(kSilver), 1.15f),
                     Shade(Rgb(kSilver), 0.7f));
  c.VerticalGradient(goldFrom, tb.y + 2, tb.x + tb.w - goldFrom, tb.h - 4, 0, Shade(Rgb(kGold), 1.2f),
                     Shade(Rgb(kAmberDark), 0.9f));
  for (float x : {float(tb.x) + 2, goldFrom}) {
    c.Line(x, tb.y + 2, x, tb.y + tb.h - 2, 3, Rgb(kInk));
    c.FillPolygon({{x - 4, float(tb.y) + 2}, {x + 4, float(tb.y) + 2}, {x, float(tb.y) + 7}}, Rgb(kCream));
  }
  // Chevrons along it point the way it empties, so wherever its end stands it reads as draining;
  // none lie next to the gold notch, whose two sides show the two metals.
  const float mid = tb.y + tb.h / 2.0f;
  for (float x = tb.x + 14.0f; x + 6 < tb.x + tb.w; x += 20) {
    if (x + 5 > goldFrom - 10 && x < goldFrom + 10) continue;
    DrainChevron(c, x, mid, 6, 2.2f, Rgb(kInk, 150));
  }

  MedalMark(c, Region("goldmark"), kGold);
  MedalMark(c, Region("silvermark"), kSilver);
  // Bronze has no end: its medal lies past the bar's empty end, on no pin.
  const AtlasRegion& bronze = Region("bronzemark");
  Medal(c, bronze.x + bronze.w / 2.0f, bronze.y + bronze.h / 2.0f, kBronze);

  // The stopwatch beside the time bar: its gold star bursts into stars when gold time ends.
  const AtlasRegion& gw = Region("goldwatch");
  const float wx = gw.x + 32.0f, wy = gw.y + 34.0f;
  c.FillRect(wx - 5, gw.y + 1, 10, 6, Rgb(kAmberDark));  // the crown
  c.FillCircle(wx, wy, 29, Rgb(kInk, 220));
  c.StrokeCircle(wx, wy, 28, 3, Rgb(kAmber));
  c.FillCircle(wx, wy, 22, Rgb(kCream));
  for (int k = 0; k < 12; ++k) {
    const float a = k * float(M_PI) / 6;
    c.Line(wx + 18 * std::cos(a), wy + 18 * std::sin(a), wx + 21 * std::cos(a), wy + 21 * std::sin(a), 1.5f, Rgb(kInk));
  }
  c.FillPolygon(StarPoints(wx, wy + 1, 14, 6), Rgb(kGold));
  const AtlasRegion& bb = Region("barback");
  c.FillRoundRect(bb.x + 1, bb.y + 1, bb.w - 2, bb.h - 2, 8, Rgb(kInk, 230));
  // A dim rim: an amber one stood at the bar's full end like a post that meant something.
  c.StrokeRoundRect(bb.x + 1, bb.y + 1, bb.w - 2, bb.h - 2, 8, 2, Rgb(0x4F5F73));

  const AtlasRegion& pie = Region("pie");
  c.FillRect(pie.x, pie.y, pie.w, pie.h, Rgb(kAmberDark));  // what the filter blends at the disc's rim
  const Canvas goods = GoodsCell(pie.w);
  c.Draw(goods, pie.x, pie.y);
  const AtlasRegion& dim = Region("piedim");
  c.Draw(Dimmed(goods), dim.x, dim.y);
  // The ring round the pie is a dial of the period's ten seconds, not a button's rim: a tick a
  // second, the long one where the fill starts.
  const AtlasRegion& pb = Region("pieback");
  const float px = pb.x + 32.0f, py = pb.y + 32.0f;
  c.FillCircle(px, py, 31, Rgb(kInk, 235));
  for (int k = 0; k < kIncomeSeconds; ++k) {
    const float a = -float(M_PI) / 2 + k * 2 * float(M_PI) / kIncomeSeconds, inner = k ? 26.0f : 23.5f;
    c.Line(px + inner * std::cos(a), py + inner * std::sin(a), px + 30 * std::cos(a), py + 30 * std::sin(a),
           k ? 2.2f : 3.2f, Rgb(kCream));
  }

  const AtlasRegion& rb = Region("ribbon");
  c.VerticalGradient(rb.x + 2, rb.y + 4, rb.w - 4, rb.h - 8, 10, Shade(Rgb(kAmber), 1.15f), Rgb(kAmberDark));
  c.StrokeRoundRect(rb.x + 2, rb.y + 4, rb.w - 4, rb.h - 8, 10, 2, Rgb(kInk));

  const AtlasRegion& hd = Region("header");
  // Opaque: walkers under the level's top bar must not show through it.
  c.VerticalGradient(hd.x + 1, hd.y + 1, hd.w - 2, hd.h - 2, 12, Rgb(kPanelLight), Rgb(kPanel));
  c.StrokeRoundRect(hd.x + 1, hd.y + 1, hd.w - 2, hd.h - 2, 12, 2, Rgb(kTealLight));

  // A speech bubble's tail, pointing out of the bubble at its speaker; its wide end lies over
  // the bubble's rim, so the two read as one shape.
  for (const char* name : {"tail_left", "tail_right"}) {
    const AtlasRegion& t = Region(name);
    const bool left = name == std::string("tail_left");
    const float tipX = left ? t.x + 2.0f : t.x + t.w - 2.0f;
    const float baseX = left ? t.x + t.w - 2.0f : t.x + 2.0f;
    const float midY = t.y + t.h / 2.0f;
    c.FillPolygon({{tipX, midY}, {baseX, midY - 16.0f}, {baseX, midY + 16.0f}}, Rgb(kPanel, 245));
    c.Line(tipX, midY, baseX, midY - 16.0f, 4, Rgb(kAmber));
    c.Line(tipX, midY, baseX, midY + 16.0f, 4, Rgb(kAmber));
  }

  const AtlasRegion& sh = Region("shade");
  c.FillRect(sh.x, sh.y, sh.w, sh.h, Rgb(kInk, 150));
  return c;
}

std::string GuiAtlasScript() {
  std::ostringstream s;
  s << "-- Cells of the texture gui_system: {x, y, w, h, border} in pixels from its top-left corner.\n"
    << "GuiAtlas = {\n  size = " << kGuiAtlasSize << ",\n";
  for (const AtlasRegion& r : GuiAtlasRegions())
    s << "  " << r.name << " = {" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ", " << r.border
      << "},\n";
  // Where the time bar's picture turns from silver to gold, as a share of its width from the left.
  s << "  timebarGoldFrom = " << std::setprecision(9) << kGoldShareOfBar << ",\n}\n";
  return s.str();
}

}  // namespace datagen
