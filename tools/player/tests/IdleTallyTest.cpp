// The idle share counts only gaps over ten seconds between orders, from the start to the end.

#include "tools/player/IdleTally.h"

#include <gtest/gtest.h>

#include <vector>

TEST(IdleTally, CountsTheLongGapsFromTheStartToTheEnd)
{
    const struct
    {
        const char* name;
        std::vector<float> orders;
        float end;
        // Idle seconds divided by the end clock. Orders at 5, 35 and 40 with the end at 45 leave
        // gaps of 5, 30, 5 and 5; only the 30 counts, giving 30/45. A gap of exactly 10 is not
        // idle.
        float share;
    } cases[] = {
        {"no order at all", {}, 50.0f, 1.0f},
        {"an order every 10 s", {10.0f, 20.0f, 30.0f, 40.0f}, 50.0f, 0.0f},
        {"one long gap inside", {5.0f, 35.0f, 40.0f}, 45.0f, 30.0f / 45.0f},
        {"a long wait at the start and at the end", {20.0f}, 40.0f, 1.0f},
        {"a short level with no order", {}, 8.0f, 0.0f},
        {"orders at the same moment", {5.0f, 5.0f, 5.0f, 30.0f}, 30.0f, 25.0f / 30.0f},
    };
    for (const auto& c : cases)
    {
        // A new tally for each row, so no row's orders break up another's gaps.
        cIdleTally tally;
        for (float clock : c.orders)
            tally.OnOrder(clock);
        EXPECT_FLOAT_EQ(tally.GetShare(c.end), c.share) << c.name;
    }
}
