// The walking characters of the played level, seen from above and a little in front, in eight
// directions (0 faces right, counter-clockwise, 6 faces the viewer), with every animation the
// world objects play and their shadows. The drawing point is at the feet.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"

namespace datagen {

using namespace palette;

namespace {

constexpr int kW = 40, kH = 56;
constexpr float kFeet = 6;

enum Pose {
  POSE_STAND, POSE_WALK, POSE_RUN, POSE_BAG, POSE_TOOL, POSE_SPRAY, POSE_SIT, POSE_WAVE, POSE_LIE, POSE_FIGHT, POSE_SWIM
};

struct Figure {
  uint32_t clothes, legs;
  uint32_t hat;  // 0: none
  bool skirt;
  bool mask = false;  // a black band across the eyes
  bool cross = false;  // a red cross on the chest and the back, and on the cap
  // A firefighter's kit: yellow bands round the coat, a hose (over the shoulder, or from the
  // hands to the ground while spraying) and, for the hat, a helmet with a brim and a gold badge.
  bool fireKit = false;
};

// One frame of a figure facing direction (radians, 0 right, counter-clockwise) at phase 0..1.
void DrawFigure(Canvas& c, const Figure& f, float direction, Pose pose, float phase) {
  const float cx = kW / 2.0f, base = kH - kFeet;
  const float dx = std::cos(direction), dy = -std::sin(direction);  // screen, y down
  const float swing = std::sin(phase * 2 * float(M_PI));
  if (pose == POSE_SWIM) {  // treading water: head, shoulders and waving arms above the waves
    const float water = base - 10;
    c.FillEllipse(cx, water, 16, 5, Rgb(0x1F4F80, 200));
    c.FillRoundRect(cx - 7, water - 12, 14, 17, 4, Mix(Rgb(f.clothes), Rgb(kSea), 0.6f));
    c.FillRoundRect(cx - 7, water - 12, 14, 10, 4, Rgb(f.clothes));
    for (int side = -1; side <= 1; side += 2) {
      const float hx = cx + side * 12, hy = water - 24 - 3 * swing * side;
      c.Line(cx + side * 5, water - 9, hx, hy, 3, Shade(Rgb(f.clothes), 0.85f));
      c.FillCircle(hx, hy, 2.2f, Rgb(kSkin));
    }
    const float headY = water - 17;
    c.FillCircle(cx, headY, 6.5f, Rgb(kSkin));
    c.StrokeCircle(cx, headY, 6.5f, 1, Rgb(kInk, 140));
    for (int side = -1; side <= 1; side += 2) c.FillCircle(cx + side * 2.2f, headY + 0.5f, 1, Rgb(kInk));
    c.FillEllipse(cx, headY - 4, 6, 3, Rgb(0x4A3222));
    for (int k = -1; k <= 1; ++k) {  // wave crests across the body
      const float wx = cx + k * 9 + swing * 1.5f;
      c.FillEllipse(wx, water + 1, 6, 2.2f, Rgb(0xDDF2FF, 230));
      c.FillEllipse(wx, water + 2, 5, 1.6f, Rgb(kSea));
    }
    return;
  }
  if (pose == POSE_LIE) {  // ill in bed: green in the face, a thermometer in the mouth, a red cross over the bed
    c.FillRoundRect(cx - 19, base - 10, 38, 10, 3, Rgb(kInk));
    c.FillRoundRect(cx - 18, base - 9, 36, 8, 2.5f, Rgb(0xE8EEF2));
    c.FillEllipse(cx + 11, base - 8, 7, 4, Rgb(0xFFFFFF));  // the pillow
    c.FillRoundRect(cx - 17, base - 15, 24, 11, 4, Rgb(kInk));
    c.FillRoundRect(cx - 16, base - 14, 22, 9, 3.5f, Rgb(f.clothes));  // the blanket
    for (float x = cx - 12; x < cx + 5; x += 5) c.Line(x, base - 14, x, base - 5, 1, Shade(Rgb(f.clothes), 0.8f));
    const float hx = cx + 12, hy = base - 12;
    c.FillCircle(hx, hy, 6.5f, Rgb(kInk));
    c.FillCircle(hx, hy, 5.5f, Mix(Rgb(kSkin), Rgb(0x9CCB5A), 0.7f));  // green with sickness
    c.FillEllipse(hx, hy - 4, 5, 2.5f, Rgb(0x4A3222));
    c.FillRoundRect(hx - 5, hy - 3.5f, 10, 2.5f, 1, Rgb(0xFFFFFF));  // a cold cloth on the brow
    for (int side = -1; side <= 1; side += 2) {  // eyes open, dull and ringed
      c.FillCircle(hx + side * 2.5f, hy + 0.3f, 1.6f, Rgb(0x6A7A4A));
      c.FillCircle(hx + side * 2.5f, hy + 0.3f, 0.9f, Rgb(kInk));
    }
    c.Line(hx - 2, hy + 3.6f, hx + 2, hy + 3.6f, 1, Rgb(kInk));  // a sick, flat mouth
    c.Line(hx + 1, hy + 3.4f, hx + 8, hy + 1.5f, 1.5f, Rgb(0xFFFFFF));  // the thermometer
    c.FillCircle(hx + 8, hy + 1.5f, 1.7f, Rgb(kRed));
    // The sign that calls the doctor: a red cross on a white disc, like the hospital's.
    const float sx = cx + 4, sy = base - 30;
    c.FillCircle(sx, sy, 8, Rgb(kInk));
    c.FillCircle(sx, sy, 6.8f, Rgb(0xFFFFFF));
    c.FillRect(sx - 1.6f, sy - 4.6f, 3.2f, 9.2f, Rgb(kRed));
    c.FillRect(sx - 4.6f, sy - 1.6f, 9.2f, 3.2f, Rgb(kRed));
    for (int k = 0; k < 2; ++k) {  // sweat
      const float dx0 = hx - 8 + k * 16, dy0 = hy - 6 - k;
      c.FillPolygon({{dx0, dy0 - 2.5f}, {dx0 + 1.6f, dy0 + 0.5f}, {dx0 - 1.6f, dy0 + 0.5f}}, Rgb(0x7FC8FF));
      c.FillCircle(dx0, dy0 + 0.6f, 1.6f, Rgb(0x7FC8FF));
    }
    return;
  }
  const float sit = pose == POSE_SIT ? 8 : 0;
  const float bob = (pose == POSE_RUN || pose == POSE_BAG) ? std::fabs(swing) * 2 : 0;
  // Legs stride along the direction of travel.
  const float stride = (pose == POSE_WALK ? 3 : pose == POSE_RUN || pose == POSE_BAG ? 5 : 0) * swing;
  for (int side = -1; side <= 1; side += 2) {
    const float lx = cx + side * 3.5f + stride * side * dx, ly = base + stride * side * dy * 0.5f;
    if (pose != POSE_SIT) c.Line(lx, ly, cx + side * 3, base - 12 - bob, 3.5f, Rgb(f.legs));
  }
  const float top = base - 30 - bob + sit, bodyBottom = base - 11 - bob + sit * 0.6f;
  if (f.skirt)
    c.FillPolygon({{cx - 5, top}, {cx + 5, top}, {cx + 9, bodyBottom + 2}, {cx - 9, bodyBottom + 2}}, Rgb(f.clothes));
  else
    c.FillRoundRect(cx - 7, top, 14, bodyBottom - top, 4, Rgb(f.clothes));
  // Arms: swing while walking, a tool held towards the facing, a hose, a raised hand.
  const float shoulderY = top + 4;
  for (int side = -1; side <= 1; side += 2) {
    float hx = cx + side * 9 - stride * side * dx * 0.6f, hy = shoulderY + 11;
    if (pose == POSE_TOOL || pose == POSE_FIGHT) {
      hx = cx + dx * (8 + 4 * swing) + side * 2;
      hy = shoulderY + 6 + dy * 5 - 4 * swing;
    } else if (pose == POSE_SPRAY) {
      hx = cx + dx * 10 + side;
      hy = shoulderY + 6 + dy * 6;
    } else if (pose == POSE_WAVE && side == 1) {
      hx = cx + 10;
      hy = shoulderY - 8 - 3 * swing;
    }
    c.Line(cx + side * 6, shoulderY, hx, hy, 3, Shade(Rgb(f.clothes), 0.85f));
    if (pose == POSE_TOOL && side == 1) {  // hammer, axe or pick
      c.Line(hx, hy, hx + dx * 8, hy + dy * 8 - 6 * swing, 2, Rgb(kWood));
      c.FillRect(hx + dx * 8 - 2.5f, hy + dy * 8 - 6 * swing - 2.5f, 5, 5, Rgb(kStone));
    }
  }
  if (pose == POSE_BAG) c.FillCircle(cx - dx * 6, top + 2, 6, Rgb(kWoodLight));
  if (pose == POSE_SPRAY)
    for (int k = 1; k <= 3; ++k)
      c.FillCircle(cx + dx * (12 + k * 4), shoulderY + 6 + dy * (6 + k * 3), 1.5f + k * 0.7f + swing * 0.5f,
                   Rgb(0xDDF2FF, 200));
  if (f.fireKit) {
    for (const float y : {top + 5, bodyBottom - 4}) c.FillRect(cx - 7, y, 14, 2.4f, Rgb(0xF4D03F));
    const Color hose = Rgb(0x7A1F1A);
    if (pose == POSE_SPRAY)
      c.Line(cx + dx * 10, shoulderY + 6 + dy * 6, cx - dx * 9, base - 1, 2.4f, hose);
    else
      c.StrokeCircle(cx - dx * 4 - 3, top + 7, 4, 1.8f, hose);
  }
  if (f.cross) {  // a doctor, seen from any side
    const float mx = cx, my = top + (bodyBottom - top) * 0.45f;
    c.FillRect(mx - 4, my - 1.6f, 8, 3.2f, Rgb(kRed));
    c.FillRect(mx - 1.6f, my - 4, 3.2f, 8, Rgb(kRed));
  }
  // Head: the face shows unless the figure looks away.
  const float headY = top - 6;
  c.FillCircle(cx, headY, 6.5f, Rgb(kSkin));
  c.StrokeCircle(cx, headY, 6.5f, 1, Rgb(kInk, 140));
  if (dy > -0.75f)
    for (int side = -1; side <= 1; side += 2)
      if (std::fabs(dx) < 0.7f || side * dx > 0) c.FillCircle(cx + dx * 3 + side * 2.2f * (1 - std::fabs(dx) * 0.6f), headY + 0.5f, 1, Rgb(kInk));
  if (f.mask && dy > -0.75f) {
    c.FillRoundRect(cx - 6.5f, headY - 2, 13, 4, 1.5f, Rgb(0x111111));
    for (int side = -1; side <= 1; side += 2)
      if (std::fabs(dx) < 0.7f || side * dx > 0) c.FillCircle(cx + dx * 3 + side * 2.2f * (1 - std::fabs(dx) * 0.6f), headY, 1, Rgb(0xFFFFFF));
  }
  if (f.fireKit) {
    c.FillEllipse(cx, headY - 2.2f, 9.8f, 2.4f, Rgb(kInk));  // the brim
    c.FillEllipse(cx, headY - 2.2f, 9, 1.7f, Rgb(f.hat));
    c.FillEllipse(cx, headY - 5.5f, 7.4f, 5.2f, Rgb(kInk));  // the dome
    c.FillEllipse(cx, headY - 5.5f, 6.6f, 4.4f, Rgb(f.hat));
    c.Line(cx - 4, headY - 8, cx + 1, headY - 9.3f, 1.2f, Rgb(0xFF8A7A));  // its shine
    if (dy > -0.75f) c.FillCircle(cx + dx * 4, headY - 5.5f, 2, Rgb(kGold));
  } else if (f.hat)
    c.FillEllipse(cx, headY - 4.5f, 7.5f, 3.5f, Rgb(f.hat));
  if (f.cross) {
    c.FillRect(cx - 2.2f, headY - 5.3f, 4.4f, 1.6f, Rgb(kRed));
    c.FillRect(cx - 0.8f, headY - 6.7f, 1.6f, 4.4f, Rgb(kRed));
  }
  else c.FillEllipse(cx - dx, headY - 4, 6, 3, Rgb(0x4A3222));
}

ArtItem Frames(const std::string& name, int frames, float fps, std::function<void(Canvas&, int)> draw) {
  return FrameStrip("world", name, kW, kH, frames, fps, kFeet,
                    [frames, draw](Canvas& c, TextPainter&, int i) { draw(c, i); });
}

float Direction(int index) { return index * float(M_PI) / 4; }

struct Anim {
  const char* name;
  Pose pose;
  int frames;
  float fps;
};

// name + direction digit for each of the eight directions, in one picture.
void Directed(std::vector<ArtItem>& items, const std::string& prefix, const Figure& f, const Anim& a) {
  std::vector<std::string> names;
  for (int d = 0; d < 8; ++d) names.push_back(prefix + a.name + std::to_string(d));
  items.push_back(FrameGrid("world", prefix + a.name, kW, kH, a.frames, a.fps, kFeet, names,
                            [f, a](Canvas& c, TextPainter&, int d, int i) {
                              DrawFigure(c, f, Direction(d), a.pose, float(i) / a.frames);
                            }));
}

// The same for a figure whose directions are named by their angles in degrees.
void Angled(std::vector<ArtItem>& items, const std::string& prefix, const Figure& f, const Anim& a, int step) {
  std::vector<std::string> names;
  for (int angle = 0; angle < 360; angle += step) names.push_back(prefix + a.name + std::to_string(angle));
  items.push_back(FrameGrid("world", prefix + a.name, kW, kH, a.frames, a.fps, kFeet, names,
                            [f, a, step](Canvas& c, TextPainter&, int r, int i) {
                              DrawFigure(c, f, r * step * float(M_PI) / 180, a.pose, float(i) / a.frames);
                            }));
}

void Still(std::vector<ArtItem>& items, const std::string& name, const Figure& f, float direction, Pose pose,
           int frames, float fps) {
  items.push_back(Frames(name, frames, fps, [f, direction, pose, frames](Canvas& c, int i) {
    DrawFigure(c, f, direction, pose, float(i) / frames);
  }));
}

ArtItem Shadow(const std::string& name, float rx, float ry) {
  return FrameStrip("world", name, kW, 16, 1, 0, 8, [rx, ry](Canvas& c, TextPainter&, int) {
    for (int k = 4; k > 0; --k) c.FillEllipse(kW / 2.0f, 8, rx * k / 4, ry * k / 4, Rgb(kInk, 40));
  });
}

// A small animal, outlined in ink so that it stands out on grass: a round white body with long
// ears (rabbit), or a chipmunk in bright orange with a pale belly, black and white stripes along
// its back and a bushy tail held up beside it. Seen from behind it still shows its striped back,
// both ears and the tail; seen from in front, its face.
void DrawAnimal(Canvas& c, bool rabbit, float direction, float phase, bool alert) {
  const float k = rabbit ? 1.0f : 1.3f;  // the chipmunk a size larger, to be seen among the grass
  const float cx = kW / 2.0f, base = kH - kFeet;
  const float dx = std::cos(direction), dy = -std::sin(direction);
  const float hop = alert ? 0 : std::fabs(std::sin(phase * 2 * float(M_PI))) * 4;
  const Color fur = rabbit ? Rgb(0xE8E4DC) : Rgb(0xE08A3C), ink = Rgb(kInk);
  // A hare's head sits on top of its body seen from in front too, so that it never reads as a
  // disc within a disc.
  const float hx = cx + dx * 7 * k, hy = base - (11 + hop - (rabbit ? -std::fabs(dy) : dy) * 3) * k;
  const float side = 1 - std::fabs(dx);  // 0 in profile, 1 seen from in front or behind
  const bool away = dy < -0.3f, tailNear = dy < -0.9f;
  // The tail stands behind the body, or beside it where the body would hide it, nearer than the
  // body when the chipmunk runs straight away from the viewer.
  auto tail = [&] {
    const float tx = cx - dx * 10 * k + side * 9 * k, ty = base - (13 + hop) * k;
    c.FillEllipse(tx, ty, 5 * k, 8 * k, ink);
    c.FillEllipse(tx, ty, 4 * k, 7 * k, Shade(fur, 0.85f));
    c.FillEllipse(tx + side * k, ty - 4 * k, 2.5f * k, 2.5f * k, Shade(fur, 1.15f));
  };
  if (!rabbit && !tailNear) tail();
  const float bx = cx - dx * 2 * k, by = base - (7 + hop) * k;
  const float rx = rabbit ? 9 * k : (6.5f + 2.5f * std::fabs(dx)) * k, ry = 6.5f * k + side * k;
  c.FillEllipse(bx, by, rx + 1, ry + 1, ink);
  c.FillEllipse(bx, by, rx, ry, fur);
  if (!rabbit) {
    if (!away) c.FillEllipse(bx, base - (4 + hop) * k, (6 - 2 * side) * k, 2.5f * k, Rgb(0xFFE8C8));  // the belly
    if (!(dy > 0.7f)) {  // the stripes along the back, from the rump to the neck
      const float len = std::hypot(dx, dy * 0.8f), ux = dx / len, uy = dy * 0.8f / len;
      const float sx = cx - dx * 2 * k, sy = base - (10 + hop) * k + side * 2 * k;
      const float back = 6 * k, front = 4 * k;
      auto stripe = [&](float off, float width, Color col) {
        const float ox = -uy * off * k, oy = ux * off * k;
        c.Line(sx - ux * back + ox, sy - uy * back + oy, sx + ux * front + ox, sy + uy * front + oy, width * k, col);
      };
      for (float off : {-1.6f, 1.6f}) stripe(off, 1.4f, ink);
      stripe(0, 1.2f, Rgb(0xFFF4E0));
    }
  }
  c.FillCircle(hx, hy, 4.5f * k + 1, ink);
  c.FillCircle(hx, hy, 4.5f * k, fur);
  if (rabbit) {
    // Long ears, outlined and pink inside, spread apart when seen from in front or behind.
    const float ear = alert ? 13 : 10, spread = 1 + 2.5f * side;
    for (int e = -1; e <= 1; e += 2) {
      const float x0 = hx + e * 1.6f, x1 = hx + e * spread - dx * 2, y1 = hy - ear;
      c.Line(x0, hy - 2, x1, y1, 4.2f, ink);
      c.Line(x0, hy - 2, x1, y1, 2.8f, fur);
      c.Line(x0 + (x1 - x0) * 0.3f, hy - 2 - (hy - 2 - y1) * 0.3f, x1, y1 + 1.5f, 1.1f, Rgb(0xF0A0B0));
    }
    c.FillCircle(hx, hy, 4.5f * k, fur);
    if (dy > 0.7f) c.FillCircle(hx, hy + 1.8f, 1.1f, Rgb(0xE06A80));  // the nose, from in front
    if (away) {  // the white scut, seen from behind
      c.FillCircle(bx, by + 1, 3.6f, ink);
      c.FillCircle(bx, by + 1, 2.8f, Rgb(0xFFFFFF));
    } else if (side < 0.7f) {  // in profile, at its rump
      c.FillCircle(bx - dx * (rx - 1), by - 1, 3.2f, ink);
      c.FillCircle(bx - dx * (rx - 1), by - 1, 2.4f, Rgb(0xFFFFFF));
    }
  } else {
    for (int e = -1; e <= 1; e += 2) {  // the ears: one in profile, both from in front or behind
      if (e == 1 && side < 0.5f) continue;
      const float ex = hx - dx * k + e * side * 3 * k, ey = hy - 4.2f * k;
      c.FillCircle(ex, ey, 1.6f * k + 0.8f, ink);
      c.FillCircle(ex, ey, 1.6f * k, fur);
    }
    if (dy > 0.7f) {  // the face: pale cheeks round a dark nose, a stripe over each eye
      c.FillEllipse(hx, hy + 1.6f * k, 2.8f * k, 1.8f * k, Rgb(0xFFE8C8));
      c.FillCircle(hx, hy + 0.8f * k, 0.8f * k, ink);
      for (int e = -1; e <= 1; e += 2) c.Line(hx + e * 1.4f * k, hy - 3.6f * k, hx + e * 1.8f * k, hy - 1.8f * k, 0.8f * k, ink);
    }
  }
  if (!rabbit && tailNear) tail();
  if (away) return;
  for (int e = -1; e <= 1; e += 2) {
    if (e == 1 && side < 0.5f) continue;
    c.FillCircle(hx + dx * 2 * k + e * side * 1.6f * k, hy - 0.5f, k, Rgb(kInk));
  }
}

}  // namespace

std::vector<ArtItem> CharacterArt() {
  std::vector<ArtItem> items;
  const float toViewer = Direction(6);

  const Figure worker{kAmberDark, 0x3B4A6B, kAmber, false};
  for (const Anim& a : {Anim{"run", POSE_RUN, 4, 10}, Anim{"walk", POSE_WALK, 4, 5}, Anim{"bag", POSE_BAG, 4, 9},
                        Anim{"pick", POSE_TOOL, 4, 6}, Anim{"gather", POSE_TOOL, 8, 4}, Anim{"repair", POSE_TOOL, 4, 8},
                        Anim{"wood", POSE_TOOL, 4, 6}, Anim{"srepair", POSE_TOOL, 4, 8}, Anim{"tap", POSE_TOOL, 4, 4}})
    Directed(items, "worker_", worker, a);
  Still(items, "worker_wait0", worker, toViewer, POSE_STAND, 2, 2);
  Still(items, "worker_wait0a", worker, toViewer, POSE_WAVE, 4, 6);
  Still(items, "worker_wait0b", worker, Direction(5), POSE_STAND, 2, 2);
  Still(items, "worker_sit0", worker, toViewer, POSE_SIT, 1, 0);
  Still(items, "worker_sit0a", worker, toViewer, POSE_SIT, 2, 2);
  Still(items, "worker_sit0b", worker, Direction(7), POSE_SIT, 2, 2);
  items.push_back(Shadow("worker_shadow", 10, 4));

  const Figure cop{kSea, 0x1E2B3C, 0x1E2B3C, false};
  Directed(items, "cop_", cop, {"run", POSE_RUN, 4, 10});
  Directed(items, "cop_", cop, {"hit", POSE_FIGHT, 4, 8});
  Still(items, "cop_idle0", cop, toViewer, POSE_STAND, 2, 2);
  Still(items, "cop_alert0", cop, toViewer, POSE_WAVE, 4, 6);
  items.push_back(Shadow("cop_shadow", 10, 4));

  // A dark coat, so that the red helmet and the yellow bands stand out on it.
  const Figure firefighter{0x3A3A44, 0x2C2C2C, kRed, false, false, false, true};
  Directed(items, "firefighter_", firefighter, {"run", POSE_RUN, 4, 10});
  Directed(items, "firefighter_", firefighter, {"work", POSE_SPRAY, 4, 8});
  Still(items, "firefighter_idle0", firefighter, toViewer, POSE_STAND, 2, 2);
  Still(items, "firefighter_idle0a", firefighter, toViewer, POSE_WAVE, 4, 6);
  items.push_back(Shadow("firefighter_shadow", 10, 4));

  Figure medic{0xF2F2F2, 0x8FB8C8, 0xFFFFFF, false};
  medic.cross = true;
  Angled(items, "medic_", medic, {"run", POSE_RUN, 4, 10}, 45);
  Angled(items, "medic_", medic, {"work", POSE_TOOL, 4, 6}, 90);
  Still(items, "medic_wait270", medic, toViewer, POSE_STAND, 2, 2);
  Still(items, "medic_alert1_270", medic, toViewer, POSE_WAVE, 4, 6);
  Still(items, "medic_alert2_270", medic, Direction(5), POSE_WAVE, 4, 6);
  items.push_back(Shadow("medic_shadow", 10, 4));

  for (const auto& [prefix, figure] : {std::pair<std::string, Figure>{"man_", {kTeal, 0x5A4632, 0, false}},
                                       {"wman_", {0xC25C9A, kSkin, 0, true}}}) {
    Directed(items, prefix, figure, {"run", POSE_RUN, 4, 10});
    Still(items, prefix + "idle0", figure, toViewer, POSE_STAND, 2, 2);
    Still(items, prefix + "idle1", figure, toViewer, POSE_WAVE, 4, 6);
    // Waiting in the sea for the boat.
    Still(items, prefix + "idle2", figure, toViewer, POSE_SWIM, 2, 2);
    const Figure ill{0x7FA8D8, figure.legs, 0, figure.skirt};
    Still(items, prefix + "ill", ill, toViewer, POSE_LIE, 1, 0);
    Still(items, prefix + "ill_alert", ill, toViewer, POSE_WAVE, 4, 6);
    items.push_back(Shadow(prefix + "shadow", 10, 4));
  }

  const Figure marauder{0x4A4A4A, 0x2A2A2A, kRed, false, true};
  Directed(items, "maroder_", marauder, {"run", POSE_RUN, 4, 10});
  Directed(items, "maroder_", marauder, {"walk", POSE_WALK, 4, 5});
  Directed(items, "maroder_", marauder, {"idle", POSE_STAND, 2, 2});
  Directed(items, "maroder_", marauder, {"stop", POSE_WAVE, 12, 8});
  items.push_back(Shadow("maroder_shadow", 10, 4));

  for (bool rabbit : {false, true}) {
    const std::string prefix = rabbit ? "rabbit_" : "chip_";
    std::vector<std::string> run, alert;
    for (int d = 0; d < 8; ++d) {
      run.push_back(prefix + "run" + std::to_string(d));
      alert.push_back(prefix + "alert" + std::to_string(d));
    }
    items.push_back(FrameGrid("world", prefix + "run", kW, kH, 4, 8, kFeet, run,
                              [rabbit](Canvas& c, TextPainter&, int d, int i) {
                                DrawAnimal(c, rabbit, Direction(d), i / 4.0f, false);
                              }));
    items.push_back(FrameGrid("world", prefix + "alert", kW, kH, 2, 3, kFeet, alert,
                              [rabbit](Canvas& c, TextPainter&, int d, int i) {
                                DrawAnimal(c, rabbit, Direction(d) + (i ? 0.3f : 0), 0, true);
                              }));
  }
  items.push_back(Shadow("animal_shadow", 9, 3.5f));
  items.push_back(FrameStrip("world", "butterfly", 16, 16, 4, 10, 8, [](Canvas& c, TextPainter&, int i) {
    const float open = 1 - std::fabs(i - 1.5f) / 1.5f;
    c.FillEllipse(8 - 3 * open, 8, 3 * open + 0.5f, 4, Rgb(kAmber));
    c.FillEllipse(8 + 3 * open, 8, 3 * open + 0.5f, 4, Rgb(kAmber));
    c.Line(8, 4, 8, 12, 1.5f, Rgb(kInk));
  }));
  return items;
}

}  // namespace datagen
