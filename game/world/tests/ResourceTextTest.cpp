#include "game/framework/Middle.h"
#include "game/world/ResourceText.h"

#include <gtest/gtest.h>

namespace
{
cResources Amounts(int food, int wood, int money, int gas)
{
    cResources amounts(4);
    amounts.amounts = {food, wood, money, gas};
    return amounts;
}

TEST(ResourceTextTest, PiecesPerNonZeroAmount)
{
    g_shortfallColor = "^990000FF";
    const std::string wood = "\xC2\xBC";
    EXPECT_EQ(ResourcesToText(Amounts(0, -30, 0, 0), true), "^990000FF30^^^FFFFFFFF" + wood + "^^");
    EXPECT_EQ(ResourcesToText(Amounts(0, -30, 0, 0), false), "30" + wood);
    EXPECT_EQ(ResourcesToText(Amounts(10, 0, 0, 5), false), "10\xC2\xBD 5\xE2\x80\xB0");
    EXPECT_EQ(ResourcesToText(Amounts(0, 0, 0, 0), true), "");
    EXPECT_EQ(ResourcesToCostText(Amounts(50, 0, 100, 0), Amounts(60, 0, 40, 0)),
              "50^^^FFFFFFFF\xC2\xBD^^ ^990000FF100^^^FFFFFFFF\xC2\xBE^^");
    // A stock with fewer kinds than the price counts the missing ones as none.
    EXPECT_EQ(ResourcesToCostText(Amounts(0, 0, 0, 7), cResources(2)), "^990000FF7^^^FFFFFFFF\xE2\x80\xB0^^");
    // What floats over the world says by its sign whether the stock gained or paid it.
    EXPECT_EQ(ResourcesToChangeText(Amounts(10, 0, 20, 0), eStockChange::GAIN), "+10\xC2\xBD +20\xC2\xBE");
    EXPECT_EQ(ResourcesToChangeText(Amounts(0, 30, 0, 0), eStockChange::COST), "-30" + wood);
}
}  // namespace
