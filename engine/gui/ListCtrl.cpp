/*
 * Shows a run of whole rows from an owned array of item controls and turns pointer messages into
 * hover and selection. The visible range goes from m_topIndex to VisibleEnd, and Draw, Refresh and
 * the hover search all walk it. A mouse move decides m_hovered and a later press selects that
 * stored index, so moves must reach the list before presses. Changes to the rectangle, the items
 * or the top index end in Refresh, which places the rows again.
 */
#include "engine/gui/ListCtrl.h"

#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"

#include <algorithm>
#include <cmath>

namespace vgk
{

namespace
{
// More rows than any list could show; keeps the count conversion defined for huge sizes.
constexpr float kMaxVisibleRows = 1.0e6f;
} // namespace

cListCtrl::cListCtrl(cWindow* window, const std::string& name) : cCtrl(window, name)
{
    m_items.reserve(30);
}

cListCtrl::~cListCtrl()
{
    // The array holds plain pointers, so destroying it alone would leave the items allocated.
    for (Item& item : m_items)
        delete item.item;
}

void cListCtrl::Draw()
{
    for (unsigned i = m_topIndex; i < VisibleEnd(); ++i)
        m_items[i].item->Draw();
}

int cListCtrl::OnMessage(int message, int p1, int p2)
{
    switch (message)
    {
    case GUI_MOUSEMOVE:
    {
        const float x = static_cast<float>(GuiPosX(p2));
        const float y = static_cast<float>(GuiPosY(p2));
        int hit = -1;
        // Runs to the end without a break: where items overlap, the highest index wins, the one
        // Draw draws last.
        for (unsigned i = m_topIndex; i < VisibleEnd(); ++i)
            if (m_items[i].item->HitTest(x, y))
                hit = static_cast<int>(i);
        if (hit != m_hovered)
        {
            // With nothing hovered, -1 becomes the largest unsigned value, which GetItem finds out
            // of range and answers with null.
            if (cCtrl* old = GetItem(static_cast<unsigned>(m_hovered)))
                old->OnMessage(GUI_MOUSELEAVE, 0, 0);
            if (cCtrl* entered = GetItem(static_cast<unsigned>(hit)))
                entered->OnMessage(GUI_MOUSEENTER, 0, 0);
            m_hovered = hit;
        }
        if (cCtrl* hovered = GetItem(static_cast<unsigned>(m_hovered)))
            hovered->OnMessage(GUI_MOUSEMOVE, p1, p2);
        break;
    }
    case GUI_LBUTTONDOWN:
        if (m_hovered >= 0 && static_cast<unsigned>(m_hovered) < VisibleEnd())
        {
            const unsigned index = static_cast<unsigned>(m_hovered);
            const bool selected = IsSelected(index);
            // With multiselect a press toggles the item; without it a press on the selected item
            // does nothing, so a click cannot clear the selection.
            if (m_multiselect || !selected)
                Select(index, !selected, true);
        }
        break;
    case GUI_MOUSELEAVE:
        if (cCtrl* hovered = GetItem(static_cast<unsigned>(m_hovered)))
            hovered->OnMessage(GUI_MOUSELEAVE, 0, 0);
        m_hovered = -1;
        break;
    default:
        break;
    }
    return cCtrl::OnMessage(message, p1, p2);
}

void cListCtrl::Refresh()
{
    // Rows go downward while y grows upward: a rectangle at y 100, 64 high, with rows of 16 places
    // them at 148, 132, 116 and 100.
    float y = m_rect.y + m_rect.h - m_itemSize.y;
    for (unsigned i = m_topIndex; i < VisibleEnd(); ++i)
    {
        m_items[i].item->SetRect(m_rect.x, y, m_rect.w, m_itemSize.y, 0);
        y -= m_itemSize.y;
    }
}

void cListCtrl::Move(float dx, float dy, int)
{
    m_rect.x += dx;
    m_rect.y += dy;
    Refresh();
}

void cListCtrl::SetRect(float x, float y, float w, float h, int parts)
{
    if (parts & 8)
        m_itemSize = {w, h};
    else
        m_rect = {x, y, w, h};
    Refresh();
}

bool cListCtrl::HitTest(float x, float y) const
{
    return m_rect.Contains({x, y});
}

void cListCtrl::InsertItem(unsigned index, cCtrl* item, int data)
{
    if (!item)
        return;
    const size_t at = std::min<size_t>(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), Item{item, data});
    Refresh();
}

void cListCtrl::RemoveItem(unsigned index)
{
    if (index >= m_items.size())
        return;
    // After the erase the old index would name another item. The next mouse move finds the hovered
    // item again.
    m_hovered = -1;
    delete m_items[index].item;
    m_items.erase(m_items.begin() + index);
    Refresh();
}

