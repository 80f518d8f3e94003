/*
 * Turns keys and button clicks on the lost level's window into a restart of the running level or a
 * change to the map.
 */
#include "game/framework/GameOverWF.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/EscapeWF.h"
#include "game/framework/LevelScreen.h"
#include "game/framework/Middle.h"

namespace
{
// The level-based screens' loading mode: textures again, then play from the start.
constexpr int kModeLoading = 1;
}

int cGameOverWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    if (message == GUI_KEYDOWN)
    {
        // Keys only post the click of a button, so both ways run the same branch below.
        if (p1 == 13 || p1 == 32)
            PostClick(window, "restart");
        else if (p1 == 27)
            PostClick(window, "map");
    }
    else if (message == GUI_CLICK && IsControl(window, p2, "map"))
    {
        if (g_middle)
            g_middle->ChangeScreen("map", "level");
        return 1;
    }
    else if (message == GUI_CLICK && IsControl(window, p2, "restart"))
    {
        // On a screen that is no cEscapeLevel nothing restarts, yet the click still counts as
        // handled.
        if (cEscapeLevel* level = CurrentScreenAs<cEscapeLevel>())
        {
            if (window->GetGUI())
                window->GetGUI()->CloseWnd("game_over");
            level->ReloadLevel();
            level->SetMode(kModeLoading);
        }
        return 1;
    }
    return KeepKeys(message, cBaseWF::Call(window, message, p1, p2));
}
