// Plan lines as a person writes them: what each says, and the lines that are refused with
// their line number.

#include "tools/player/LevelPlan.h"

#include <gtest/gtest.h>

namespace
{
TEST(LevelPlan, ReadsEachKindOfStep)
{
    cLevelPlan plan;
    std::string error;
    ASSERT_TRUE(plan.Parse("# comment\nslots\nclick tree00 within 30\nuntil wood 50\nuntil won within 90 # end\n", error))
        << error;
    const auto& steps = plan.GetSteps();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, cPlanStep::KEEP_SLOTS);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].kind, cPlanStep::CLICK);
    EXPECT_EQ(steps[1].name, "tree00");
    EXPECT_FLOAT_EQ(steps[1].seconds, 30.0f);
    EXPECT_EQ(steps[2].kind, cPlanStep::UNTIL_RESOURCE);
    EXPECT_EQ(steps[2].amount, 50);
    EXPECT_FLOAT_EQ(steps[2].seconds, cLevelPlan::kDefaultWithin);
    EXPECT_EQ(steps[3].kind, cPlanStep::UNTIL_WON);
    EXPECT_EQ(steps[3].text, "until won within 90");
}

TEST(LevelPlan, RefusesWhatIsNotAStep)
{
    const char* const lines[] = {"slots house", "slots within 30", "wait 5 within 10", "until gold 5",
                                 "click", "until wood -5", "click tree00 within soon"};
    for (const char* line : lines)
    {
        cLevelPlan plan;
        std::string error;
        EXPECT_FALSE(plan.Parse(std::string("wait 1\n") + line + "\n", error)) << line;
        EXPECT_EQ(error.rfind("line 2: not a step: ", 0), 0u) << line << ": " << error;
        EXPECT_TRUE(plan.GetSteps().empty()) << line;
    }
}
}  // namespace
