// Plan lines as a person writes them: what each says, and the lines that are refused with
// their line number.

#include "tools/player/LevelPlan.h"

#include <gtest/gtest.h>

#include <string>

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
    // The line gives no "within", so the step takes the default limit.
    EXPECT_FLOAT_EQ(steps[2].seconds, cLevelPlan::kDefaultWithin);
    EXPECT_EQ(steps[3].kind, cPlanStep::UNTIL_WON);
    // The kept text ends before the trailing comment and the space in front of it.
    EXPECT_EQ(steps[3].text, "until won within 90");
}

TEST(LevelPlan, RefusesWhatIsNotAStep)
{
    // Each line breaks one rule: slots takes neither a name nor a limit, wait takes no limit,
    // click needs a name, an amount cannot be negative and a limit must be a number.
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

// The keep step: a standing order for the rest of the plan, written as one name and nothing more.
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
            // A refused plan has no second step for the checks below to index.
            continue;
        }
        ASSERT_EQ(plan.GetSteps().size(), 2u);
        EXPECT_EQ(plan.GetSteps()[1].kind, cPlanStep::KEEP);
        EXPECT_EQ(plan.GetSteps()[1].name, "invader");
        EXPECT_EQ(plan.GetSteps()[1].line, 2);
    }
}
}  // namespace
