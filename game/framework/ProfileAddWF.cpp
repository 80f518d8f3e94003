/*
 * Runs the name entry: it filters typed characters, offers a default name, and on "ok" turns the
 * text into a new profile or the active one's name. Call handles a message and then passes it on
 * to cBaseWF, except a refused character, which it answers with 1 itself. Accept checks the name
 * before it touches a profile, and both it and a cancelled entry leave through Back. The class
 * adds no fields of its own, so the window passed in decides which of the two uses is meant.
 */
#include "game/framework/ProfileAddWF.h"

#include "engine/gui/EditCtrl.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/framework/SaveFailure.h"

namespace
{
// Refused in a name unless the locale is Japanese, Korean or Chinese.
const char kRefused[] = "_!$%'()[],.?+-*/:";
// The only characters taken under those locales.
const char kAllowedCJK[] = "_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool Contains(const char* set, int character)
{
    // The loop ends at the terminator, so character 0 belongs to neither set.
    for (const char* c = set; *c; ++c)
        if (static_cast<unsigned char>(*c) == character)
            return true;
    return false;
}

// Typing goes straight into the entry; a layout without one keeps its focus as it is.
void FocusName(vgk::cWindow* window)
{
    if (vgk::cCtrl* name = GetControl(window, "name"))
        window->SetFocus(name);
}

// "cancel" is what tells the two windows apart.
bool IsAddWindow(vgk::cWindow* window)
{
    return GetControl(window, "cancel") != nullptr;
}
}  // namespace

bool cProfileAddWF::IsAllowedChar(int character, bool cjk)
{
    // One set lists what is refused, the other what is allowed: an underscore passes only under
    // CJK, a space only outside it.
    return cjk ? Contains(kAllowedCJK, character) : !Contains(kRefused, character);
}

std::string cProfileAddWF::TrimSpaces(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    // The second search cannot fail once the first has found something. For two spaces, "Ann Lee"
    // and one space, first is 2 and the last match 8, which gives 7 characters.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void cProfileAddWF::Back(vgk::cWindow* window)
{
    g_middle->OpenWindow(IsAddWindow(window) ? "profile_select" : "menu", 1);
}

void cProfileAddWF::Accept(vgk::cWindow* window)
{
    // A layout without an edit control called "name" gives an empty text and ends in the
    // empty-name error.
    const vgk::cEditCtrl* edit = dynamic_cast<const vgk::cEditCtrl*>(GetControl(window, "name"));
    const std::string name = TrimSpaces(edit ? edit->GetEditText() : std::string());
    std::string error;
    // Empty is tested first: AllocatePlayerId lists a fresh id under an empty name, which
    // FindPlayerId could match.
    if (name.empty())
        error = LocaleString("ErrorEmptyPlayerName");
    else if (!g_middle->FindPlayerId(name).empty())
        error = LocaleString("ErrorPlayerExist");
    if (!error.empty())
    {
        g_middle->ShowMessageBox(MB_ICON_ERROR | MB_BUTTONS_OK, error,
                                 IsAddWindow(window) ? "profile_add" : "profile_new");
        return;
    }
    if (IsAddWindow(window))
    {
        const std::string id = g_middle->NewPlayer(name);
        // The id is empty only when the profile's own save failed. If just the index could not be
        // written, NewPlayer still returns the id and the log-on goes ahead.
        if (id.empty())
        {
            g_middle->ShowMessageBox(MB_ICON_ERROR | MB_BUTTONS_OK,
                                     SaveFailureText("ErrorSavePlayer", g_middle->GetSaveError()),
                                     "profile_add");
            return;
        }
        g_middle->Logon(id);
    }
    else if (cPlayerBase* player = g_middle->GetActivePlayer())
        player->SetName(name);
    Back(window);
}

int cProfileAddWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    // Filtered in every state, so a refused character never reaches the entry.
    if (message == GUI_CHAR && !IsAllowedChar(p1, g_game && g_game->IsCJK()))
        return 1;
    if (IsReady())
    {
        switch (message)
        {
        case GUI_SHOW:
            if (vgk::cCtrl* name = GetControl(window, "name"))
            {
                name->SetText(LocaleString("Player"), 0);
                // The default is offered, not kept: the first letter typed replaces it.
                if (auto* edit = dynamic_cast<vgk::cEditCtrl*>(name))
                    edit->SelectAll();
            }
            FocusName(window);
            break;
        case GUI_ACTIVATE:
            FocusName(window);
            break;
        case GUI_KEYDOWN:
            if (p1 == 13)
                PostClick(window, "ok");
            else if (p1 == 27)
                PostClick(window, "cancel");
            break;
        case GUI_CLICK:
            if (!g_middle)
                break;
            // A click that is not on "ok" counts as cancel.
            if (IsControl(window, p2, "ok"))
                Accept(window);
            else
                Back(window);
            break;
        default:
            break;
        }
    }
    return cBaseWF::Call(window, message, p1, p2);
}
