#pragma once
// The orders of clicks that need no plan: what a player does who clicks whatever takes an
// order, the cheap things first, the buildings first, or at random.

#include <cstdint>
#include <random>
#include <string>

class cVamirWidget;
class cObject;

enum class eClickOrder
{
    CHEAP,      // items, then barriers, then buildings, then the rest; the cheaper first in each
    BUILDINGS,  // buildings and their upgrades, then items, then barriers, then the rest
    RANDOM,     // any of them, picked at random
    GENERAL,    // a plan's "click any": as cheap, without the rest
};

// "cheap", "buildings" or "random"; false for any other name (and for "general").
bool ParseClickOrder(const std::string& name, eClickOrder& order);
const char* ClickOrderName(eClickOrder order);

// What the order clicks next among the objects a person could click now; null when none.
cObject* PickOrderable(cVamirWidget& level, eClickOrder order, std::mt19937& random);
