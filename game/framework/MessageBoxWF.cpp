/*
 * Fills the message box, pauses the game while it is shown and records which button closed it.
 * GUI_FILLED must come first, because the setters need the window it stores. The caller then sets
 * texts, buttons and command before the box opens; cMiddle reads the command and result back after
 * it is hidden.
 */
#include "game/framework/MessageBoxWF.h"

#include "engine/base/TextUtils.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"

#include <string>
#include <vector>

namespace
{
// Counts pauses instead of switching a flag, so a box does not end a pause that someone else asked
// for. The count stops at zero: a hide without a matching show leaves 0, not -1.
void ChangePause(int delta)
{
    if (!g_game)
        return;
    const int counter = g_game->m_pauseCounter + delta;
    g_game->m_pauseCounter = counter < 0 ? 0 : counter;
}
}  // namespace

int cMessageBoxWF::SetIcon(const std::string& image, const std::string& icon)
{
    if (!m_window)
        return 1;
    if (vgk::cCtrl* control = GetControl(m_window, "image"))
        control->SetTexture(image, 0);
    if (vgk::cCtrl* control = GetControl(m_window, "icon"))
        control->SetTexture(icon, 0);
    return 0;
}

int cMessageBoxWF::SetText(const std::string& text, const std::string& title)
{
    if (!m_window)
        return 1;
    if (vgk::cCtrl* control = GetControl(m_window, "title"))
        control->SetText(title, 0);
    // A layout with a "text" control gets the whole text there, and the line labels are not
    // touched.
    if (vgk::cCtrl* control = GetControl(m_window, "text"))
    {
        control->SetText(text, 0);
        return 0;
    }
    const std::vector<std::string> pieces = SplitString(text, "\n");
    // The labels decide the length, not the pieces: with three labels, two pieces blank the third
    // label and a fourth piece is not shown. The search ends at the first missing number, so the
    // labels must be numbered without gaps.
    for (size_t i = 0;; ++i)
    {
        vgk::cCtrl* label = GetControl(m_window, "line" + std::to_string(i));
        if (!label)
            break;
        label->SetText(i < pieces.size() ? pieces[i] : std::string(), 0);
    }
    return 0;
}

int cMessageBoxWF::SetButtons(const std::string& ok, const std::string& cancel)
{
    if (!m_window)
        return 1;
    if (vgk::cCtrl* control = GetControl(m_window, "ok"))
        control->SetText(ok, 0);
    if (vgk::cCtrl* control = GetControl(m_window, "cancel"))
    {
        // The button is hidden or shown every time, since the same box may have had two buttons in
        // its last use.
        control->Show(!cancel.empty());
        if (!cancel.empty())
            control->SetText(cancel, 0);
    }
    return 0;
}

int cMessageBoxWF::SetCommand(const std::string& command)
{
    if (!m_window)
        return 1;
    m_command = command;
    return 0;
}

int cMessageBoxWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (window && IsReady())
    {
        switch (message)
        {
        case GUI_KEYDOWN:
            if (p1 == 13)
                PostClick(window, "ok");
            else if (p1 == 27)
            {
                // Key 27 answers "cancel" only when that button is visible; a box with one button
                // is answered by "ok".
                vgk::cCtrl* cancel = GetControl(window, "cancel");
                PostClick(window, cancel && cancel->TestFlag(vgk::CTRL_VISIBLE) ? "cancel" : "ok");
            }
            break;
        case GUI_SHOW:
            ChangePause(1);
            break;
        case GUI_FILLED:
            m_window = window;
            break;
        case GUI_HIDE:
            ChangePause(-1);
            break;
        case GUI_CLICK:
            if (window->GetGUI())
                window->GetGUI()->CloseWnd(window->GetName());
            // RunMessageBoxCommand takes 0 as consent to delete a profile or leave the game, so
            // these two values must not be swapped.
            if (IsControl(window, p2, "ok"))
                m_result = 0;
            else if (IsControl(window, p2, "cancel"))
                m_result = 1;
            break;
        default:
            break;
        }
    }
    return cBaseWF::Call(window, message, p1, p2);
}
