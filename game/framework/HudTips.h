#pragma once
// What the hover tip of each control of the level's HUD says it counts. A goal frame's tip is
// its goal's own description; a bonus gauge's names its bonus, says what the bonus does (the
// row of the bonus item's kind) and then what the gauge shows.

#include <string>

struct cHudTip
{
    const char* control;
    const char* textKey;
};

inline constexpr cHudTip kHudTips[] = {
    {"food_icon", "hud_food"},   {"food", "hud_food"},     {"wood_icon", "hud_wood"},
    {"wood", "hud_wood"},        {"money_icon", "hud_money"}, {"money", "hud_money"},
    {"mana_icon", "hud_gas"},    {"mana", "hud_gas"},      {"spin", "hud_time"},
    {"timeback", "hud_time"},    {"time", "hud_time"},     {"minuteback", "hud_income"},
    {"minute", "hud_income"},    {"bonus0", "hud_bonus"},  {"bonus1", "hud_bonus"},
    {"bonus2", "hud_bonus"},
    {"bonus_fast_people", "hud_bonus_fast_people"},
    {"bonus_fast_food", "hud_bonus_fast_food"},
    {"bonus_fast_wood", "hud_bonus_fast_wood"},
    {"bonus_fast_money", "hud_bonus_fast_money"},
    {"bonus_fast_helicopter", "hud_bonus_fast_helicopter"},
    {"bonus_fast_boat", "hud_bonus_fast_boat"},
};

// The key of the tip text of a control or of a bonus kind, or null for one without a tip.
inline const char* HudTipKey(const std::string& control)
{
    for (const cHudTip& tip : kHudTips)
        if (control == tip.control)
            return tip.textKey;
    return nullptr;
}
