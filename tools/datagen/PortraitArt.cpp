// Faces of the talk scenes (face, eyes, talking mouth, all centred on one 160 x 160 square) and
// the pictures of the achievements.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/FaceLayout.h"
#include "tools/datagen/Pictograms.h"

namespace datagen {

using namespace palette;

namespace {

// A role wears one of these, and Headgear's switch draws it. The switch has no default, so a value
// without a case leaves the head bare.
enum Headwear { HAIR, TOP_HAT, HARD_HAT, FLYING_CAP, CAPTAIN_CAP, NURSE_CAP, POLICE_CAP, BANDANA };
// Bit flags, joined with | in kRoles and tested with & while drawing: MOUSTACHE | GLASSES is 1 + 4
// = 5. A new mark needs the next free power of two, 64.
enum Extra { NONE = 0, MOUSTACHE = 1, BEARD = 2, GLASSES = 4, MASK = 8, FRECKLES = 16, BUN = 32 };

// Filled by position in kRoles, so the order of the fields matters. The name goes into the picture
// names and TalkRoles, the label is painted on the face.
struct Role {
  const char* name;
  const char* label;
  uint32_t clothes, skin, hair;
  Headwear headwear;
  uint32_t hat;
  int extras;
};

// One look per speaker, the same in every level: its headwear, hair and face marks tell it apart.
const Role kRoles[] = {
    {"mayor", "Mayor", 0x3B4A8C, 0xF0C29A, 0xB8B8B8, TOP_HAT, 0x222222, MOUSTACHE | GLASSES},
    {"boss", "Foreman", kAmberDark, 0xE0A878, 0x5A3A22, HARD_HAT, 0xF2C230, BEARD},
    {"pilot", "Pilot", 0x556B2F, 0xF4D0B0, 0xC8902A, FLYING_CAP, 0x6B4E2E, FRECKLES},
    {"worker0", "Worker", kTeal, 0xC98E62, 0x2A1E16, HARD_HAT, 0xF07A24, NONE},
    {"worker1", "Builder", kTealDark, 0xF0C29A, 0xA0522D, HAIR, 0, BEARD | FRECKLES},
    {"captain", "Captain", 0x1F3A5F, 0xE8B890, 0xE8E8E8, CAPTAIN_CAP, 0xF4F4F4, BEARD},
    {"medic", "Medic", 0xF4F4F4, 0x9A6A48, 0x1E1410, NURSE_CAP, 0xFFFFFF, BUN},
    {"cop", "Officer", kSea, 0xF0C29A, 0x3A2A1E, POLICE_CAP, 0x1F3A5F, MOUSTACHE},
    {"marauder", "Raider", 0x5A3A3A, 0xD8A880, 0x202020, BANDANA, 0x8A1E1E, MASK | BEARD},
};

// Describes the picture but leaves draw unset; PortraitArt fills that in. One 160 pixel frame does
// not fit in 128, so it needs a picture 256 wide, and the mouth's four frames, 640 in a row, need
// 1024.
ArtItem Face(const Role& role, const std::string& part, int frames) {
  ArtItem item;
  item.folder = "speech";
  item.name = std::string("speech_") + role.name + part;
  // Frames of kFaceSize x kFaceSize in a power-of-two picture.
  item.width = PowerOfTwo(kFaceSize * frames);
  item.height = PowerOfTwo(kFaceSize);
  item.frameWidth = item.frameHeight = kFaceSize;
  item.columns = item.frames = frames;
  item.fps = frames > 1 ? 8 : 0;
  return item;
}

// Paints from back to front: whites, pupils, glints and brows, then glasses or mask over them. The
// "_eye" picture in PortraitArt repeats the sizes of white and pupil, without the shift, so change
// both together.
void Eyes(Canvas& c, const Role& r) {
  for (float x : {kEyeLeft, kEyeRight}) {
    c.FillEllipse(x, kEyeY, 8, 6, Rgb(0xFFFFFF));
    c.FillCircle(x + kPupilShift, kEyeY, 3.5f, Rgb(kInk));
    c.FillCircle(x + kPupilShift + 1, kEyeY - 1.5f, 1.2f, Rgb(0xFFFFFF));
    c.Line(x - 8, kEyeY - 11, x + 7, kEyeY - 12, 3, Shade(Rgb(r.hair), 0.8f));  // brows
  }
  if (r.extras & GLASSES) {
    for (float x : {kEyeLeft, kEyeRight}) c.StrokeCircle(x, kEyeY, 10, 2, Rgb(kInk));
    c.Line(kEyeLeft + 10, kEyeY, kEyeRight - 10, kEyeY, 2, Rgb(kInk));
  }
  if (r.extras & MASK) {
    // The half-clear band dims the eyes just painted, so whites and pupils are painted again over
    // it. It spans x 50 to 110, centred on the face's 80.
    c.FillRoundRect(50, kEyeY - 9, 60, 18, 8, Color{20, 20, 20, 150});
    for (float x : {kEyeLeft, kEyeRight}) c.FillEllipse(x, kEyeY, 8, 6, Rgb(0xFFFFFF));
    for (float x : {kEyeLeft, kEyeRight}) c.FillCircle(x + kPupilShift, kEyeY, 3.5f, Rgb(kInk));
  }
}

void Mouth(Canvas& c, const Role& r) {
  if (r.extras & BEARD) {
    c.FillEllipse(80, 104, 30, 18, Rgb(r.hair));
    c.FillEllipse(80, 96, 24, 8, Rgb(r.skin));
  }
  // Headgear's domes use 0 to pi for an upper half, so pi to 2 pi is the lower one. These 151
  // degrees of it leave about 14 out at each corner.
  c.FillPie(80, kMouthY - 3, 11, float(M_PI) * 1.08f, float(M_PI) * 1.92f, Rgb(0x8A2F2F));  // a smile
  c.FillRect(72, kMouthY - 3, 16, 2, Rgb(0xFFFFFF));
  if (r.extras & MOUSTACHE) {
    c.FillEllipse(71, kMouthY - 7, 10, 4, Shade(Rgb(r.hair), 0.8f));
    c.FillEllipse(89, kMouthY - 7, 10, 4, Shade(Rgb(r.hair), 0.8f));
  }
  // The freckles mirror about x 80: 60 and 100 leave 4 when divided by 8 and sit at y 86, 64 and
  // 96 leave 0 and sit at y 84.
  if (r.extras & FRECKLES)
    for (float x : {60.0f, 64.0f, 96.0f, 100.0f}) c.FillCircle(x, 84 + (int(x) % 8) * 0.5f, 1.3f, Rgb(0xB0704A));
}

void Headgear(Canvas& c, const Role& r) {
  const Color hat = Rgb(r.hat);
  switch (r.headwear) {
    case HAIR:
      c.FillEllipse(80, 44, 40, 18, Rgb(r.hair));
      c.FillEllipse(48, 62, 7, 16, Rgb(r.hair));
      c.FillEllipse(112, 62, 7, 16, Rgb(r.hair));
      break;
    case TOP_HAT:
      // Hair first: the brim covers y 40 to 47 and leaves the fringe below it, down to 58, in
      // view.
      c.FillEllipse(80, 46, 40, 12, Rgb(r.hair));
      c.FillRect(34, 40, 92, 7, hat);
      c.FillRoundRect(52, 4, 56, 40, 3, hat);
      c.FillRect(52, 30, 56, 6, Rgb(kRed));
      break;
    case HARD_HAT:
      c.FillPie(80, 48, 38, 0, float(M_PI), hat);
      c.FillRoundRect(34, 44, 92, 8, 4, Shade(hat, 0.85f));
      c.FillRect(77, 12, 6, 34, Shade(hat, 1.2f));
      break;
    case FLYING_CAP:
      c.FillPie(80, 52, 40, 0, float(M_PI), hat);
      c.FillEllipse(42, 72, 8, 18, hat);  // ear flaps
      c.FillEllipse(118, 72, 8, 18, hat);
      for (float x : {64.0f, 96.0f}) {
        c.FillCircle(x, 34, 10, Rgb(kInk));
        c.FillCircle(x, 34, 7, Rgb(kTealLight));
      }
      c.Line(74, 34, 86, 34, 4, Rgb(kInk));
      break;
    case CAPTAIN_CAP:
      c.FillEllipse(80, 46, 40, 12, Rgb(r.hair));
      c.FillRoundRect(38, 20, 84, 22, 10, hat);
      c.FillRect(40, 38, 80, 6, Rgb(0x1F3A5F));
      c.FillEllipse(80, 46, 34, 5, Rgb(kInk));  // visor
      c.FillCircle(80, 30, 5, Rgb(kGold));
      break;
    case NURSE_CAP:
      c.FillEllipse(80, 46, 40, 18, Rgb(r.hair));
      // The bun has to come before the cap, which covers its lower edge. No other case reads BUN,
      // so the flag shows nothing with other headwear.
      if (r.extras & BUN) c.FillCircle(80, 20, 12, Rgb(r.hair));
      c.FillRoundRect(60, 26, 40, 16, 4, hat);
      c.FillRect(77, 28, 6, 12, Rgb(0xE02A2A));
      c.FillRect(74, 31, 12, 6, Rgb(0xE02A2A));
      break;
    case POLICE_CAP: {
      c.FillRoundRect(40, 22, 80, 22, 8, hat);
      c.FillRect(38, 40, 84, 5, Rgb(kInk));
      c.FillEllipse(80, 47, 34, 5, Rgb(kInk));
      c.FillPolygon(StarPoints(80, 31, 7, 3), Rgb(kGold));
      break;
    }
    case BANDANA:
      c.FillPie(80, 50, 38, 0, float(M_PI), hat);
      c.FillRect(42, 44, 76, 8, hat);
      c.FillPolygon({{112, 46}, {132, 38}, {128, 56}}, hat);  // the knot's ends
      for (float x : {60.0f, 80.0f, 100.0f}) c.FillCircle(x, 34, 2.5f, Rgb(0xFFFFFF));
      break;
  }
}

// Later shapes cover earlier ones, so the order is the layering: the head hides the inner halves
// of the ears, the nose lies over the beard, and the headgear covers the top of the head.
void DrawFace(Canvas& c, TextPainter& text, const Role& r) {
  c.FillCircle(80, 80, 76, Rgb(kPanelLight));
  c.StrokeCircle(80, 80, 76, 4, Rgb(kAmber));
  c.FillRoundRect(34, 112, 92, 48, 24, Rgb(r.clothes));
  c.FillRect(72, 112, 16, 10, Rgb(r.skin));  // neck
  c.FillEllipse(44, 80, 6, 10, Shade(Rgb(r.skin), 0.9f));  // ears
  c.FillEllipse(116, 80, 6, 10, Shade(Rgb(r.skin), 0.9f));
  c.FillEllipse(80, 76, 36, 42, Rgb(r.skin));
  c.FillEllipse(62, 90, 7, 4, Color{230, 120, 110, 70});  // cheeks
  c.FillEllipse(98, 90, 7, 4, Color{230, 120, 110, 70});
  Mouth(c, r);
  c.FillEllipse(80, 84, 5, 7, Shade(Rgb(r.skin), 0.85f));  // nose
  Eyes(c, r);
  Headgear(c, r);
  Caption(c, text, r.label, 146, 20);
}

}  // namespace

// Keeps the order of kRoles. The list is built on the first call and lives until the program ends,
// so callers may keep the reference.
const std::vector<std::string>& TalkRoles() {
  static const std::vector<std::string> roles = [] {
    std::vector<std::string> names;
    for (const Role& r : kRoles) names.push_back(r.name);
    return names;
  }();
  return roles;
}

// The position of an id picks its picture from the subjects list in PortraitArt, so insert, remove
// or reorder in both. That loop runs to this list's size, and a shorter subjects list would be
// read past its end.
const std::vector<std::string>& AchievementIds() {
  static const std::vector<std::string> ids = {
      "achieve_helicopter", "achieve_medic",        "achieve_marauder",      "achieve_money",
      "achieve_food",       "achieve_wood",         "achieve_dynamit",       "achieve_gas",
      "achieve_gold",       "achieve_boat",         "achieve_chip",          "achieve_firefighter",
      "achieve_wood_barrier", "achieve_person",     "achieve_bridge_auto",   "achieve_stone_barrier",
      "achieve_bronze",     "achieve_rabbit"};
  return ids;
}

// Returns three pictures for each of the nine roles, then a medal for each of the 18 ids: 45
// items. The draw functions can run after this one has returned, so they capture by value.
std::vector<ArtItem> PortraitArt() {
  std::vector<ArtItem> items;
  for (const Role& role : kRoles) {
    ArtItem face = Face(role, "_face", 1);
    face.draw = [role](Canvas& c, TextPainter& t) {
      // DrawFace works in coordinates of the 160 pixel square, and Caption gets no x, only the
      // canvas. A canvas of just that size keeps the label within the frame of the larger picture.
      Canvas frame(kFaceSize, kFaceSize);
      DrawFace(frame, t, role);
      c.Draw(frame, 0, 0);
    };
    items.push_back(face);
    ArtItem eye = Face(role, "_eye", 1);
    eye.draw = [](Canvas& c, TextPainter&) {
      for (float x : {kEyeLeft, kEyeRight}) {
        c.FillEllipse(x, kEyeY, 8, 6, Rgb(0xFFFFFF));
        c.FillCircle(x, kEyeY, 3.5f, Rgb(kInk));
      }
    };
    items.push_back(eye);
    ArtItem mouth = Face(role, "_mouth", 4);
    mouth.draw = [](Canvas& c, TextPainter&) {
      // Half-heights of the mouth. 1, 5, 9, 5 and back to 1 changes by 4 at each step, so the loop
      // has no jump.
      const float open[4] = {1, 5, 9, 5};
      for (int f = 0; f < 4; ++f) c.FillEllipse(kFaceCentreX + kFaceSize * f, kMouthY, 12, open[f], Rgb(0x8A2F2F));
    };
    items.push_back(mouth);
  }
  // What each medal is for, as a picture, in the order of AchievementIds.
  static const char* subjects[] = {"helicopter", "red_cross", "raider",     "coins",       "apple",  "logs",
                                   "dynamite",   "gas_can",   "gold_cup",   "boat",        "chipmunk", "fire_helmet",
                                   "felled_tree", "hero",     "bridge",     "rock",        "bronze_cup", "rabbit"};
  for (size_t i = 0; i < AchievementIds().size(); ++i) {
    ArtItem medal;
    medal.folder = "achieve";
    medal.name = AchievementIds()[i];
    medal.width = medal.height = 128;
    const std::string subject = subjects[i];
    medal.draw = [subject](Canvas& c, TextPainter&) {
      c.FillPolygon({{40, 0}, {64, 40}, {88, 0}}, Rgb(kRed));
      c.FillPolygon({{51, 0}, {64, 24}, {77, 0}}, Rgb(kSea));
      // Drawn after the ribbon, so it covers the tips that reach y 40. 11 + 106 + 11 = 128 centres
      // the disc across, and 19 + 106 = 125 leaves 3 rows below.
      Canvas disc(106, 106);
      PictogramDisc(disc, kAmberDark, subject);
      c.Draw(disc, 11, 19);
    };
    items.push_back(medal);
  }
  return items;
}

}  // namespace datagen
