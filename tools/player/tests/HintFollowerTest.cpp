// The novice's reading of the hints on the real played level: a hint that the game closes
// before a novice could have read it is a fault of the level's tutorial; one that stays long
// enough is not.
#include "game/rules/tests/RulesFixture.h"
#include "tools/player/HintFollower.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A plain hint on the target that its level closes after so many game steps.
class cClosesAfter : public cTraining
{
public:
    cClosesAfter(cObject* target, int steps) : m_steps(steps) { SetTargetObject(target); }
    bool IsDone() override { return ++m_checked >= m_steps; }

private:
    int m_steps;
    int m_checked = 0;
};

class HintFollowerTest : public RulesTest
{
};

TEST_F(HintFollowerTest, AHintClosedBeforeItCouldBeReadIsAFault)
{
    const struct
    {
        const char* name;
        int closesAfter;
        bool fault;
    } cases[] = {
        {"closed three steps after it showed", 3, true},
        {"shown for two seconds", 60, false},
    };
    for (const auto& c : cases)
    {
        level->ClearLevel();
        OpenGrid();
        MakeBase({100, 100});
        Make(OBJ_BUILD, "house", {500, 300});
        StoreAndPlay("001");
        level->SetTraining(std::make_unique<cClosesAfter>(All(OBJ_BUILD).front(), c.closesAfter));
        cHintFollower novice(false, false);
        for (int i = 0; i < 150; ++i)
        {
            Steps(1);
            novice.Watch(*level);
        }
        EXPECT_EQ(novice.GetShown().size(), 1u) << c.name;
        EXPECT_EQ(!novice.GetFault().empty(), c.fault) << c.name << ": " << novice.GetFault();
    }
}
}  // namespace
