/*
 * Checks how the main menu reacts to being opened, to keys and to button clicks. SetUp builds and
 * fills the menu with its real function and adds plain windows for it to open, while the fixture's
 * app records the requested screens and message boxes for comparison. Logging on leaves an active
 * player without a name, so a test that wants the menu to stay open names the player first.
 */
#include "BaseWFFixture.h"

#include "game/framework/BaseWF.h"
#include "game/framework/MainWF.h"

namespace
{
class MainWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        (*gLocaleTable)["[menu_profile]"] = "Welcome, %s!";
        (*gLocaleTable)["ConfirmExitGame"] = "Leave?";
        menu = MakeWindow("menu", new cMainGDWF(),
                          {"lbProfile", "btStart", "btAchieves", "btProfile", "btOptions", "btExit"});
        // The label holds a locale key, whose entry is a format with %s for the player's name.
        Probe(menu, "lbProfile")->SetText("[menu_profile]", 0);
        Fill(menu);
        for (const char* name : {"profile_new", "profile_select", "options"})
            MakeWindow(name, new cBaseWF());
        app->Logon("");
    }
    void OpenMenu()
    {
        app->OpenWindow("menu", 1);
        Settle();
    }

    vgk::cWindow* menu = nullptr;
};
}  // namespace

// The second round shows that the redirect is repeated while the name is still empty, not done
// just once.
TEST_F(MainWFTest, AnUnnamedProfileOpensProfileNewOnEveryActivation)
{
    for (int i = 0; i < 2; ++i)
    {
        OpenMenu();
        EXPECT_TRUE(gui->IsWndShown("profile_new"));
        EXPECT_FALSE(gui->IsWndShown("menu"));
        EXPECT_EQ(app->GetOpenMode(), 1);
    }
}

TEST_F(MainWFTest, TheLabelGreetsTheNamedPlayer)
{
    app->GetActivePlayer()->SetName("Ann");
    OpenMenu();
    EXPECT_TRUE(gui->IsWndShown("menu"));
    EXPECT_FALSE(gui->IsWndShown("profile_new"));
    EXPECT_EQ(Probe(menu, "lbProfile")->shown, "Welcome, Ann!");
}

TEST_F(MainWFTest, KeysAndButtonsStartOpenAndAskBeforeLeaving)
{
    app->GetActivePlayer()->SetName("Ann");
    OpenMenu();
    // Enter and Space both ask for the map, even within one update; a recorded entry reads
    // target<origin.
    gui->OnKeyDown(13);
    gui->OnKeyDown(32);
    Update(1);
    EXPECT_EQ(app->screens, (std::vector<std::string>{"map<menu", "map<menu"}));
    PostClick(menu, "btAchieves");
    Update(1);
    EXPECT_EQ(app->screens.back(), "achieve<menu");

    gui->OnKeyDown(27);
    Update(1);
    ASSERT_EQ(app->boxes.size(), 1u);
    EXPECT_EQ(app->boxes[0].flags, 0x408);
    EXPECT_EQ(app->boxes[0].text, "Leave?");
    EXPECT_EQ(app->boxes[0].command, "exit_game");

    struct
    {
        const char* button;
        const char* opened;
    } const opens[] = {{"btProfile", "profile_select"}, {"btOptions", "options"}};
    for (const auto& open : opens)
    {
        // The round before replaced the menu with another window, so it is opened again.
        OpenMenu();
        PostClick(menu, open.button);
        Settle();
        EXPECT_TRUE(gui->IsWndShown(open.opened)) << open.button;
        EXPECT_FALSE(gui->IsWndShown("menu"));
        EXPECT_EQ(app->GetOpenMode(), 1);
    }
}

TEST_F(MainWFTest, ClicksDuringTheFadeOutAreIgnored)
{
    app->GetActivePlayer()->SetName("Ann");
    OpenMenu();
    gui->CloseWnd("menu");
    // Closing only starts the fade, so the window still exists when the input arrives; the update
    // then gives the posted click its chance to be handled.
    PostClick(menu, "btStart");
    gui->OnKeyDown(27);
    Update(1);
    EXPECT_TRUE(app->screens.empty());
    EXPECT_TRUE(app->boxes.empty());
}
