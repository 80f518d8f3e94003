/*
 * Draws small symbolic pictures by name, each built from a few simple shapes in a unit square that
 * a pen scales to its place on the canvas. A name is looked up first among the fixed subjects,
 * then among the building kinds, whose drawers also receive the kind's row. The public list of
 * subjects is gathered from those same tables and the building rows. Within a drawer the calls
 * paint back to front, so their order decides what covers what. The disc variant sets such a
 * picture on a rimmed badge with a shadow and a gloss.
 */
#include "tools/datagen/Pictograms.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/Palette.h"

namespace datagen {

using namespace palette;

namespace {

// Draws in a square from (-1, -1) to (1, 1), y down, with dark outlines.
class Pen {
 public:
  Pen(Canvas& c, float cx, float cy, float half) : m_c(c), m_cx(cx), m_cy(cy), m_s(half) {}

  // Maps unit coordinates to canvas pixels: with the centre at (64, 64) and half 50, P(0.5, -1) is
  // (89, 14). Nothing is clipped to the square, so a part placed beyond 1 is painted outside it.
  Point P(float x, float y) const { return {m_cx + x * m_s, m_cy + y * m_s}; }
  float L(float v) const { return v * m_s; }
  // Outline width in pixels, 7% of half but at least one: half 50 gives 3.5, half 10 would give
  // 0.7 and is raised to 1 so that small icons keep their outline.
  float Edge() const { return std::max(1.0f, m_s * 0.07f); }

  // The outline is a larger ink disc under the fill, so it lies outside r and the coloured part
  // keeps its full size. Ellipse and Box work the same way.
  void Circle(float x, float y, float r, uint32_t fill) {
    m_c.FillCircle(P(x, y).x, P(x, y).y, L(r) + Edge(), Rgb(kInk));
    m_c.FillCircle(P(x, y).x, P(x, y).y, L(r), Rgb(fill));
  }
  void Ellipse(float x, float y, float rx, float ry, uint32_t fill) {
    m_c.FillEllipse(P(x, y).x, P(x, y).y, L(rx) + Edge(), L(ry) + Edge(), Rgb(kInk));
    m_c.FillEllipse(P(x, y).x, P(x, y).y, L(rx), L(ry), Rgb(fill));
  }
  // Takes two opposite corners, top left first, since the size is x1 - x0 by y1 - y0. The ink box
  // starts one edge earlier and is two edges larger, one for each side.
  void Box(float x0, float y0, float x1, float y1, uint32_t fill, float round = 0.08f) {
    const Point a = P(x0, y0);
    m_c.FillRoundRect(a.x - Edge(), a.y - Edge(), L(x1 - x0) + 2 * Edge(), L(y1 - y0) + 2 * Edge(), L(round) + Edge(),
                      Rgb(kInk));
    m_c.FillRoundRect(a.x, a.y, L(x1 - x0), L(y1 - y0), L(round), Rgb(fill));
  }
  // Unlike the round shapes, a polygon is outlined by stroking its sides after the fill, so the
  // ink also eats into the colour along the border.
  void Shape(const std::vector<Point>& unit, uint32_t fill) {
    std::vector<Point> pts;
    for (const Point& u : unit) pts.push_back(P(u.x, u.y));
    m_c.FillPolygon(pts, Rgb(fill));
    for (size_t i = 0; i < pts.size(); ++i) {
      // The modulo joins the last point back to the first: of four points, side 3 runs from point
      // 3 to point 0. Callers therefore don't repeat the first point.
      const Point a = pts[i], b = pts[(i + 1) % pts.size()];
      m_c.Line(a.x, a.y, b.x, b.y, Edge() * 1.3f, Rgb(kInk));
    }
  }
  // A bare stroke without an ink outline; a drawer that wants one draws a wider ink line first, as
  // Wrench does. The width is in unit coordinates too.
  void Line(float x0, float y0, float x1, float y1, float width, uint32_t color) {
    m_c.Line(P(x0, y0).x, P(x0, y0).y, P(x1, y1).x, P(x1, y1).y, L(width), Rgb(color));
  }
  // A disc without an outline, for details lying on another shape; alpha below 255 makes the soft
  // highlights of Apple and Cup.
  void Dot(float x, float y, float r, uint32_t color, uint8_t alpha = 255) {
    m_c.FillCircle(P(x, y).x, P(x, y).y, L(r), Rgb(color, alpha));
  }
  // Angles in radians, 0 = right, growing downwards on screen.
  void Arc(float x, float y, float r, float a0, float a1, float width, uint32_t color) {
    // The curve is 16 straight chords whose ends are shared, so there are no gaps. Going from 0 to
    // pi passes through the bottom, because y grows downwards.
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
      const float t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
      Line(x + r * std::cos(t0), y + r * std::sin(t0), x + r * std::cos(t1), y + r * std::sin(t1), width, color);
    }
  }
  // FillPie's angles turn the other way from Arc's: 0 to pi is the upper half here. Only the
  // radius grows for the ink, so the flat side gets no outline and callers usually cover it with a
  // brim or band.
  void HalfDisc(float x, float y, float r, uint32_t fill) {  // the upper half
    m_c.FillPie(P(x, y).x, P(x, y).y, L(r) + Edge(), 0, float(M_PI), Rgb(kInk));
    m_c.FillPie(P(x, y).x, P(x, y).y, L(r), 0, float(M_PI), Rgb(fill));
  }

