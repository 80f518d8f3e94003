/*
 * Checks the pause menu: showing it pauses the game, and resuming, restarting or ending the level
 * lowers the pause counter again. A test creates a level widget, opens "escape" through the app,
 * acts by button, key or mouse and lets the fades settle before it reads the counter and the shown
 * windows. The menu reaches the level through the interfaces that cTestLevel implements, so a
 * widget that has just the right name gets no restart and no HUD.
 */
#include "BaseWFFixture.h"

#include "engine/platform/Widget.h"
#include "game/framework/BaseWF.h"
#include "game/framework/EscapeWF.h"
#include "game/framework/LevelScreen.h"

namespace
{
class cTestLevel : public vgk::cWidget, public cEscapeLevel, public cHoverScreen
{
public:
    cTestLevel() : vgk::cWidget("level") {}
    std::string GetLevelName() const override { return name; }
    bool ReloadLevel() override
    {
        ++reloads;
        return true;
    }
    // Starts at 2, so the 1 that a restart sets can be told from the initial value.
    int SetMode(int value) override
    {
        mode = value;
        return 0;
    }
    int GetTrainingState() const override { return training; }
    void SetHoverBlocked(bool) override {}
    void DropHover() override { ++hoverDrops; }

    std::string name = "004";
    int reloads = 0;
    int mode = 2;
    int training = -1;
    int hoverDrops = 0;
};

class EscapeWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        escape = MakeWindow("escape", new cEscapeGDWF(),
                            {"btResume", "btRestart", "btOptions", "btEnd"});
        Fill(escape);
        // Plain windows stand in for the targets, so that the menu has something to show under
        // each name.
        for (const char* name : {"level", "training", "options"})
            MakeWindow(name, new cBaseWF());
    }
    void OpenEscape()
    {
        app->OpenWindow("escape", 2);
        Settle();
    }
    // The click is only queued, so the result can be read after Settle has delivered it and run
    // the fades out.
    void Click(const char* button)
    {
        PostClick(escape, button);
        Settle();
    }

    vgk::cWindow* escape = nullptr;
};
}  // namespace

TEST_F(EscapeWFTest, ShowingSetsThePauseAndResumeLowersItAndBringsBackTheHud)
{
    auto* level = new cTestLevel();
    OpenEscape();
    EXPECT_EQ(game->m_pauseCounter, 1);
    Click("btResume");
    EXPECT_EQ(game->m_pauseCounter, 0);
    EXPECT_FALSE(gui->IsWndShown("escape"));
    EXPECT_TRUE(gui->IsWndShown("level"));
    EXPECT_EQ(app->GetOpenMode(), 2);
    EXPECT_FALSE(gui->IsWndShown("training"));

    // Already paused twice: the menu leaves it, resume lowers it by one.
    game->m_pauseCounter = 2;
    level->name = "000";
    // Name and training state change together here: with "004" and -1 the HUD "level" came back,
    // with "000" and 1 the window "training" comes instead.
    level->training = 1;
    OpenEscape();
    EXPECT_EQ(game->m_pauseCounter, 2);
    // Esc resumes as the button does, lowering the counter from 2 to 1, so the game stays paused
    // by whoever raised it first.
    gui->OnKeyDown(27);
    Settle();
    EXPECT_EQ(game->m_pauseCounter, 1);
    EXPECT_FALSE(gui->IsWndShown("level"));
    EXPECT_TRUE(gui->IsWndShown("training"));
}

TEST_F(EscapeWFTest, TheMiddleButtonResumesOnceEvenWhenClickedTwice)
{
    new cTestLevel();
    // Starting at 3 makes a second resume visible: it would leave 1, where the single expected one
    // leaves 2. The second press arrives while the menu is already closing and must not count.
    game->m_pauseCounter = 3;
    OpenEscape();
    escape->Call(GUI_BUTTON1DOWN, 0, 0);
    escape->Call(GUI_BUTTON1DOWN, 0, 0);
    Settle();
    EXPECT_EQ(game->m_pauseCounter, 2);
}

