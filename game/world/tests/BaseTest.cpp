/*
 * Checks the base: its registration with the level, its refusal of orders, its timed highlight,
 * the row of icons above it and the count of persons inside. The fixture makes one base at (300,
 * 200) for each test. Persons are counted either directly through AddPerson and RemovePerson or by
 * a person's change of state.
 */
#include "WorldFixture.h"

#include "engine/base/FixedStep.h"
#include "game/scene/OrderStatus.h"

namespace
{
class BaseTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // 160 by 96 pixels at 32 a cell give the footprint of 5 by 3 expected below.
        AddSprite("base0", 160, 96);
        AddSprite("icon_man", 20, 24);
        AddSprite("highlight", 8, 8, 2);
        base = Create<cBase>(OBJ_BASE, "base", {300, 200});
    }
    cBase* base = nullptr;
};

TEST_F(BaseTest, RegistersItselfAndTakesNoOrders)
{
    EXPECT_EQ(level->base, base);
    EXPECT_EQ(base->GetFootprintWidth(), 5);
    EXPECT_EQ(base->GetFootprintHeight(), 3);
    EXPECT_EQ(base->GetFreePlaces(), 1000);
    EXPECT_EQ(base->GetTypeName(), "") << "made with a type name, it keeps none";
    EXPECT_EQ(base->HitTest(base->GetPosition()), 0);
    EXPECT_EQ(base->CheckOrder(), ORDER_NOTHING_TO_DO);
    EXPECT_EQ(base->GetHintText(), "");
    EXPECT_EQ(base->UpdateWork(kFixedStep), 0);
}

TEST_F(BaseTest, HighlightRunsFourSecondsOfUnpausedPlay)
{
    level->SetFlags(WFLAG_PAUSED);
    Steps(base, 50);
    // Paused, it pulses but does not run down.
    EXPECT_EQ(base->GetHighlightTimeLeft(), 4.0f);
    EXPECT_NEAR(base->GetHighlightPhase(), 5.0f, 1e-4f);
    level->SetFlags(0);
    // 120 steps are nominally the full 4 s, but rounding leaves a trace of time, so the end comes
    // with step 121.
    Steps(base, 120);
    EXPECT_GT(base->GetHighlightTimeLeft(), 0.0f);
    Steps(base, 1);
    EXPECT_LE(base->GetHighlightTimeLeft(), 0.0f);
}

TEST_F(BaseTest, ManIconsFormARowCentredAboveTheBase)
{
    EXPECT_EQ(base->GetManIconRect(0).w, 0.0f);
    for (int i = 0; i < 10; ++i)
        base->AddPerson();
    const rect first = base->GetManIconRect(0);
    const rect last = base->GetManIconRect(9);
    // Ten icons overlapping by half their width span five widths.
    EXPECT_FLOAT_EQ(last.x + last.w - first.x, 5 * 20.0f);
    // 48 is half the picture's height, so this is the middle of the base's upper edge. Screen y
    // grows downwards, hence the 24-pixel icon starts at top.y - 24.
    const vec2 top = level->WorldToScreen(vec2{300, 200 + 48});
    EXPECT_FLOAT_EQ(first.x + 50.0f, top.x);
    EXPECT_FLOAT_EQ(first.y, top.y - 24.0f);
    // Ten persons have icons 0 to 9; an index past them gives an empty rectangle.
    EXPECT_EQ(base->GetManIconRect(10).w, 0.0f);
}

TEST_F(BaseTest, PersonsCountInTheBaseOnlyAndNeverBelowZero)
{
    AddSprite("man_idle0", 16, 24);
    AddSprite("wman_idle0", 16, 24);
    cComicsBase* point = Create<cComicsBase>(OBJ_COMICS_BASE, "", {700, 500});
    cPerson* a = Create<cPerson>(OBJ_PERSON, "", {300, 200});
    cPerson* b = Create<cPerson>(OBJ_PERSON, "", {300, 200});
    a->SetState(PERSON_IN_BASE);
    b->SetState(PERSON_IN_BASE);
    EXPECT_EQ(base->GetPersonCount(), 2);
    // Leaving the state lowers the count again, with no call to the base needed.
    a->SetState(PERSON_RUN);
    EXPECT_EQ(base->GetPersonCount(), 1);
    // Arrival at the assembly point puts the person to work there, not in the base.
    ManTargetEvent arrival{a, point, 0};
    a->OnMessage(OBJMSG_ARRIVED, reinterpret_cast<intptr_t>(&arrival));
    EXPECT_EQ(a->GetState(), PERSON_AT_WORK);
    EXPECT_EQ(base->GetPersonCount(), 1);
    base->RemovePerson();
    // One person is left, so this second removal meets an empty base and must keep the count at 0.
    base->RemovePerson();
    EXPECT_EQ(base->GetPersonCount(), 0);
    EXPECT_EQ(point->GetBounds(-1).w, 30.0f);
    EXPECT_EQ(point->HitTest(point->GetPosition()), 0);
}
}  // namespace
