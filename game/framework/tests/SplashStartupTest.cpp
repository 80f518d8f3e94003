// The start-up in one process: splash, then loading with its progress, then the menu.

#include "SpriteTestFixture.h"

#include "engine/base/FixedStep.h"
#include "engine/gui/GUI.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/script/GuiBindings.h"
#include "game/framework/LoadingWidget.h"
#include "game/framework/SplashWidget.h"

namespace
{
// Adds the real splash and loading screens and the progress bar control to the sprite fixture, so
// that the start-up runs through its own widgets.
class SplashStartupTest : public SpriteTest
{
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        // The factories read g_middle when the screen is made, not when they are registered here.
        SetScreenFactory("splash", []() -> vgk::cWidget* { return new cSplashWidget(g_middle); });
        SetScreenFactory("loading",
                         []() -> vgk::cWidget* { return new cLoadingWidget(g_middle); });
        RegisterCtrlCreator(g_script, "createProgressBarSysCtrl",
                            MakeCtrl<vgk::cProgressBarSysCtrl>);
    }
    void TearDown() override
    {
        // Cleared before the base fixture is torn down, so that no later test in this process gets
        // these screens.
        SetScreenFactory("splash", nullptr);
        SetScreenFactory("loading", nullptr);
        SpriteTest::TearDown();
    }

    // Answers an empty name while no widget is current, so the frame loop can ask at any time.
    std::string Current() const
    {
        return game->GetCurrentWidget() ? game->GetCurrentWidget()->GetName() : "";
    }
};

TEST_F(SplashStartupTest, SplashThenLoadingThenTheMenu)
{
    WriteData("texture/splash/logo.png", Png(4, 4));
    WriteData("conf/splash.lua",
              "function FillSplash(s)\n"
              "  addSplashNodeImage(addSplashNode(s, 0.6), 'logo', 0, 0, 800, 600)\n"
              "end");
    WriteData("texture/system/gui_system.png", Png(2, 2));
    WriteData("texture/gui/a.png", Png(2, 2));
    WriteData("texture/gui/b.png", Png(2, 2));
    WriteData("conf/loading.lua", "loadTextures('{StaticPath}/texture/gui', false)");
    WriteData("gui/game_loading.lua",
              "function FillWindow(win) createProgressBarSysCtrl(win, 'progress') end");

    ASSERT_EQ(app->Init(), 0);
    EXPECT_EQ(Current(), "splash");
    std::vector<std::string> screens;
    std::vector<float> progress;
    // The limit of 100 frames ends the test with a failed comparison if the menu never comes,
    // where an open loop would hang.
    for (int frame = 0; frame < 100 && Current() != "menu"; ++frame)
    {
        game->Update(kFixedStep);
        game->Render();
        // A screen is noted only when it differs from the last one, so many frames of the splash
        // give one entry and a screen that came back would show as a second.
        if (screens.empty() || screens.back() != Current())
            screens.push_back(Current());
        vgk::cWindow* window = game->GetGUI()->FindWnd("loading");
        if (Current() == "loading" && window)
            if (auto* bar = dynamic_cast<vgk::cProgressBarSysCtrl*>(
                    window->GetCtrl(window->FindCtrl("progress"))))
                progress.push_back(bar->GetValue());
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"splash", "loading", "menu"}));
    // The folder holds two pictures, so one loaded is 0.5. No 1.0 is seen, because the menu is
    // already current after the frame that ends the loading.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_NE(FindTexture("a"), nullptr);
    EXPECT_NE(FindTexture("gui_system"), nullptr);
    EXPECT_EQ(FindTexture("logo"), nullptr) << "the splash took its pictures with it";
    EXPECT_FALSE(game->GetGUI()->IsWndShown("loading"));
    ASSERT_NE(app->GetPlayer(), nullptr);

    const std::string log = LogText();
    // Each search starts where the last line was found, so the lines must appear in this order;
    // others may stand between them.
    size_t at = 0;
    for (const char* line :
         {"cMiddle: Start game initialization...", "cTolvar: Start game initialization...",
          "Set focus to widget with name 'splash'", "cTolvar: Show splash screen...",
          "cMiddle: End splash screen", "Set focus to widget with name 'loading'",
          "cMiddle: Start loading...", "cMiddle: Loading complete. Finish game initialization...",
          "Found 0 Player profiles", "Set focus to widget with name 'menu'"})
    {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
    }
}
}  // namespace
