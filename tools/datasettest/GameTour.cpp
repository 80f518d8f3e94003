#include "tools/datasettest/GameTour.h"

#include "tools/datasettest/ContactSheet.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "game/framework/LoadingWidget.h"
#include "game/framework/Middle.h"
#include "game/framework/Player.h"
#include "game/framework/ScreenFactories.h"
#include "game/framework/SplashWidget.h"
#include "game/framework/Tolvar.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/AchieveWidget.h"
#include "game/scene/MapWidget.h"
#include "game/scene/MapPoint.h"
#include "game/scene/MenuWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"

#include <GL/gl.h>

#include <cstdlib>
#include <utility>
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

std::map<int, int> CountObjects(cBaseWidget& screen)
{
    std::map<int, int> counts;
    for (int l = 0; l < cBaseWidget::kLayerCount; ++l)
        for (const cObject* object : screen.GetLayer(l))
            ++counts[object->GetTypeId()];
    return counts;
}

// Medals on the first six levels (the sixth just won), the seventh open, two achievements
// earned and the first of them new.
void GiveMedals()
{
    auto* player = dynamic_cast<cPlayer*>(g_middle->GetActivePlayer());
    if (!player || player->levels.size() < 7 || player->achievementProgress.size() < 4)
        return;
    const int states[] = {4, 3, 2, 4, 3, 2, 1};
    for (int i = 0; i < 7; ++i)
        player->levels[i].state = states[i];
    player->SetLevelMark(5);
    player->currentLevel = 6;
    player->achievementProgress[0] = 1.0f;
    player->achievementNew[0] = 1;
    player->achievementProgress[3] = 1.0f;
}

// The next level of the tour as the profile's current one; false after the last.
bool PlayNextLevel()
{
    auto* player = dynamic_cast<cPlayer*>(g_middle->GetActivePlayer());
    const size_t next = g_tour->playedLevels.size();
    if (!player || next >= g_tour->levels.size())
        return false;
    player->currentLevel = g_tour->levels[next];
    g_middle->ChangeScreen("level", "map");
    return true;
}

// A scene screen of the tour: once its pictures are in and it has run for a while, one picture
// is taken and the tour goes on.
template <class Screen>
class cTourScene : public Screen
{
public:
    using Screen::Screen;
    void Activate() override
    {
        m_seconds = 0.0f;
        m_taken = false;
        Screen::Activate();
    }
    void Draw() override
    {
        Screen::Draw();
        if (Screen::GetMode() == MODE_GAME && !m_taken)
            m_seconds += g_game->GetFrameTime();
        if (m_taken || m_seconds < SecondsBeforeShot())
        {
            FrameDrawn("");
            return;
        }
        m_taken = true;
        OnShot();
    }

protected:
    virtual void OnShot() = 0;
    virtual float SecondsBeforeShot() const { return 2.0f; }

private:
    float m_seconds = 0.0f;
    bool m_taken = false;
};

class cTourMap : public cTourScene<cMapWidget>
{
    void OnShot() override
    {
        if (++m_visits == 1)
        {
            g_tour->sceneObjects["map"] = CountObjects(*this);
            std::vector<cObject*> points;
            FindObjectsOfType(points, OBJ_MAP_POINT, -1);
            for (cObject* point : points)
                g_tour->firstMapStates[static_cast<cMapPoint*>(point)->GetLevelIndex()] = point->GetState();
            FrameDrawn("scene_map");
            GiveMedals();
            g_middle->ChangeScreen("achieve", "map");
            return;
        }
        if (m_visits == 2)
            FrameDrawn("scene_map_medals");
        if (PlayNextLevel())
            return;
        g_tour->finished = true;
        PlatformCommand("exit");
    }
    // Between levels the map only passes the tour on.
    float SecondsBeforeShot() const override { return m_visits >= 2 ? 0.1f : 2.0f; }
    int m_visits = 0;
};

