// Faces of the talk scenes (face, eyes, talking mouth, all centred on one 160 x 160 square) and
// the pictures of the achievements.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"

namespace datagen {

using namespace palette;

namespace {

struct Role {
  const char* name;
  const char* label;
  uint32_t clothes;
  uint32_t hat;  // 0: bare head with hair
};

const Role kRoles[] = {
    {"mayor", "Mayor", 0x3B4A8C, 0x222222},   {"boss", "Foreman", kAmberDark, kAmber},
    {"pilot", "Pilot", 0x556B2F, 0x6B4E2E},   {"worker0", "Worker", kTeal, kAmber},
    {"worker1", "Worker", kTealDark, 0},      {"captain", "Captain", 0x1F3A5F, 0xF4F4F4},
    {"medic", "Medic", 0xF4F4F4, 0},          {"cop", "Officer", kSea, 0x1F3A5F},
    {"marauder", "Marauder", 0x5A3A3A, 0x202020},
};

ArtItem Face(const Role& role, const std::string& part, int frames) {
  ArtItem item;
  item.folder = "speech";
  item.name = std::string("speech_") + role.name + part;
  // Frames of 160 x 160 in a power-of-two picture.
  item.width = PowerOfTwo(160 * frames);
  item.height = PowerOfTwo(160);
  item.frameWidth = item.frameHeight = 160;
  item.columns = item.frames = frames;
  item.fps = frames > 1 ? 8 : 0;
  return item;
}

void DrawFace(Canvas& c, TextPainter& text, const Role& r) {
  c.FillCircle(80, 80, 76, Rgb(kPanelLight));
  c.StrokeCircle(80, 80, 76, 4, Rgb(kAmber));
  c.FillRoundRect(34, 112, 92, 48, 24, Rgb(r.clothes));
  c.FillEllipse(80, 76, 36, 42, Rgb(kSkin));
  if (r.hat) {
    c.FillRoundRect(40, 28, 80, 22, 10, Rgb(r.hat));
    c.FillRect(30, 44, 100, 8, Shade(Rgb(r.hat), 0.8f));
  } else {
    c.FillEllipse(80, 42, 38, 16, Rgb(kWood));
  }
  c.FillEllipse(80, 84, 5, 7, Shade(Rgb(kSkin), 0.85f));  // nose
  Caption(c, text, r.label, 146, 20);
}

}  // namespace

const std::vector<std::string>& TalkRoles() {
  static const std::vector<std::string> roles = [] {
    std::vector<std::string> names;
    for (const Role& r : kRoles) names.push_back(r.name);
    return names;
  }();
  return roles;
}

const std::vector<std::string>& AchievementIds() {
  static const std::vector<std::string> ids = {
      "achieve_helicopter", "achieve_medic",        "achieve_marauder",      "achieve_money",
      "achieve_food",       "achieve_wood",         "achieve_dynamit",       "achieve_gas",
      "achieve_gold",       "achieve_boat",         "achieve_chip",          "achieve_firefighter",
      "achieve_wood_barrier", "achieve_person",     "achieve_bridge_auto",   "achieve_stone_barrier",
      "achieve_bronze",     "achieve_rabbit"};
  return ids;
}

std::vector<ArtItem> PortraitArt() {
  std::vector<ArtItem> items;
  for (const Role& role : kRoles) {
    ArtItem face = Face(role, "_face", 1);
    face.draw = [role](Canvas& c, TextPainter& t) {
      Canvas frame(160, 160);
      DrawFace(frame, t, role);
      c.Draw(frame, 0, 0);
    };
    items.push_back(face);
    ArtItem eye = Face(role, "_eye", 1);
    eye.draw = [](Canvas& c, TextPainter&) {
      for (float x : {66.0f, 94.0f}) {
        c.FillEllipse(x, 70, 8, 6, Rgb(0xFFFFFF));
        c.FillCircle(x, 70, 3.5f, Rgb(kInk));
      }
    };
    items.push_back(eye);
    ArtItem mouth = Face(role, "_mouth", 4);
    mouth.draw = [](Canvas& c, TextPainter&) {
      const float open[4] = {1, 5, 9, 5};
      for (int f = 0; f < 4; ++f) c.FillEllipse(80 + 160.0f * f, 100, 12, open[f], Rgb(0x8A2F2F));
    };
    items.push_back(mouth);
  }
  static const char* labels[] = {"Heli", "Medic", "Thief", "Money", "Food", "Wood", "Boom", "Gas", "Gold",
                                 "Boat", "Chip",  "Fire",  "Logs",  "Hero", "Road", "Rock", "Bronze", "Hare"};
  for (size_t i = 0; i < AchievementIds().size(); ++i) {
    ArtItem medal;
    medal.folder = "achieve";
    medal.name = AchievementIds()[i];
    medal.width = medal.height = 128;
    const std::string label = labels[i];
    medal.draw = [label](Canvas& c, TextPainter& t) {
      c.FillPolygon({{40, 0}, {64, 40}, {88, 0}}, Rgb(kRed));
      c.FillPolygon({{51, 0}, {64, 24}, {77, 0}}, Rgb(kSea));
      Canvas disc(106, 106);
      Badge(disc, t, kAmberDark, label);
      c.Draw(disc, 11, 19);
    };
    items.push_back(medal);
  }
  return items;
}

}  // namespace datagen
