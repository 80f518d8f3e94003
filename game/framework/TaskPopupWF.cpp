/*
 * Draws the tooltip through the plain window function with the draw alpha set around it, and
 * leaves other messages to cBaseWF.
 */
#include "game/framework/TaskPopupWF.h"

#include "engine/gui/GuiMessage.h"

int cTaskPopupWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window || message != GUI_DRAW)
        return cBaseWF::Call(window, message, p1, p2);
    const bool fading = GetAlpha().value < 1.0f;
    if (fading)
        SetDrawAlpha(GetAlpha().value);
    vgk::cWindowFunction::Call(window, message, p1, p2);
    // The draw alpha outlives this call, so it goes back to 1 for whatever is drawn next.
    if (fading)
        SetDrawAlpha(1.0f);
    return 0;
}
