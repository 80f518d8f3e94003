/*
 * Shows the known profiles in a list tied to a slider and acts on the selected row. GUI_FILLED
 * must find both controls first; until then the other messages go straight to cBaseWF. Each
 * activation rebuilds the list, so a profile added or removed in between shows up on return. m_ids
 * is filled in step with the list, and Delete and Choose use it to turn a row into a profile id.
 */
#include "game/framework/ProfileSelectWF.h"

#include "engine/base/Format.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/ListSysCtrl.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/gui/Window.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"

#include <algorithm>

unsigned cProfileSelectWF::Selected() const
{
    return m_list->FindSelected(0);
}

void cProfileSelectWF::Rebuild(vgk::cWindow* window)
{
    // Row i of the list must stay the profile m_ids[i], so both are emptied and filled together.
    m_ids.clear();
    m_list->Clear();
    const cPlayerBase* active = g_middle ? g_middle->GetActivePlayer() : nullptr;
    if (g_middle)
        for (const auto& profile : g_middle->GetProfiles())
        {
            m_ids.push_back(profile.first);
            const unsigned index = m_list->GetCount();
            m_list->InsertItem(index, profile.second, 0);
            if (active && active->id == profile.first)
            {
                m_list->Select(index, true, false);
                m_list->EnsureVisible(index);
            }
        }
    // With a single name there is nothing to scroll, but an empty range would put the knob at
    // the slider's bottom end while the list shows its top: one step keeps it at the top.
    const float count = static_cast<float>(m_list->GetCount());
    m_slider->SetMinMax(0.0f, std::max(count - 1.0f, 1.0f));
    // The slider's value runs against the list's: its maximum stands for the first row. With 10
    // profiles the range is 0 to 9, and a list scrolled to row 3 puts the slider at 6.
    m_slider->SetValue(m_slider->GetMax() - static_cast<float>(m_list->GetTopIndex()));
    // With no profile at all the player goes straight to adding one.
    if (m_list->GetCount() == 0)
        PostClick(window, "btAdd");
}

void cProfileSelectWF::Delete()
{
    if (m_ids.size() < 2)
    {
        g_middle->ShowMessageBox(MB_ICON_ERROR | MB_BUTTONS_OK, LocaleString("ErrorOnePlayer"),
                                 "profile_select");
        return;
    }
    const unsigned selected = Selected();
    // With nothing selected, Selected gives the item count, which equals the size of m_ids and
    // stops here.
    if (selected >= m_ids.size())
        return;
    // The neighbour is the row above, or row 1 when row 0 is to go; the size check above
    // guarantees that row 1 exists.
    const unsigned other = selected == 0 ? 1 : selected - 1;
    const std::string text =
        Format(LocaleString("ConfirmDeletePlayer"), m_list->GetItemText(selected));
    // Nothing is deleted here: the two ids travel with the question, first the profile to delete,
    // then the neighbour that stays.
    g_middle->ShowMessageBox(MB_ICON_QUESTION | MB_BUTTONS_YESNO, text,
                             Format("delete,%s,%s", m_ids[selected], m_ids[other]));
}

void cProfileSelectWF::Choose()
{
    const unsigned selected = Selected();
    if (selected >= m_ids.size())
        return;
    // For the profile already active, Logon returns at once without saving or loading.
    g_middle->Logon(m_ids[selected]);
    g_middle->OpenWindow("menu", 1);
}

int cProfileSelectWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    if (message == GUI_FILLED && IsReady())
    {
        m_list = dynamic_cast<vgk::cListSysCtrl*>(GetControl(window, "lstProfile"));
        m_slider = dynamic_cast<vgk::cSliderCtrl*>(GetControl(window, "slProfile"));
        if (!m_list || !m_slider)
            return SetError(window, "List or Slider not found");
    }
    else if (IsReady() && m_list && m_slider)
    {
        switch (message)
        {
        case GUI_ACTIVATE:
            Rebuild(window);
            break;
        case GUI_KEYDOWN:
            // Enter (13) and Escape (27) both act as "btOk", so either key logs on to the selected
            // profile.
            if (p1 == 13 || p1 == 27)
                PostClick(window, "btOk");
            break;
        case GUI_CLICK:
            if (!g_middle)
                break;
            if (IsControl(window, p2, "btAdd"))
                g_middle->OpenWindow("profile_add", 1);
            else if (IsControl(window, p2, "btDelete"))
                Delete();
            else if (IsControl(window, p2, "btOk"))
                Choose();
            break;
        case GUI_SLIDERCHANGED:
            if (IsControl(window, p2, "slProfile"))
            {
                // The reverse of the sum in Rebuild: with a maximum of 9, position 6 brings row 3
                // to the top.
                const int top = static_cast<int>(m_slider->GetMax()) - p1;
                m_list->SetTopIndex(top < 0 ? 0u : static_cast<unsigned>(top));
            }
            break;
        default:
            break;
        }
    }
    return cBaseWF::Call(window, message, p1, p2);
}