// Esc, then a click on the level at once, before the next GUI update: the menu lets the
// press pass and the level runs, as after a click on "Resume". Esc on the shown menu
// resumes once.
TEST_F(EscapeWFTest, AClickRightAfterEscReachesTheLevel)
{
    new cTestLevel();
    // A modal menu takes presses anywhere, so this shows that it stops doing so the moment it
    // starts to close.
    escape->SetModal(true);
    OpenEscape();
    ASSERT_TRUE(gui->OnMouseButton(10, 10, 0, 0)) << "the shown menu takes the press";
    gui->OnMouseButton(10, 10, 0, 1);
    Settle();
    EXPECT_TRUE(gui->OnKeyDown(27));
    // The counter drops within the key press, without waiting for an update or for the end of the
    // fade.
    EXPECT_EQ(game->m_pauseCounter, 0);
    EXPECT_FALSE(gui->OnMouseButton(10, 10, 0, 0));
    // The key is consumed but does not resume again: the counter is still 0 after the fade.
    EXPECT_TRUE(gui->OnKeyDown(27)) << "the fading menu still keeps the key";
    Settle();
    EXPECT_EQ(game->m_pauseCounter, 0);
    EXPECT_FALSE(gui->IsWndShown("escape"));
}

// Enter takes the main button, Resume, as Esc does; another key leaves the menu open.
TEST_F(EscapeWFTest, EnterResumesAsItsMainButton)
{
    new cTestLevel();
    OpenEscape();
    gui->OnKeyDown('A');
    Settle();
    EXPECT_TRUE(gui->IsWndShown("escape"));
    gui->OnKeyDown(13);
    Settle();
    EXPECT_EQ(game->m_pauseCounter, 0);
    EXPECT_FALSE(gui->IsWndShown("escape"));
    EXPECT_TRUE(gui->IsWndShown("level"));
}

TEST_F(EscapeWFTest, RestartReloadsTheLevelAndEndGoesToTheMap)
{
    auto* level = new cTestLevel();
    OpenEscape();
    Click("btRestart");
    EXPECT_EQ(level->reloads, 1);
    // Restart reloads the level first-hand through its interface, sets its mode and lowers the
    // pause, all from one click.
    EXPECT_EQ(level->mode, 1);
    EXPECT_EQ(game->m_pauseCounter, 0);
    EXPECT_FALSE(gui->IsWndShown("escape"));

    OpenEscape();
    Click("btEnd");
    EXPECT_EQ(game->m_pauseCounter, 0);
    // One entry for the whole test, so the restart before it changed no screen.
    EXPECT_EQ(app->screens, (std::vector<std::string>{"map<level"}));
}

// The stopped level lets go of what the pointer was over, so that no hover text stays
// standing under the menu or the options.
TEST_F(EscapeWFTest, OptionsKeepTheLevelPausedAndThePausedLevelDropsItsHover)
{
    auto* level = new cTestLevel();
    game->SetFocus("level");
    Settle();
    EXPECT_EQ(level->hoverDrops, 0);
    OpenEscape();
    // Settle runs many updates while the menu is open, yet the hover is dropped once: it goes with
    // the start of the pause, not with each paused update.
    EXPECT_EQ(level->hoverDrops, 1);
    Click("btOptions");
    EXPECT_TRUE(gui->IsWndShown("options"));
    EXPECT_FALSE(gui->IsWndShown("escape"));
    EXPECT_EQ(app->GetOpenMode(), 2);
    // The menu has gone but its pause has not: going to the options does not lower the counter as
    // resuming does.
    EXPECT_EQ(game->m_pauseCounter, 1);
}

TEST_F(EscapeWFTest, AScreenThatIsNoLevelIgnoresRestartAndResumesWithoutTheHud)
{
    // It has the level's name but none of its interfaces.
    new vgk::cWidget("level");
    OpenEscape();
    Click("btRestart");
    EXPECT_TRUE(gui->IsWndShown("escape"));
    EXPECT_EQ(game->m_pauseCounter, 1);
    Click("btResume");
    EXPECT_FALSE(gui->IsWndShown("escape"));
    EXPECT_FALSE(gui->IsWndShown("level"));
    EXPECT_EQ(game->m_pauseCounter, 0);
}