 private:
  // Borrowed, so the canvas must outlive the pen; Pictogram makes a pen for a single drawing.
  Canvas& m_c;
  // The centre in canvas pixels, and the pixels per unit, which is half the side of the square.
  float m_cx, m_cy, m_s;
};

// Packs the shaded colour back into 0xRRGGBB, the form the pen's methods take; red goes to bits 16
// to 23, green to 8 to 15, blue to the lowest eight.
uint32_t Darker(uint32_t rgb) {
  const Color c = Shade(Rgb(rgb), 0.7f);
  return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

void Person(Pen& p, uint32_t clothes) {
  p.Box(-0.42f, -0.12f, 0.42f, 0.85f, clothes, 0.3f);
  p.Circle(0, -0.45f, 0.3f, kSkin);
}

// A worker, not a job: a person in work clothes under the hard hat.
void Worker(Pen& p) {
  p.Box(-0.42f, 0.0f, 0.42f, 0.95f, kAmberDark, 0.3f);
  p.Line(-0.2f, 0.05f, -0.2f, 0.6f, 0.08f, 0x3B4A6B);  // the braces of the overalls
  p.Line(0.2f, 0.05f, 0.2f, 0.6f, 0.08f, 0x3B4A6B);
  p.Circle(0, -0.28f, 0.3f, kSkin);
  // The hat's flat side lies at -0.42, inside the brim drawn next from -0.46 to -0.36, which hides
  // the missing outline there.
  p.HalfDisc(0, -0.42f, 0.36f, kGold);
  p.Box(-0.5f, -0.46f, 0.5f, -0.36f, 0xD9A21E, 0.05f);
}

void Raider(Pen& p) {  // a masked face under a bandana
  p.Box(-0.6f, 0.45f, 0.6f, 0.95f, 0x5A3A3A, 0.25f);
  p.Circle(0, 0.02f, 0.58f, kSkin);
  p.HalfDisc(0, -0.12f, 0.6f, 0x8A1E1E);
  p.Shape({{0.5f, -0.2f}, {0.95f, -0.45f}, {0.85f, 0.05f}}, 0x8A1E1E);
  // Drawn after the face and the bandana so that it covers both where they meet; the eyes must
  // follow it or they would vanish beneath it.
  p.Box(-0.62f, -0.05f, 0.62f, 0.22f, 0x161616, 0.12f);  // the mask
  for (float x : {-0.27f, 0.27f}) p.Dot(x, 0.08f, 0.09f, 0xFFFFFF);
  p.Line(-0.22f, 0.4f, 0.22f, 0.4f, 0.07f, kInk);
}

// Builds on Person, then lays the cap over the top of the head, which reaches up to -0.75 while
// the cap spans -0.88 to -0.62.
void Cop(Pen& p) {
  Person(p, kSea);
  p.Box(-0.36f, -0.88f, 0.36f, -0.62f, 0x1F3A5F, 0.1f);
  p.Line(-0.4f, -0.6f, 0.4f, -0.6f, 0.1f, kInk);
  p.Dot(0, -0.75f, 0.09f, kGold);
  p.Dot(0.2f, 0.15f, 0.1f, kGold);  // the badge
}

void Helicopter(Pen& p) {
  p.Line(0.1f, -0.1f, 0.95f, -0.25f, 0.16f, kRed);  // tail
  p.Line(0.88f, -0.45f, 0.98f, -0.05f, 0.1f, kInk);
  // The cabin comes after the tail and covers its inner end, so the two read as one body.
  p.Ellipse(-0.2f, 0.05f, 0.55f, 0.4f, kRed);
  p.Ellipse(-0.42f, -0.02f, 0.24f, 0.2f, kTealLight);
  p.Line(-0.2f, -0.36f, -0.2f, -0.5f, 0.1f, kInk);
  p.Line(-0.95f, -0.52f, 0.55f, -0.52f, 0.1f, kInk);  // the rotor
  p.Line(-0.6f, 0.62f, 0.3f, 0.62f, 0.08f, kInk);  // skids
  for (float x : {-0.45f, 0.15f}) p.Line(x, 0.42f, x, 0.62f, 0.07f, kInk);
}

void Ship(Pen& p) {  // a cargo ship from the side
  p.Box(-0.25f, -0.75f, 0.0f, -0.3f, kRed, 0.04f);  // funnel
  p.Box(-0.55f, -0.35f, 0.35f, 0.05f, 0xF4F4F4, 0.05f);
  for (float x : {-0.4f, -0.15f, 0.1f}) p.Dot(x, -0.15f, 0.07f, kSea);
  // The hull's top edge at 0 overlaps the superstructure, which reaches down to 0.05, so no gap
  // shows between them.
  p.Shape({{-0.95f, 0.0f}, {0.95f, 0.0f}, {0.65f, 0.5f}, {-0.75f, 0.5f}}, 0x1F3A5F);
  p.Line(-0.85f, 0.18f, 0.85f, 0.18f, 0.08f, kRed);
  for (float x : {-0.7f, 0.0f, 0.7f}) p.Line(x - 0.25f, 0.72f, x + 0.25f, 0.72f, 0.08f, kTealLight);
}

void Boat(Pen& p) {  // a small motor boat: hull and cabin
  p.Box(-0.3f, -0.45f, 0.3f, 0.05f, 0xF4F4F4, 0.08f);
  p.Box(-0.2f, -0.35f, 0.1f, -0.12f, kTealLight, 0.04f);
  p.Shape({{-0.95f, 0.0f}, {0.95f, 0.0f}, {0.55f, 0.45f}, {-0.8f, 0.45f}}, kRed);
  p.Line(-0.85f, 0.12f, 0.85f, 0.12f, 0.08f, 0xF4F4F4);
  for (float x : {-0.6f, 0.3f}) p.Line(x - 0.25f, 0.68f, x + 0.25f, 0.68f, 0.08f, kTealLight);
}

// Walls and roof take the row's colours, while door and windows are fixed. The roof follows the
// walls to cover their upper edge, which rises to -0.1 behind the eaves at 0.
void House(Pen& p, const cWorldKind& kind) {
  p.Box(-0.62f, -0.1f, 0.62f, 0.85f, kind.wall, 0.02f);
  p.Shape({{-0.9f, 0.0f}, {0.0f, -0.8f}, {0.9f, 0.0f}}, kind.roof);
  p.Box(-0.15f, 0.35f, 0.15f, 0.85f, 0x7A4524, 0.05f);
  p.Box(-0.5f, 0.15f, -0.25f, 0.4f, kTealLight, 0.02f);
  p.Box(0.25f, 0.15f, 0.5f, 0.4f, kTealLight, 0.02f);
}

// The colour applies to the body only; the lit facet and the cracks are the same for any rock.
void Rock(Pen& p, uint32_t color) {
  p.Shape({{-0.9f, 0.6f}, {-0.7f, -0.2f}, {-0.2f, -0.65f}, {0.45f, -0.5f}, {0.9f, 0.1f}, {0.8f, 0.6f}}, color);
  p.Shape({{-0.5f, -0.2f}, {-0.15f, -0.5f}, {0.3f, -0.38f}, {-0.1f, -0.15f}}, 0xBDB8B0);
  p.Line(0.1f, -0.1f, 0.3f, 0.2f, 0.07f, kInk);
  p.Line(0.3f, 0.2f, 0.15f, 0.5f, 0.07f, kInk);
}

void Train(Pen& p) {  // a steam locomotive on its rails
  p.Line(-0.95f, 0.75f, 0.95f, 0.75f, 0.1f, 0x5E5A55);
  p.Box(-0.85f, -0.25f, 0.35f, 0.45f, 0x3B4A6B, 0.1f);
  p.Box(0.2f, -0.7f, 0.85f, 0.45f, 0x3B4A6B, 0.06f);  // the cab
  p.Box(0.35f, -0.55f, 0.7f, -0.2f, kAmber, 0.03f);
  p.Box(-0.7f, -0.65f, -0.45f, -0.25f, kInk, 0.03f);  // chimney
  // The wheels reach down to 0.5 + 0.2 = 0.7, the top of the rail, which is 0.1 wide around 0.75.
  // Moving one means moving the other.
  for (float x : {-0.55f, -0.05f, 0.55f}) p.Circle(x, 0.5f, 0.2f, kRed);
}

// The row is unnamed because the colours are fixed; the parameter is there only to fit KindDrawer.
// The layers are stacked from the bottom bun upwards.
void Burger(Pen& p, const cWorldKind&) {
  p.Box(-0.8f, 0.3f, 0.8f, 0.6f, 0xE0943A, 0.15f);
  p.Box(-0.85f, 0.08f, 0.85f, 0.3f, 0x5A2E16, 0.1f);
  p.Box(-0.88f, -0.02f, 0.88f, 0.1f, kGreen, 0.05f);
  p.HalfDisc(0, -0.02f, 0.8f, 0xE8A040);
  for (float x : {-0.35f, 0.0f, 0.35f}) p.Dot(x, -0.4f, 0.06f, 0xFFF4D0);
}

void Terminal(Pen& p, const cWorldKind& kind) {  // a station hall with its clock tower
  p.Box(-0.9f, -0.05f, 0.9f, 0.8f, kind.wall, 0.02f);
  p.Shape({{-0.95f, 0.0f}, {-0.7f, -0.3f}, {0.7f, -0.3f}, {0.95f, 0.0f}}, kind.roof);
  // The tower follows the hall's roof so that it stands in front of it, and its own cap and clock
  // come after it.
  p.Box(-0.22f, -0.7f, 0.22f, 0.1f, kind.wall, 0.02f);
  p.Shape({{-0.28f, -0.68f}, {0.0f, -0.98f}, {0.28f, -0.68f}}, kind.roof);
  p.Circle(0, -0.42f, 0.14f, 0xFFFFFF);
  for (float x : {-0.6f, 0.6f}) p.Box(x - 0.15f, 0.2f, x + 0.15f, 0.65f, kTealLight, 0.1f);
  p.Box(-0.15f, 0.35f, 0.15f, 0.8f, 0x5A3A6A, 0.1f);
}

// The plain red_cross subject passes white and red, the hospital its row's wall and roof colours,
// so the cross is only as red as that row makes it.
void RedCross(Pen& p, uint32_t ground, uint32_t cross) {
  p.Box(-0.8f, -0.8f, 0.8f, 0.8f, ground, 0.2f);
  p.Box(-0.2f, -0.62f, 0.2f, 0.62f, cross, 0.02f);
  p.Box(-0.62f, -0.2f, 0.62f, 0.2f, cross, 0.02f);
}

// A brick hall with its hose tower, a fire engine in the open door.
void FireStation(Pen& p, const cWorldKind& kind) {
  // Drawn first and in a darker wall colour so that it stands behind the hall, which covers its
  // left edge from 0.4 to 0.45.
  p.Box(0.4f, -0.95f, 0.85f, 0.85f, Darker(kind.wall), 0.03f);  // the tower
  p.Box(0.5f, -0.8f, 0.75f, -0.55f, 0xF4F4F4, 0.02f);
  p.Box(-0.92f, -0.35f, 0.45f, 0.85f, kind.wall, 0.03f);
  p.Shape({{-0.98f, -0.3f}, {-0.25f, -0.75f}, {0.5f, -0.3f}}, kind.roof);
  p.Box(-0.72f, -0.05f, 0.25f, 0.85f, 0x55555F, 0.04f);  // the open door
  p.Box(-0.66f, 0.2f, 0.2f, 0.72f, kRed, 0.08f);        // the engine's front
  p.Box(-0.58f, 0.24f, 0.12f, 0.46f, kTealLight, 0.02f);  // its windscreen
  p.Box(-0.42f, 0.52f, -0.04f, 0.66f, 0xC8CCD2, 0.02f);   // its grille
  for (float x : {-0.56f, 0.1f}) p.Dot(x, 0.58f, 0.06f, 0xFFE27A);
  p.Line(-0.7f, 0.12f, 0.22f, 0.12f, 0.07f, 0xD0D0D0);  // its ladder
  for (float x : {-0.5f, 0.04f}) p.Circle(x, 0.74f, 0.1f, kInk);
  p.Dot(0.62f, -0.12f, 0.1f, kGold);                    // the bell
}

void Runner(Pen& p) {  // a person running to the right, leaning in
  p.Line(-0.1f, 0.3f, -0.55f, 0.85f, 0.18f, kTealDark);
  p.Line(0.05f, 0.3f, 0.5f, 0.6f, 0.18f, kTealDark);
  p.Line(0.5f, 0.6f, 0.45f, 0.9f, 0.18f, kTealDark);
  p.Line(0.15f, -0.2f, -0.45f, 0.05f, 0.16f, kTeal);
  p.Line(0.2f, -0.2f, 0.6f, -0.05f, 0.16f, kTeal);
  // The torso comes after the limbs and hides where they join it. The front leg is two strokes
  // meeting at the knee (0.5, 0.6), the rear one a single stroke.
  p.Shape({{-0.1f, -0.45f}, {0.35f, -0.35f}, {0.1f, 0.4f}, {-0.3f, 0.3f}}, kTeal);
  p.Circle(0.3f, -0.68f, 0.24f, kSkin);
}

void Wrench(Pen& p) {  // a spanner lying corner to corner
  // The same stroke twice, 0.26 wide in ink and 0.16 in metal, leaves an outline of 0.05 on either
  // side.
  p.Line(-0.55f, 0.55f, 0.35f, -0.35f, 0.26f, kInk);
  p.Line(-0.55f, 0.55f, 0.35f, -0.35f, 0.16f, 0xD6DCE2);
  p.Circle(0.48f, -0.48f, 0.36f, 0xD6DCE2);
  // The opening is an ink triangle painted over the head, not a hole, so it stays dark on any
  // background.
  p.Shape({{0.48f, -0.48f}, {0.95f, -0.7f}, {0.7f, -0.95f}}, kInk);  // the jaw's opening
  p.Circle(-0.62f, 0.62f, 0.22f, 0xD6DCE2);
  p.Dot(-0.62f, 0.62f, 0.08f, kInk);
}

void Anchor(Pen& p, const cWorldKind& kind) {  // a harbour's anchor, in the port's colour, over the quay's water
  const uint32_t kSteel = kind.wall;
  // Two passes over all strokes, first the wide ink and then the narrower metal. Outlining stroke
  // by stroke would let the crossbar's ink cut through the shank.
  for (const auto& [width, color] : {std::pair{0.26f, kInk}, std::pair{0.16f, kSteel}}) {
    p.Line(0, -0.55f, 0, 0.72f, width, color);
    p.Line(-0.42f, -0.35f, 0.42f, -0.35f, width, color);
    p.Arc(0, 0.15f, 0.62f, 0.15f, float(M_PI) - 0.15f, width, color);  // the arms, bowed down
  }
  p.Circle(0, -0.72f, 0.17f, 0xF4F4F4);
  // The flukes cover the ends of the arms: the arc stops at about (0.61, 0.24) on the right and at
  // its mirror image on the left, both inside these triangles.
  p.Shape({{-0.85f, 0.05f}, {-0.5f, 0.22f}, {-0.78f, 0.42f}}, kSteel);
  p.Shape({{0.85f, 0.05f}, {0.5f, 0.22f}, {0.78f, 0.42f}}, kSteel);
  for (float x : {-0.55f, 0.55f}) p.Line(x - 0.3f, 0.92f, x + 0.3f, 0.92f, 0.08f, kTealLight);
}

// The station, not only its badge: a flat-roofed hall with the blue lamp on top, its door and
// the star over it.
void PoliceStation(Pen& p, const cWorldKind& kind) {
  p.Box(-0.12f, -0.95f, 0.12f, -0.7f, 0x7FB2FF, 0.1f);  // the lamp
  p.Box(-0.9f, -0.45f, 0.9f, 0.85f, kind.wall, 0.02f);
  p.Box(-0.98f, -0.7f, 0.98f, -0.42f, kind.roof, 0.03f);
  for (float x : {-0.62f, 0.62f}) p.Box(x - 0.18f, -0.2f, x + 0.18f, 0.2f, kTealLight, 0.02f);
  p.Box(-0.22f, 0.3f, 0.22f, 0.85f, kind.roof, 0.04f);  // the door
  // StarPoints is called in unit coordinates, and Shape then scales its points like any others.
  p.Shape(StarPoints(0, -0.05f, 0.3f, 0.13f), kGold);
}

// Three nested tongues from the outside in; each is outlined by Shape, so the order must stay from
// largest to smallest. ParticleArt.cpp has its own Flame, which doesn't clash, as both are in
// unnamed namespaces.
void Flame(Pen& p) {
  p.Shape({{0.0f, -0.95f}, {0.45f, -0.35f}, {0.7f, 0.2f}, {0.5f, 0.7f}, {0.0f, 0.9f}, {-0.5f, 0.7f},
           {-0.7f, 0.2f}, {-0.35f, -0.2f}, {-0.15f, -0.55f}},
          0xE8452A);
  p.Shape({{0.05f, -0.35f}, {0.4f, 0.2f}, {0.3f, 0.65f}, {0.0f, 0.78f}, {-0.32f, 0.62f}, {-0.38f, 0.2f}}, 0xF7A22E);
  p.Shape({{0.0f, 0.05f}, {0.18f, 0.4f}, {0.0f, 0.68f}, {-0.18f, 0.4f}}, 0xFFE27A);
}

void Rabbit(Pen& p, uint32_t fur) {
  p.Ellipse(0.15f, 0.35f, 0.6f, 0.42f, fur);
  // The tail reaches 0.9 + 0.15 = 1.05 before its outline, a little outside the unit square, so
  // leave some margin round the picture.
  p.Circle(0.9f, 0.25f, 0.15f, 0xFFFFFF);  // tail
  for (float x : {-0.55f, -0.3f}) p.Ellipse(x, -0.55f, 0.11f, 0.38f, fur);  // ears
  // The head is drawn after the ears and hides their lower ends.
  p.Circle(-0.45f, -0.05f, 0.32f, fur);
  p.Dot(-0.55f, -0.1f, 0.06f, kInk);
}

void Chipmunk(Pen& p) {  // brown with dark back stripes and a bushy tail
  p.Ellipse(0.55f, -0.2f, 0.3f, 0.6f, 0xA0683A);
  p.Ellipse(-0.05f, 0.3f, 0.5f, 0.45f, 0xC0824A);
  p.Line(-0.3f, 0.05f, 0.3f, 0.05f, 0.08f, 0x4A2E16);
  p.Line(-0.35f, 0.22f, 0.35f, 0.22f, 0.08f, 0x4A2E16);
  p.Circle(-0.45f, -0.3f, 0.3f, 0xC0824A);
  p.Dot(-0.5f, -0.35f, 0.06f, kInk);
  p.Dot(-0.65f, -0.55f, 0.08f, 0xA0683A);
}

void Coins(Pen& p) {
  // The second coin lies in front: the centres are about 0.72 apart, less than the two radii of
  // 0.5 together, so it covers part of the first.
  for (const Point& at : {Point{-0.3f, 0.25f}, Point{0.3f, -0.15f}}) {
    p.Circle(at.x, at.y, 0.5f, kAmberDark);
    p.Dot(at.x, at.y, 0.38f, kGold);
    p.Line(at.x, at.y - 0.22f, at.x, at.y + 0.22f, 0.1f, kAmberDark);
  }
}

void Apple(Pen& p) {
  p.Circle(0, 0.15f, 0.7f, kFood);
  p.Dot(-0.25f, -0.15f, 0.15f, 0xFFFFFF, 120);
  p.Line(0, -0.5f, 0.15f, -0.85f, 0.1f, 0x5A3A1E);
  p.Shape({{0.1f, -0.6f}, {0.55f, -0.85f}, {0.45f, -0.5f}}, kGreen);
}

void Logs(Pen& p) {  // a pile of three, end on
  // The centres are at least 0.87 apart and two radii make 0.84, so the logs' faces never overlap
  // and ink fills the narrow gaps.
  for (const Point& at : {Point{-0.45f, 0.4f}, Point{0.45f, 0.4f}, Point{0.0f, -0.35f}}) {
    p.Circle(at.x, at.y, 0.42f, kWoodLight);
    p.Dot(at.x, at.y, 0.26f, kWood);
    p.Dot(at.x, at.y, 0.12f, kWoodLight);
  }
}

// A fuel can from the side: its top corner cut off for the capped spout, the three-grip handle
// along its top and the cross pressed into its flank.
void GasCan(Pen& p) {
  p.Line(-0.62f, -0.52f, -0.85f, -0.85f, 0.3f, kInk);
  p.Line(-0.62f, -0.52f, -0.82f, -0.82f, 0.16f, 0xB8B8B0);
  p.Shape({{-0.65f, -0.4f}, {-0.3f, -0.75f}, {0.65f, -0.75f}, {0.65f, 0.9f}, {-0.65f, 0.9f}}, kRed);
  p.Box(-0.15f, -0.98f, 0.6f, -0.72f, kInk, 0.04f);
  // The 0.06 shifts the dots to -0.01, 0.23 and 0.47, centring them on the handle, which runs from
  // -0.15 to 0.6.
  for (float x : {-0.07f, 0.17f, 0.41f}) p.Dot(x + 0.06f, -0.85f, 0.07f, kCream);
  p.Line(-0.4f, -0.2f, 0.4f, 0.65f, 0.1f, 0x9A2418);
  p.Line(0.4f, -0.2f, -0.4f, 0.65f, 0.1f, 0x9A2418);
  p.Line(-0.5f, -0.25f, -0.5f, 0.7f, 0.1f, 0xF08A7A);
}

// Three round-ended sticks in their paper, fanning up from a twine tie, and a fuse curling up to
// its spark: nothing like the fuel can.
void Dynamite(Pen& p) {
  const float sticks[][4] = {{-0.25f, 0.8f, -0.7f, -0.35f}, {0.25f, 0.8f, 0.7f, -0.35f}, {0.0f, 0.85f, 0.0f, -0.4f}};
  // All the ink goes down before any paper, so one stick's outline never crosses another's red.
  // The middle stick is last in the array and ends up in front.
  for (const auto& s : sticks) p.Line(s[0], s[1], s[2], s[3], 0.42f, kInk);
  for (const auto& s : sticks) {
    p.Line(s[0], s[1], s[2], s[3], 0.3f, 0xD8281E);
    p.Line(s[0] - 0.07f, s[1], s[2] - 0.07f, s[3], 0.07f, 0xFF9A88);
    p.Ellipse(s[2], s[3], 0.13f, 0.08f, 0xF0C9A0);  // the stick's paper end
  }
  p.Line(-0.35f, 0.5f, 0.35f, 0.5f, 0.12f, 0xC8A060);  // the twine
  // From the bottom over the left side to just past the top, ending near (0.33, -0.79), where the
  // spark covers its end.
  p.Arc(0.25f, -0.55f, 0.25f, float(M_PI) * 0.5f, float(M_PI) * 1.6f, 0.07f, kInk);
  std::vector<Point> spark = StarPoints(0.45f, -0.85f, 0.3f, 0.12f);
  p.Shape(spark, kAmber);
}

void Cup(Pen& p, uint32_t metal) {
  p.Box(-0.45f, 0.6f, 0.45f, 0.85f, 0x6B4A2A, 0.05f);
  p.Box(-0.12f, 0.25f, 0.12f, 0.62f, metal, 0.02f);
  // Full discs, whose inner halves the bowl then covers, leaving the outer halves as handles.
  for (float x : {-0.6f, 0.6f}) p.Circle(x, -0.35f, 0.22f, metal);
  p.Shape({{-0.62f, -0.75f}, {0.62f, -0.75f}, {0.45f, 0.05f}, {0.0f, 0.3f}, {-0.45f, 0.05f}}, metal);
  p.Dot(-0.25f, -0.45f, 0.1f, 0xFFFFFF, 150);
}

void Bridge(Pen& p) {  // a stone arch with its road on top
  p.Line(-0.95f, 0.7f, 0.95f, 0.7f, 0.12f, kSea);
  // One concave outline, along the road and back under the arch; the opening is simply not filled,
  // so the background shows through it.
  p.Shape({{-0.95f, -0.2f}, {0.95f, -0.2f}, {0.95f, 0.65f}, {0.55f, 0.65f}, {0.4f, 0.25f}, {0.0f, 0.1f},
           {-0.4f, 0.25f}, {-0.55f, 0.65f}, {-0.95f, 0.65f}},
          kStone);
  p.Box(-0.98f, -0.4f, 0.98f, -0.2f, 0x5E5A55, 0.03f);
  for (float x : {-0.6f, -0.2f, 0.2f, 0.6f}) p.Line(x, -0.3f, x + 0.15f, -0.3f, 0.05f, 0xF2F2F2);
}

void Hero(Pen& p) {  // a person with arms raised, under a star
  p.Line(-0.35f, 0.0f, -0.7f, -0.5f, 0.16f, kTeal);
  p.Line(0.35f, 0.0f, 0.7f, -0.5f, 0.16f, kTeal);
  p.Box(-0.35f, -0.1f, 0.35f, 0.9f, kTeal, 0.25f);
  p.Circle(0, -0.4f, 0.25f, kSkin);
  p.Shape(StarPoints(0, -0.85f, 0.2f, 0.09f), kGold);
}

void FellTree(Pen& p) {  // a felled trunk and the axe
  p.Box(-0.9f, 0.15f, 0.7f, 0.6f, kWood, 0.2f);
  // The cut end matches the trunk: 0.375 is halfway between 0.15 and 0.6, and 0.23 is about half
  // its height.
  p.Circle(0.7f, 0.375f, 0.23f, kWoodLight);
  p.Dot(0.7f, 0.375f, 0.1f, kWood);
  p.Line(-0.3f, 0.1f, 0.2f, -0.8f, 0.12f, 0x6B4222);  // the axe's handle
  p.Shape({{0.05f, -0.85f}, {0.45f, -0.7f}, {0.35f, -0.4f}, {0.05f, -0.55f}}, 0xC9D1DA);
}

void FireHelmet(Pen& p) {
  p.HalfDisc(0, 0.2f, 0.62f, kRed);
  p.Shape({{-0.95f, 0.2f}, {0.95f, 0.2f}, {0.75f, 0.42f}, {-0.75f, 0.42f}}, 0xA82A20);
  p.Shape({{-0.2f, -0.3f}, {0.2f, -0.3f}, {0.15f, 0.1f}, {-0.15f, 0.1f}}, kGold);
  p.Line(0, -0.42f, 0, -0.3f, 0.1f, kInk);
}

using Drawer = std::function<void(Pen&)>;

// Built on the first call and kept for the life of the program, so no other static depends on its
// construction order. Lambdas adapt the drawers that need colours. The map is sorted by name,
// which also sets the order in PictogramSubjects.
const std::map<std::string, Drawer>& Drawers() {
  static const std::map<std::string, Drawer> drawers = {
      {"person", [](Pen& p) { Person(p, kTeal); }},
      {"worker", Worker},
      {"raider", Raider},
      {"cop", Cop},
      {"helicopter", Helicopter},
      {"ship", Ship},
      {"boat", Boat},
      {"rock", [](Pen& p) { Rock(p, kStone); }},
      {"train", Train},
      {"red_cross", [](Pen& p) { RedCross(p, 0xFFFFFF, 0xE02A2A); }},
      {"flame", Flame},
      {"rabbit", [](Pen& p) { Rabbit(p, 0x9A8C7A); }},  // a hare's grey-brown
      {"golden_rabbit", [](Pen& p) { Rabbit(p, kAmber); }},
      {"chipmunk", Chipmunk},
      {"coins", Coins},
      {"apple", Apple},
      {"logs", Logs},
      {"gas_can", GasCan},
      {"dynamite", Dynamite},
      {"gold_cup", [](Pen& p) { Cup(p, kGold); }},
      {"bronze_cup", [](Pen& p) { Cup(p, kBronze); }},
      {"bridge", Bridge},
      {"hero", Hero},
      {"felled_tree", FellTree},
      {"fire_helmet", FireHelmet},
      {"runner", Runner},
      {"wrench", Wrench},
  };
  return drawers;
}

// The building kinds' own, by the name of the kind's row, drawn in the row's colours.
using KindDrawer = std::function<void(Pen&, const cWorldKind&)>;

// A key must equal the name of a row in kBuildingKinds, or it can't be drawn or listed. It should
// also differ from the keys of Drawers, which are searched first and would hide it.
const std::map<std::string, KindDrawer>& KindDrawers() {
  static const std::map<std::string, KindDrawer> drawers = {
      {"house", House},
      {"burger", Burger},
      {"terminal", Terminal},
      {"hospital", [](Pen& p, const cWorldKind& kind) { RedCross(p, kind.wall, kind.roof); }},
      {"firestation", FireStation},
      {"police", PoliceStation},
      {"seaport", Anchor},
      {"heliport", [](Pen& p, const cWorldKind&) { Helicopter(p); }},
  };
  return drawers;
}

// Returns a pointer to the row in the table, not a copy, or null when no row has the name; callers
// must test it.
const cWorldKind* BuildingKindNamed(const std::string& name) {
  for (const cWorldKind& kind : kBuildingKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

}  // namespace

// Fixed subjects come first in alphabetical order, then the kinds in table order. The list is
// filled once, and the returned reference stays valid.
const std::vector<std::string>& PictogramSubjects() {
  static const std::vector<std::string> subjects = [] {
    std::vector<std::string> names;
    for (const auto& entry : Drawers()) names.push_back(entry.first);
    for (const cWorldKind& kind : kBuildingKinds)
      if (HasKindPictogram(kind)) names.push_back(kind.name);
    return names;
  }();
  return subjects;
}

bool HasKindPictogram(const cWorldKind& kind) { return KindDrawers().count(kind.name) > 0; }

// An unknown subject throws before anything is painted, leaving the canvas untouched. A kind needs
// both a row and a drawer, and the null test comes before the row is used.
void Pictogram(Canvas& c, const std::string& subject, float cx, float cy, float half) {
  Pen pen(c, cx, cy, half);
  if (const auto found = Drawers().find(subject); found != Drawers().end()) return found->second(pen);
  const cWorldKind* kind = BuildingKindNamed(subject);
  const auto own = KindDrawers().find(subject);
  if (!kind || own == KindDrawers().end()) throw std::invalid_argument("no pictogram \"" + subject + "\"");
  own->second(pen, *kind);
}

// Sizes follow the shorter side, so the disc stays round and centred on an oblong canvas. At 128
// by 128, r is 58.9, the rim is about 9 pixels wide, and the lowered shadow ends at 125.4, still
// inside.
void PictogramDisc(Canvas& c, uint32_t rim, const std::string& subject, bool fast) {
  const float s = float(std::min(c.Width(), c.Height()));
  const float cx = c.Width() * 0.5f, cy = c.Height() * 0.5f, r = s * 0.46f;
  c.FillCircle(cx, cy + s * 0.02f, r, Rgb(kInk, 180));
  c.FillCircle(cx, cy, r - 1, Rgb(rim));
  c.FillCircle(cx, cy, r - s * 0.08f, Mix(Rgb(kCream), Rgb(rim), 0.18f));
  if (fast) {  // the subject over a fast-forward mark: it goes faster
    // The subject shrinks from 0.62 r to 0.44 r and moves up to make room. It still reaches 0.28 r
    // below the centre, where the mark, drawn later, slightly overlaps it.
    Pictogram(c, subject, cx, cy - r * 0.16f, r * 0.44f);
    const float bx = cx, by = cy + r * 0.45f, h = r * 0.19f;
    c.FillRoundRect(bx - r * 0.4f, by - h - 2, r * 0.8f, 2 * h + 4, h, Rgb(kInk));
    // Each arrow is 1.7 h, or about 0.32 r, long, and the offsets are 0.32 r apart, so the first
    // tip just meets the back of the second.
    for (float dx : {-0.17f, 0.15f}) {
      const float x = bx + r * dx;
      c.FillPolygon({{x - h * 0.8f, by - h}, {x + h * 0.9f, by}, {x - h * 0.8f, by + h}}, Rgb(kAmber));
    }
  } else {
    Pictogram(c, subject, cx, cy, r * 0.62f);
  }
  // The gloss goes last so that it lies over the subject as well; alpha 40 of 255 keeps it faint.
  c.FillEllipse(cx, cy - r * 0.55f, r * 0.5f, r * 0.18f, Color{255, 255, 255, 40});
}

}  // namespace datagen
