// The game in this process, over the generated data folder beside it: start-up to the menu, then
// every window the game created is opened once and drawn for a quarter of a second. The run's log must not
// name a missing file, texture, sprite, font, sound, window, control or locale key.

#include "GameLog.h"

#include "engine/files/PathVariables.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "game/framework/LoadingWidget.h"
#include "game/framework/Middle.h"
#include "game/framework/ScreenFactories.h"
#include "game/framework/SplashWidget.h"
#include "game/framework/Tolvar.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/AchieveWidget.h"
#include "game/scene/MapWidget.h"
#include "game/scene/MenuWidget.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
// A software renderer queues frames without bound when nothing waits for them; the queue then
// stalls a frame for seconds and the fixed steps it owes are dropped. Waiting once a frame keeps
// the steps, and so the run, short.
void WaitForTheFrame()
{
    glFinish();
}

// A player who presses a key at every step: each picture ends at once.
class cSkippedSplash : public cSplashWidget
{
public:
    using cSplashWidget::cSplashWidget;
    void Draw() override
    {
        cSplashWidget::Draw();
        WaitForTheFrame();
    }
    void Step() override
    {
        OnEvent(WEVT_KEYDOWN, 32);
        cSplashWidget::Step();
    }
};

class cThrottledLoading : public cLoadingWidget
{
public:
    using cLoadingWidget::cLoadingWidget;
    void Draw() override
    {
        cLoadingWidget::Draw();
        WaitForTheFrame();
    }
};

struct cTourResult
{
    std::set<std::string> created;
    std::vector<std::string> notShown;
    bool finished = false;
};
cTourResult g_tour;

// The main menu, which then opens every window in name order and ends the game after the last.
class cWindowTour : public cMenuWidget
{
public:
    void Activate() override
    {
        cMenuWidget::Activate();
        // A started game waits while its window is inactive; the tour needs frames.
        PostMessageW(g_hWnd, WM_ACTIVATE, WA_ACTIVE, 0);
    }
    // Draw runs at every frame, also while a window such as the escape menu pauses the steps.
    void Draw() override
    {
        cMenuWidget::Draw();
        WaitForTheFrame();
        cGUI* gui = g_game->GetGUI();
        if (m_names.empty())
        {
            for (vgk::cWindow* w = gui->FirstWnd(); w; w = gui->NextWnd(w))
                m_names.push_back(w->GetName());
            // The menu of a profile without a name gives way to the name prompt.
            g_middle->Logon(g_middle->NewPlayer("Tester"));
        }
        m_shownFor += g_game->GetFrameTime();
        if (m_shownFor < kSecondsPerWindow || g_tour.finished)
            return;
        m_shownFor = 0.0f;
        if (m_next > 0 && !gui->IsWndShown(m_names[m_next - 1]))
            g_tour.notShown.push_back(m_names[m_next - 1]);
        if (m_next == m_names.size())
        {
            g_tour.created.insert(m_names.begin(), m_names.end());
            g_tour.finished = true;
            PlatformCommand("exit");
            return;
        }
        g_middle->OpenWindow(m_names[m_next++], 1);
    }

private:
    // Long enough for a window to fade in and draw.
    static constexpr float kSecondsPerWindow = 0.25f;
    std::vector<std::string> m_names;
    size_t m_next = 0;
    float m_shownFor = 0.0f;
};

TEST(WindowTour, EveryWindowOpensOnTheDataSetWithoutWarnings)
{
    char pattern[] = "/tmp/dataset-tour-XXXXXX";
    const std::string root = mkdtemp(pattern);
    mkdir((root + "/run").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
    setenv("HOME", root.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DISPLAY");

    SetScreenFactory("splash", []() -> vgk::cWidget* { return new cSkippedSplash(g_middle); });
    SetScreenFactory("loading", []() -> vgk::cWidget* { return new cThrottledLoading(g_middle); });
    SetScreenFactory("menu", []() -> vgk::cWidget* { return new cWindowTour(); });
    SetScreenFactory("map", []() -> vgk::cWidget* { return new cMapWidget(); });
    SetScreenFactory("level", []() -> vgk::cWidget* { return new cVamirWidget(); });
    SetScreenFactory("achieve", []() -> vgk::cWidget* { return new cAchieveWidget(); });
    SetPlatformAppFactory(CreateTolvarApp);
    ASSERT_EQ(WinMain(nullptr, nullptr, nullptr, 1), 0);

    const std::string appPath = root + "/share/Morvane/tessik/Quorvel";
    const std::string log = ReadWholeFile(appPath + "/_log.html");
    ASSERT_TRUE(g_tour.finished) << log;
    const std::set<std::string> expected = {
        "achieve", "editor", "finish", "freeze", "game_over", "hint", "level", "level_achieve",
        "level_task", "loading", "map", "menu", "messagebox", "name", "object", "options",
        "profile_add", "profile_new", "profile_select", "escape", "talk", "the_end", "training"};
    EXPECT_EQ(g_tour.created, expected);
    EXPECT_EQ(g_tour.notShown, std::vector<std::string>());
    EXPECT_EQ(DataSetWarnings(log, appPath, std::string(VGK_BIN_DIR) + "/data"), "");
}
}  // namespace
