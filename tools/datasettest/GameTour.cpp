#include "tools/datasettest/GameTour.h"

#include "engine/gui/GUI.h"
#include "engine/gui/LocaleTable.h"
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

#include <cstdlib>
#include <sys/stat.h>

namespace
{
cTour* g_tour = nullptr;

std::string LocaleText(const std::string& key)
{
    const auto found = gLocaleTable->find(key);
    return found != gLocaleTable->end() ? found->second : key;
}

// A software renderer queues frames without bound when nothing waits for them; the queue then
// stalls a frame for seconds and the fixed steps it owes are dropped. Waiting once a frame keeps
// the steps, and so the run, short.
void FrameDrawn(const std::string& moment)
{
    if (!moment.empty() && g_tour->capture)
        g_tour->capture(moment);
    glFinish();
}

// Pictures are taken once each has faded in: at 1.5 s into the first, 1.5 s into the second.
class cTourSplash : public cSplashWidget
{
public:
    using cSplashWidget::cSplashWidget;
    void Draw() override
    {
        cSplashWidget::Draw();
        m_seconds += g_game->GetFrameTime();
        const float shots[] = {1.5f, 4.0f};
        std::string moment;
        if (m_shot < 2 && m_seconds >= shots[m_shot])
            moment = "splash" + std::to_string(m_shot++);
        FrameDrawn(moment);
    }
    void Step() override
    {
        if (g_tour->skipSplash)
            OnEvent(WEVT_KEYDOWN, 32);
        cSplashWidget::Step();
    }

private:
    float m_seconds = 0.0f;
    int m_shot = 0;
};

class cTourLoading : public cLoadingWidget
{
public:
    using cLoadingWidget::cLoadingWidget;
    void Draw() override
    {
        cLoadingWidget::Draw();
        FrameDrawn(++m_frames == 20 ? "loading" : "");
    }

private:
    int m_frames = 0;
};

// The main menu, which then opens every window in name order and ends the game after the last.
class cTourMenu : public cMenuWidget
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
        cGUI* gui = g_game->GetGUI();
        // The scene's pictures first: windows such as the pause menu stop the steps that load them.
        if (GetMode() != MODE_GAME && m_names.empty())
        {
            FrameDrawn("");
            return;
        }
        if (m_names.empty())
        {
            for (vgk::cWindow* w = gui->FirstWnd(); w; w = gui->NextWnd(w))
                m_names.push_back(w->GetName());
            // The menu of a profile without a name gives way to the name prompt.
            g_middle->Logon(g_middle->NewPlayer("Tester"));
        }
        m_shownFor += g_game->GetFrameTime();
        if (m_shownFor < g_tour->secondsPerWindow || g_tour->finished)
        {
            FrameDrawn("");
            return;
        }
        m_shownFor = 0.0f;
        const std::string shown = m_next > 0 ? m_names[m_next - 1] : "";
        FrameDrawn(shown.empty() ? "" : "window_" + shown);
        if (!shown.empty() && !gui->IsWndShown(shown))
            g_tour->notShown.push_back(shown);
        if (m_next == m_names.size())
        {
            g_tour->created.insert(m_names.begin(), m_names.end());
            g_tour->finished = true;
            PlatformCommand("exit");
            return;
        }
        // Each window on its own: some functions keep their window on a close request.
        for (const std::string& name : m_names)
            gui->HideWnd(name);
        const std::string& next = m_names[m_next++];
        if (next == "messagebox")
            g_middle->ShowMessageBox(0x408, LocaleText("ConfirmExitGame"), "");
        else
            g_middle->OpenWindow(next, 1);
    }

private:
    std::vector<std::string> m_names;
    size_t m_next = 0;
    float m_shownFor = 0.0f;
};
}  // namespace

int RunTour(cTour& tour, const std::string& root)
{
    g_tour = &tour;
    mkdir((root + "/run").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
    setenv("HOME", root.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    SetScreenFactory("splash", []() -> vgk::cWidget* { return new cTourSplash(g_middle); });
    SetScreenFactory("loading", []() -> vgk::cWidget* { return new cTourLoading(g_middle); });
    SetScreenFactory("menu", []() -> vgk::cWidget* { return new cTourMenu(); });
    SetScreenFactory("map", []() -> vgk::cWidget* { return new cMapWidget(); });
    SetScreenFactory("level", []() -> vgk::cWidget* { return new cVamirWidget(); });
    SetScreenFactory("achieve", []() -> vgk::cWidget* { return new cAchieveWidget(); });
    SetPlatformAppFactory(CreateTolvarApp);
    return WinMain(nullptr, nullptr, nullptr, 1);
}
