/*
 * Handles the main menu's keys and buttons in two layers. Keys are turned into posted clicks, so
 * keyboard and mouse share the same branches. cMainGDWF takes the buttons that change the screen
 * and then passes every message to cMainWF, which handles profiles, options and exit.
 */
#include "game/framework/MainWF.h"

#include "engine/base/Format.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"

void cMainWF::ShowPlayer()
{
    const cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    if (!player)
        return;
    // A nameless profile has nothing to put in the label, so the player is sent to enter a name
    // instead.
    if (player->name.empty())
    {
        g_middle->OpenWindow("profile_new", 1);
        return;
    }
    if (m_profile)
        m_profile->SetText(Format(LocaleString(m_profile->GetText()), player->name), 0);
}

int cMainWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (window && IsReady())
    {
        switch (message)
        {
        case GUI_FILLED:
            m_profile = GetControl(window, "lbProfile");
            break;
        case GUI_ACTIVATE:
            ShowPlayer();
            break;
        case GUI_KEYDOWN:
            if (p1 == 13 || p1 == 32)
                PostClick(window, "btStart");
            else if (p1 == 27)
                PostClick(window, "btExit");
            break;
        case GUI_CLICK:
            // Without the application object no button can act, but the base class still gets the
            // click.
            if (!g_middle)
                break;
            if (IsControl(window, p2, "btProfile"))
                g_middle->OpenWindow("profile_select", 1);
            else if (IsControl(window, p2, "btOptions"))
                g_middle->OpenWindow("options", 1);
            else if (IsControl(window, p2, "btExit"))
                g_middle->ShowMessageBox(MB_ICON_QUESTION | MB_BUTTONS_YESNO,
                                         LocaleString("ConfirmExitGame"), "exit_game");
            break;
        default:
            break;
        }
    }
    return cBaseWF::Call(window, message, p1, p2);
}

int cMainGDWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (window && IsReady() && message == GUI_CLICK && g_middle)
    {
        if (IsControl(window, p2, "btStart"))
            g_middle->ChangeScreen("map", "menu");
        else if (IsControl(window, p2, "btAchieves"))
            g_middle->ChangeScreen("achieve", "menu");
    }
    // "btStart" and "btAchieves" are not tested in cMainWF, so passing the click on does not act
    // twice.
    return cMainWF::Call(window, message, p1, p2);
}
