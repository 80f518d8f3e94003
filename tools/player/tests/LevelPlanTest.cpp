// The keep step: a standing order for the rest of the plan, written as one name and nothing more.

#include "tools/player/LevelPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(LevelPlan, AKeepStepNamesOneObjectAndTakesNoLimit)
{
    const struct
    {
        const char* text;
        bool parses;
    } cases[] = {
        {"keep invader", true},
        {"keep", false},
        {"keep invader house", false},
        {"keep invader within 30", false},
    };
    for (const auto& c : cases)
    {
        cLevelPlan plan;
        std::string error;
        EXPECT_EQ(plan.Parse(std::string("click tree00\n") + c.text + "\n", error), c.parses) << c.text;
        if (!c.parses)
        {
            EXPECT_EQ(error.rfind("line 2: not a step", 0), 0u) << c.text << ": " << error;
            EXPECT_TRUE(plan.GetSteps().empty()) << c.text;
            continue;
        }
        ASSERT_EQ(plan.GetSteps().size(), 2u);
        EXPECT_EQ(plan.GetSteps()[1].kind, cPlanStep::KEEP);
        EXPECT_EQ(plan.GetSteps()[1].name, "invader");
        EXPECT_EQ(plan.GetSteps()[1].line, 2);
    }
}
}  // namespace
