#pragma once
// The one palette of the stand-in art: night-blue panels, teal controls, amber accents.
#include <cstdint>

namespace datagen::palette {

constexpr uint32_t kInk = 0x101822;        // outlines and shadows
constexpr uint32_t kPanel = 0x1E2B3C;      // window backgrounds
constexpr uint32_t kPanelLight = 0x2C3E55;
constexpr uint32_t kTeal = 0x2E8C9A;       // buttons and controls
constexpr uint32_t kTealLight = 0x4DB6C4;
constexpr uint32_t kTealDark = 0x1D5C66;
constexpr uint32_t kAmber = 0xF2B33D;      // accents, frames, highlights
constexpr uint32_t kAmberDark = 0xB57A16;
constexpr uint32_t kCream = 0xF6EED8;      // text and light surfaces
constexpr uint32_t kGrey = 0x6E7682;       // disabled
constexpr uint32_t kSky = 0x7EC8E3;
constexpr uint32_t kSea = 0x2F6FA8;
constexpr uint32_t kGreen = 0x5DB14E;
constexpr uint32_t kRed = 0xD9483B;
constexpr uint32_t kFood = 0xD9483B;
constexpr uint32_t kWood = 0x8A5A2B;
constexpr uint32_t kWoodLight = 0xD9A86C;
constexpr uint32_t kGold = 0xF2C230;
constexpr uint32_t kSilver = 0xC9D1DA;
constexpr uint32_t kBronze = 0xC77B3B;
constexpr uint32_t kGas = 0x3A3F4A;
constexpr uint32_t kSkin = 0xF0C29A;
constexpr uint32_t kSand = 0xE8D49A;       // beaches and desert
constexpr uint32_t kDeepSea = 0x173F66;
constexpr uint32_t kFoliage = 0x3E8A3A;    // darker leaves
constexpr uint32_t kStone = 0x8E8A84;
constexpr uint32_t kSnow = 0xEEF4FA;
constexpr uint32_t kLava = 0xE0552B;

}  // namespace datagen::palette
