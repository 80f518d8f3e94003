#pragma once
// The walk behind the proof that no order of purchases locks a played level: every order in
// which a player buys whatever can be paid, until nothing more can, is tried, and an order
// that stops short of a goal is a dead end. Before it, every goal must have enough objects that
// someone can do: a purchase no unit or vehicle can carry out, or behind a way nothing opens,
// is never made.

#include <array>
#include <string>
#include <vector>

constexpr int kPurchaseKinds = 4;  // food, wood, money, gas
using cAmounts = std::array<int, kPurchaseKinds>;
extern const char* const kPurchaseKindNames[kPurchaseKinds];

struct cPurchase
{
    std::string what;
    cAmounts price{};
    cAmounts profit{};          // paid in once it is bought
    std::vector<size_t> after;  // bought first: the level below, the barriers and repairs in front
    std::string never;          // why no one can carry it out; empty when someone can
};

// Something held once every purchase in front of it is made: a loose item.
struct cHolding
{
    std::string what;
    cAmounts amount{};
    std::vector<size_t> gate;
};

// A building that makes its kind without end once the purchases that open it are made.
struct cProducer
{
    std::string what;
    int kind = 0;
    std::vector<size_t> opening;
};

// One object a goal counts: done once all its purchases are.
struct cGoalObject
{
    std::vector<size_t> purchases;
    std::string never;  // why no one can reach or do it; empty when someone can
};

// So many of the objects a goal counts made.
struct cGoal
{
    std::string what;
    int count = 0;
    std::vector<cGoalObject> objects;
};

struct cPurchaseModel
{
    cAmounts stock{};
    cAmounts wanted{};  // what the goals want held
    std::vector<cPurchase> purchases;
    std::vector<cHolding> holdings;
    std::vector<cProducer> producers;
    std::vector<cGoal> goals;
};

// Empty when every order ends with the goals met; else "<goal> counts <n>, the level holds <m>"
// or "<goal> can be met <m> times of <n>: <why not>" before any walk, or "<kind> short for
// <what>" with the stock and the order that leaves it there.
std::string FindDeadEnd(const cPurchaseModel& model);
