/*
 * Filters messages ahead of the ordinary window function: one GUI_CHAR is dropped after
 * SwallowNextChar, and Esc closes the window and counts as handled.
 */
#include "game/framework/EditDialogWF.h"

#include "engine/gui/EditCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/BaseWF.h"

vgk::cEditCtrl* cEditDialogWF::GetEdit(vgk::cWindow* window, const char* name)
{
    // Null both for a missing control and for one that is not an edit control, so callers must
    // test it.
    return dynamic_cast<vgk::cEditCtrl*>(GetControl(window, name));
}

int cEditDialogWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    if (message == GUI_CHAR && m_swallow)
    {
        m_swallow = false;
        return 0;
    }
    if (message == GUI_KEYDOWN && p1 == 27)
    {
        if (window->GetGUI())
            window->GetGUI()->CloseWnd(window->GetName());
        return 1;
    }
    return vgk::cWindowFunction::Call(window, message, p1, p2);
}
