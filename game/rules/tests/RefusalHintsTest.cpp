// A refusal's popup says what is true while it shows, and goes when it no longer holds.

#include "RulesFixture.h"

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "engine/render/Font.h"
#include "engine/render/FontRegistry.h"
#include "game/scene/OrderStatus.h"
#include "game/world/ResourceText.h"
#include "game/world/Worker.h"

namespace
{
class RefusalHintsTest : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        auto font = std::make_shared<vgk::cFont>();
        font->Init("refusal_hint", "", 0, 16.0f);
        g_fontRegistry["refusal_hint"] = font;
        vgk::cWindow* window = g_game->GetGUI()->CreateWnd("hint", nullptr);
        auto* label = new vgk::cLabelCtrl(window, "text");
        label->SetFont("refusal_hint", 0);
        label->SetRect(10, 5, 80, 30, 0);
        (new vgk::cFrameCtrl(window, "frame"))->SetRect(0, 0, 100, 50, 0);
        level->SetHintStyle("hint", "text", "frame");
        MakeBase({160, 400});
        Make(OBJ_WORKER, "", {320, 400});
        Make<cTestBarrier>(OBJ_BARRIER, "tree00", {600, 400});
        StoreAndPlay("004");
        barrier = All<cTestBarrier>(OBJ_BARRIER)[0];
    }
    void TearDown() override
    {
        g_fontRegistry.erase("refusal_hint");
        RulesTest::TearDown();
    }
    // The text the barrier's popup shows now, empty without one.
    std::string Shown() const
    {
        const cHintPopup* popup = level->FindHint(barrier->GetHint());
        std::string text;
        if (popup)
            for (const std::string& line : popup->lines)
                text += line;
        return text;
    }
    static std::string Missing(int food)
    {
        return "Need more: " + g_shortfallColor + std::to_string(food) + "^^^FFFFFFFF" +
               ResourceGlyphs[RES_FOOD] + "^^";
    }

    cTestBarrier* barrier = nullptr;
};

// The barrier costs 20 food.
TEST_F(RefusalHintsTest, TheMissingAmountFollowsTheStockAndTheRefusalEndsWhenItIsMadeUp)
{
    SetStock(10);
    level->OnObjectClicked(barrier);
    ASSERT_EQ(Shown(), Missing(10));
    SetStock(16);
    Steps(15);
    EXPECT_EQ(Shown(), Missing(4)) << "not the 10 of the click";
    SetStock(100);
    Steps(15);
    EXPECT_EQ(Shown(), "") << "nothing is missing any more";
}

// A cut tree's wood counts once its worker is back at the base: until then the refusal names
// what of the shortfall is on its way, and only that.
TEST_F(RefusalHintsTest, AShortfallNamesWhatTheWorkersCarryToTheBase)
{
    (*gLocaleTable)["OnTheWay"] = "On its way";
    cWorker* worker = All<cWorker>(OBJ_WORKER)[0];
    cResources cargo(4);
    cargo.amounts[RES_FOOD] = 6;
    cargo.amounts[RES_WOOD] = 5;
    worker->SetCargo(cargo);
    SetStock(10);
    level->OnObjectClicked(barrier);
    const std::string coming = std::string("On its way: 6") + ResourceGlyphs[RES_FOOD];
    EXPECT_EQ(Shown(), Missing(10) + coming) << "the wood is not missing";
    // Delivered: the stock has it and the carrier nothing.
    worker->SetCargo(cResources(4));
    SetStock(16);
    Steps(15);
    EXPECT_EQ(Shown(), Missing(4));
}

TEST_F(RefusalHintsTest, AnAcceptedOrderEndsTheRefusal)
{
    SetStock(10);
    level->OnObjectClicked(barrier);
    ASSERT_EQ(Shown(), Missing(10));
    SetStock(30);
    level->OnObjectClicked(barrier);
    EXPECT_EQ(level->GetOrders().size(), 1u);
    EXPECT_EQ(Shown(), "");
}

TEST_F(RefusalHintsTest, ARefusalAwayFromThePointerGoesAfterItsDelayInsteadOfStaying)
{
    barrier->code = ORDER_PATH_BLOCKED;
    level->OnObjectClicked(barrier);
    ASSERT_EQ(Shown(), "Blocked");
    Steps(4 * 30 + 14);
    EXPECT_EQ(Shown(), "Blocked") << "it waits its four seconds";
    Steps(30 * 10);
    EXPECT_EQ(Shown(), "") << "no hover text left behind on an object nobody points at";
    EXPECT_EQ(barrier->GetHint(), 0);
}
}  // namespace
