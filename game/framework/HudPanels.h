#pragma once
// The panels of the level's window "level" that lie over the world: the top bar and one frame
// per goal slot. Tutorial hints keep clear of them, and what a level needs clicked must not lie
// under them.

#include <string>
#include <vector>

constexpr int kGoalSlots = 3;
// A goal slot's frame is this name and the slot's index.
constexpr char kGoalFrame[] = "frame_task";

// The bar first, then the goal frames in slot order.
inline std::vector<std::string> HudPanelsOverTheWorld()
{
    std::vector<std::string> names = {"bar"};
    for (int slot = 0; slot < kGoalSlots; ++slot)
        names.push_back(kGoalFrame + std::to_string(slot));
    return names;
}
