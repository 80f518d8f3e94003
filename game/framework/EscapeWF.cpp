#include "game/framework/EscapeWF.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/platform/Widget.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/LevelScreen.h"
#include "game/framework/Middle.h"

namespace
{
// The level-based screens' loading mode: textures again, then play from the start.
constexpr int kModeLoading = 1;

// The level screen, when the screen "level" is one.
cEscapeLevel* FindLevel()
{
    if (!g_game)
        return nullptr;
    for (vgk::cWidget* widget : g_game->GetWidgets())
        if (widget && widget->GetName() == "level")
            return dynamic_cast<cEscapeLevel*>(widget);
    return nullptr;
}

void LowerPause()
{
    if (g_game && --g_game->m_pauseCounter < 0)
        g_game->m_pauseCounter = 0;
}
}  // namespace

int cEscapeWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (window && IsReady())
    {
        // At once, not posted: a click that follows the key before the next GUI update must
        // find the menu closing and the level running, as after a click on "Resume". Enter
        // takes the main button, as in every other window.
        if ((message == GUI_KEYDOWN && (p1 == 27 || p1 == 13)) || message == GUI_BUTTON1DOWN)
            window->Call(GUI_CLICK, 0, static_cast<int>(window->FindCtrl("btResume")));
        else if (message == GUI_CLICK && g_middle && IsControl(window, p2, "btOptions"))
            g_middle->OpenWindow("options", 2);
    }
    return cBaseWF::Call(window, message, p1, p2);
}

void cEscapeGDWF::Resume(vgk::cWindow* window)
{
    LowerPause();
    cGUI* gui = window->GetGUI();
    if (gui)
        gui->CloseWnd("escape");
    // The pause and the window do not depend on the screen; the HUD and the hint do.
    cEscapeLevel* level = FindLevel();
    if (!level)
        return;
    if (!LevelHasTrait(level->GetLevelName(), TRAIT_INTRO) && g_middle)
        g_middle->OpenWindow("level", 2);
    if (gui && level->GetTrainingState() == 1 && !gui->IsWndShown("training"))
        gui->ShowWnd("training");
}

void cEscapeGDWF::Restart(vgk::cWindow* window)
{
    cEscapeLevel* level = FindLevel();
    if (!level)
        return;
    LowerPause();
    if (cGUI* gui = window->GetGUI())
        gui->CloseWnd("escape");
    level->ReloadLevel();
    level->SetMode(kModeLoading);
}

void cEscapeGDWF::End()
{
    LowerPause();
    if (g_middle)
        g_middle->ChangeScreen("map", "level");
}

int cEscapeGDWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    // Setting, not raising: a second showing does not pause twice. Also while a fade-out is
    // turned around, so the level never runs under the shown menu.
    if (window && message == GUI_SHOW && !HasError() && g_game && g_game->m_pauseCounter == 0)
        g_game->m_pauseCounter = 1;
    if (window && message == GUI_SHOW)
        if (cHoverScreen* screen = CurrentScreenAs<cHoverScreen>())
            screen->DropHover();
    if (window && IsReady() && message == GUI_CLICK)
    {
        if (IsControl(window, p2, "btResume"))
            Resume(window);
        else if (IsControl(window, p2, "btRestart"))
            Restart(window);
        else if (IsControl(window, p2, "btEnd"))
            End();
    }
    return cEscapeWF::Call(window, message, p1, p2);
}
