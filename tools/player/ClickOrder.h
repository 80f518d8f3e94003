#pragma once
// The orders of clicks that need no plan: what a player does who clicks whatever takes an
// order, the cheap things first, the buildings first, or at random.

#include <cstdint>
#include <map>
#include <random>
#include <string>

class cVamirWidget;
class cObject;

enum class eClickOrder
{
    CHEAP,      // items, then barriers, then buildings, then the rest; the cheaper first in each
    BUILDINGS,  // buildings and their upgrades, then items, then barriers, then the rest
    RANDOM,     // any of them, picked at random
    SHUFFLED,   // a priority list of the kinds drawn from the seed, the cheaper first within a kind;
                // the first one that the stock alone keeps back is saved for, a while
    GENERAL,    // a plan's "click any": as cheap, without the rest
};

// "cheap", "buildings", "random" or "shuffled"; false for any other name (and for "general").
bool ParseClickOrder(const std::string& name, eClickOrder& order);
const char* ClickOrderName(eClickOrder order);

// One player's taste: the random sequence and, for the shuffled order, the rank of each kind
// ("tree" for "tree03"), drawn the first time the kind takes a click.
struct cClickTaste
{
    // How long the shuffled order saves for its first choice before it clicks the next.
    static constexpr float kPatienceSeconds = 60.0f;

    std::mt19937 random;
    // Never clicks a fire or a raider: the player who leaves the threats alone.
    bool leaveThreats = false;
    std::map<std::string, uint32_t> ranks;
    // Since when each first choice has been kept back by the stock alone.
    std::map<const cObject*, float> savingSince;
};

// A click on it now would answer a threat: put a fire out or drive a raider off.
bool IsThreat(cObject* object);

// What the order clicks next among the objects a person could click now; null when none.
cObject* PickOrderable(cVamirWidget& level, eClickOrder order, cClickTaste& taste);
