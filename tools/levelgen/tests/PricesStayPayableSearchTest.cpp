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

cGoal Needing(std::vector<std::vector<size_t>> objects)
{
    cGoal goal;
    goal.what = "goal";
    goal.count = static_cast<int>(objects.size());
    goal.objects = std::move(objects);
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
