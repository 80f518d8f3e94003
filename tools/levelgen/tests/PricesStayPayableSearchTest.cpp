// The walk on small purchase models, where the order that locks is known.
#include "tools/levelgen/tests/PricesStayPayableSearch.h"

#include <gtest/gtest.h>

namespace
{
cPurchase Priced(const char* what, cAmounts price, cAmounts profit = {}, std::vector<size_t> after = {})
{
    cPurchase p;
    p.what = what;
    p.price = price;
    p.profit = profit;
    p.after = std::move(after);
    return p;
}

cPurchase Never(const char* what, cAmounts price = {})
{
    cPurchase p = Priced(what, price);
    p.never = "no cop";
    return p;
}

// A goal on the objects, all of them unless a count is given.
cGoal Needing(std::vector<std::vector<size_t>> objects, int count = -1)
{
    cGoal goal;
    goal.what = "goal";
    goal.count = count < 0 ? static_cast<int>(objects.size()) : count;
    for (std::vector<size_t>& purchases : objects)
        goal.objects.push_back({std::move(purchases), ""});
    return goal;
}

TEST(PricesStayPayableSearch, FindsTheOneOrderThatLocks)
{
    const struct
    {
        const char* what;
        cPurchaseModel model;
        const char* found;  // the start of the dead end, or empty
    } cases[] = {
        // The dear one first leaves nothing for the one that would have paid it back.
        {"payback second", {{10}, {}, {Priced("a", {10}), Priced("b", {10}, {20})}, {}, {}, {Needing({{0}, {1}})}},
         "food short for b (10 food)"},
        {"enough for both", {{20}, {}, {Priced("a", {10}), Priced("b", {10}, {20})}, {}, {}, {Needing({{0}, {1}})}}, ""},
        // An upgrade that takes the wood of the repair that opens the food the tree needs.
        {"upgrade before repair",
         {{0, 10}, {}, {Priced("repair", {0, 10}), Priced("upgrade", {0, 10}), Priced("tree", {20})}, {},
          {{"bar", 0, {0}}}, {Needing({{2}})}},
         "food short for tree (20 food)"},
        {"no upgrade",
         {{0, 10}, {}, {Priced("repair", {0, 10}), Priced("tree", {20})}, {}, {{"bar", 0, {0}}}, {Needing({{1}})}}, ""},
        // An item behind the stone cannot pay for it.
        {"item behind its price",
         {{10}, {}, {Priced("stone", {20})}, {{"food", {10}, {0}}}, {}, {Needing({{0}})}}, "food short for stone"},
        {"item in reach", {{10}, {}, {Priced("stone", {20})}, {{"food", {10}, {}}}, {}, {Needing({{0}})}}, ""},
        // What no goal needs may stay unpaid, but not take what a goal needs.
        {"left over", {{10}, {}, {Priced("a", {10}), Priced("b", {0, 10})}, {}, {}, {Needing({{0}})}}, ""},
        {"taken", {{10}, {}, {Priced("a", {10}), Priced("b", {10})}, {}, {}, {Needing({{0}})}}, "food short for a"},
        {"held short", {{10}, {30}, {Priced("a", {10})}, {}, {}, {}}, "food short for the goals (30 food)"},
        // What no one can carry out is never made, nor what comes after it; a goal needs enough
        // objects that someone can make done.
        {"never made", {{10}, {}, {Never("a"), Priced("b", {10}, {}, {0})}, {}, {}, {Needing({{1}})}},
         "goal can be met 0 times of 1: no cop"},
        {"one of two", {{10}, {}, {Never("a"), Priced("b", {10})}, {}, {}, {Needing({{0}, {1}}, 1)}}, ""},
        {"refused spends nothing", {{10}, {}, {Never("a", {10}), Priced("b", {10})}, {}, {}, {Needing({{1}})}}, ""},
        {"counted short", {{10}, {}, {Priced("a", {10})}, {}, {}, {Needing({{0}}, 2)}},
         "goal counts 2, the level holds 1"},
    };
    for (const auto& c : cases)
    {
        const std::string found = FindDeadEnd(c.model);
        if (*c.found)
            EXPECT_EQ(found.rfind(c.found, 0), 0u) << c.what << ": " << found;
        else
            EXPECT_EQ(found, "") << c.what;
    }
}
}  // namespace