void cListCtrl::Clear()
{
    m_hovered = -1;
    for (Item& item : m_items)
        delete item.item;
    m_items.clear();
    Refresh();
}

void cListCtrl::SetItemData(unsigned index, int data)
{
    if (index < m_items.size())
        m_items[index].data = data;
}

int cListCtrl::GetItemData(unsigned index) const
{
    return index < m_items.size() ? m_items[index].data : 0;
}

unsigned cListCtrl::FindSelected(unsigned start) const
{
    for (unsigned i = start; i < m_items.size(); ++i)
        if (m_items[i].item->TestFlag(CTRL_SELECTED))
            return i;
    return GetCount();
}

bool cListCtrl::IsSelected(unsigned index) const
{
    return index < m_items.size() && m_items[index].item->TestFlag(CTRL_SELECTED);
}

// Nothing is reported unless the item's state is to change, and each report follows the change.
// Without multiselect the previous item is cleared and reported before the new one: moving from
// item 2 to item 5 gives calls for 2, then 5.
void cListCtrl::Select(unsigned index, bool select, bool notify)
{
    if (index >= m_items.size() || m_items[index].item->TestFlag(CTRL_DISABLED))
        return;
    cCtrl* item = m_items[index].item;
    if (m_multiselect)
    {
        if (item->TestFlag(CTRL_SELECTED) == select)
            return;
        item->Select(select);
        if (notify)
            NotifyChosen(index);
        return;
    }
    if (select)
    {
        const unsigned previous = FindSelected(0);
        if (previous == index)
            return;
        // FindSelected returns the count when nothing is selected, so this test skips the
        // clearing.
        if (previous < m_items.size())
        {
            m_items[previous].item->Select(false);
            if (notify)
                NotifyChosen(previous);
            // The window function may have changed the list while it was told.
            if (index >= m_items.size() || m_items[index].item != item)
                return;
        }
        item->Select(true);
        if (notify)
            NotifyChosen(index);
        return;
    }
    if (!item->TestFlag(CTRL_SELECTED))
        return;
    item->Select(false);
    if (notify)
        NotifyChosen(index);
}

int cListCtrl::GetVisibleCount() const
{
    // Written as a negated comparison so that NaN also ends here.
    if (!(m_itemSize.y > 0.0f))
        return 0;
    const float rows = m_rect.h / m_itemSize.y;
    if (!(rows > 0.0f))
        return 0;
    // Drops the fraction, so only rows that fit whole count: 100 high with rows of 16 is 6.25 and
    // gives 6.
    return static_cast<int>(std::min(rows, kMaxVisibleRows));
}

void cListCtrl::SetTopIndex(unsigned index)
{
    if (index >= m_items.size())
        return;
    m_topIndex = index;
    Refresh();
}

// Scrolls as little as needed: an item above the range becomes the first row, one below it the
// last.
void cListCtrl::EnsureVisible(unsigned index)
{
    if (index >= m_items.size())
        return;
    if (index < m_topIndex)
    {
        m_topIndex = index;
        Refresh();
    }
    const unsigned visible = static_cast<unsigned>(GetVisibleCount());
    // With no visible rows there is no top index that would show the item.
    if (visible > 0 && index >= m_topIndex + visible)
    {
        // With top 0 and 6 visible rows, index 7 gives 7 - 6 + 1 = 2, so rows 2 to 7 show.
        m_topIndex = index - visible + 1;
        Refresh();
    }
}

bool cListCtrl::IsIndexVisible(unsigned index) const
{
    return m_topIndex <= index &&
           index < m_topIndex + static_cast<unsigned>(GetVisibleCount());
}

bool cListCtrl::IsItemDisabled(unsigned index) const
{
    // An index out of range counts as disabled.
    return index >= m_items.size() || m_items[index].item->TestFlag(CTRL_DISABLED);
}

void cListCtrl::EnableItem(unsigned index, bool enable)
{
    if (index < m_items.size())
        m_items[index].item->Enable(enable);
}

cCtrl* cListCtrl::GetItem(unsigned index) const
{
    return index < m_items.size() ? m_items[index].item : nullptr;
}

unsigned cListCtrl::VisibleEnd() const
{
    const size_t end = static_cast<size_t>(m_topIndex) + static_cast<size_t>(GetVisibleCount());
    return static_cast<unsigned>(std::min(end, m_items.size()));
}

void cListCtrl::NotifyChosen(unsigned index)
{
    if (GetWindow())
        GetWindow()->Call(GUI_ITEMCHOSEN, static_cast<int>(index), GetId());
}

} // namespace vgk