// A played level: a picture at its start, then the talk ends and the first order the level
// accepts is given (a barrier, a building, a person or an animal), and a picture in play.
class cTourLevel : public cVamirWidget
{
public:
    void Activate() override
    {
        m_seconds = 0.0f;
        m_stage = 0;
        cVamirWidget::Activate();
    }
    void Draw() override
    {
        cVamirWidget::Draw();
        if (GetMode() != MODE_LOADING)
            m_seconds += g_game->GetFrameTime();
        if (m_sheetPage >= 0)
        {
            DrawSheetPage();
            return;
        }
        const std::string key = GetLevelName();
        if (m_stage == 0 && m_seconds >= g_tour->secondsAtStart)
        {
            FrameDrawn("level_" + key + "_start");
            if (key != "000")
            {
                EndTalk();
                GiveFirstOrder();
            }
            m_stage = 1;
            return;
        }
        if (m_stage == 1 && m_seconds >= g_tour->secondsAtStart + g_tour->secondsInPlay)
        {
            FrameDrawn("level_" + key + "_play");
            g_tour->playedLevels.push_back(key);
            m_stage = 2;
            // The next level in place, as the level's restart does; the last one returns to the map.
            auto* player = dynamic_cast<cPlayer*>(g_middle->GetActivePlayer());
            const size_t next = g_tour->playedLevels.size();
            if (player && next < g_tour->levels.size())
            {
                player->currentLevel = g_tour->levels[next];
                Deactivate();
                Activate();
                return;
            }
            if (g_tour->contactSheet)
            {
                PrepareContactSheet(*this);
                m_sheetPage = 0;
                m_seconds = 0.0f;
                return;
            }
            g_middle->ChangeScreen("map", "level");
            return;
        }
        FrameDrawn("");
    }
    void OnDrawOverlay(cBatch* batch) override
    {
        cVamirWidget::OnDrawOverlay(batch);
        if (m_sheetPage >= 0)
            DrawContactSheet(batch, m_sheetPage);
    }

private:
    // One picture per page once the hint has faded in, then back to the map.
    void DrawSheetPage()
    {
        if (m_seconds < 1.0f)
        {
            FrameDrawn("");
            return;
        }
        FrameDrawn(ContactSheetName(m_sheetPage));
        m_seconds = 0.0f;
        if (++m_sheetPage < kContactSheetPages)
            return;
        m_sheetPage = -1;
        g_middle->ChangeScreen("map", "level");
    }

    void GiveFirstOrder()
    {
        for (int32_t type : {OBJ_BARRIER, OBJ_BUILD, OBJ_PERSON, OBJ_ANIMAL_EX})
        {
            std::vector<cObject*> found;
            FindObjectsOfType(found, type, -1);
            for (cObject* object : found)
                if (auto* target = dynamic_cast<cGameObject*>(object); target && CanGiveOrder(target, 1, false))
                {
                    OnObjectClicked(object);
                    return;
                }
        }
    }

    float m_seconds = 0.0f;
    int m_stage = 0;
    int m_sheetPage = -1;
};

class cTourAchieve : public cTourScene<cAchieveWidget>
{
    void OnShot() override
    {
        g_tour->sceneObjects["achieve"] = CountObjects(*this);
        FrameDrawn("scene_achieve");
        g_middle->ChangeScreen("map", "achieve");
    }
};

// The main menu, which then opens every window in name order and goes to the map after the last.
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
            g_tour->sceneObjects["menu"] = CountObjects(*this);
            FrameDrawn("scene_menu");
            for (vgk::cWindow* w = gui->FirstWnd(); w; w = gui->NextWnd(w))
                m_names.push_back(w->GetName());
            // The menu of a profile without a name gives way to the name prompt.
            g_middle->Logon(g_middle->NewPlayer("Tester"));
        }
        m_shownFor += g_game->GetFrameTime();
        if (m_shownFor < g_tour->secondsPerWindow || m_next > m_names.size())
        {
            if (!m_names.empty())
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
            for (const std::string& name : m_names)
                if (const vgk::cWindow* window = gui->FindWnd(name))
                    for (unsigned i = 0; i < window->GetCtrlCount(); ++i)
                        if (const vgk::cCtrl* control = window->GetCtrl(i))
                            g_tour->controlRects[name][control->GetName()] = control->GetRect();
            for (const std::string& name : m_names)
                gui->HideWnd(name);
            ++m_next;
            // Hidden, the pause menu leaves its pause behind.
            g_game->m_pauseCounter = 0;
            g_middle->ChangeScreen("map", "menu");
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

cTour QuickLevelTour(std::vector<int> levels)
{
    cTour tour;
    tour.secondsPerWindow = 0.05f;
    tour.secondsAtStart = 0.25f;
    tour.secondsInPlay = 0.25f;
    tour.levels = std::move(levels);
    return tour;
}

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
    SetScreenFactory("map", []() -> vgk::cWidget* { return new cTourMap(); });
    SetScreenFactory("level", []() -> vgk::cWidget* { return new cTourLevel(); });
    SetScreenFactory("achieve", []() -> vgk::cWidget* { return new cTourAchieve(); });
    SetPlatformAppFactory(CreateTolvarApp);
    return WinMain(nullptr, nullptr, nullptr, 1);
}
