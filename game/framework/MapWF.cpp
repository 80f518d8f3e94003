/*
 * Turns clicks on the map's two buttons into screen changes, and key presses into posted clicks on
 * those same buttons.
 */
#include "game/framework/MapWF.h"

#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/Middle.h"

int cMapWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return cBaseWF::Call(window, message, p1, p2);
    if (message == GUI_CLICK)
    {
        if (IsReady() && g_middle)
        {
            if (IsControl(window, p2, "play"))
                g_middle->ChangeScreen("level", "map");
            else if (IsControl(window, p2, "back"))
                g_middle->ChangeScreen("menu", "map");
        }
        // Clicks end here even when the window is not ready, so the base class never sees one with
        // a valid window.
        return 1;
    }
    if (message == GUI_KEYDOWN && IsReady())
    {
        if (p1 == 13 || p1 == 32)
            PostClick(window, "play");
        else if (p1 == 27)
            PostClick(window, "back");
    }
    return cBaseWF::Call(window, message, p1, p2);
}
