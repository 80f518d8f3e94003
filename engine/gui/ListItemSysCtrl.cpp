/*
 * Draws one row with what its owner list supplies: the batch, the selection frame and the two text
 * colours come through m_owner, so a row without an owner draws nothing. CopyStyle brings the row
 * in line with a template label, and pointer enter and leave swap its colour.
 */
#include "engine/gui/ListItemSysCtrl.h"

#include "engine/gui/GuiMessage.h"
#include "engine/gui/ListSysCtrl.h"
#include "engine/gui/SysCtrlDraw.h"
#include "engine/render/FontRegistry.h"

namespace vgk
{

namespace
{
// The registry name of a font; the label takes its font by name.
std::string FontName(const cFont* font)
{
    // Searches by font pointer; a font that is not registered gives an empty name.
    for (const auto& entry : g_fontRegistry)
        if (entry.second.get() == font)
            return entry.first;
    return std::string();
}
} // namespace

cListItemSysCtrl::cListItemSysCtrl() : cLabelCtrl(nullptr, std::string())
{
    SetAlign(0x11, 0);
    Refresh();
}

void cListItemSysCtrl::Draw()
{
    if (!m_owner)
        return;
    cBatch* batch = m_owner->GetItemBatch();
    if (TestFlag(CTRL_SELECTED))
    {
        cFrameCtrl& frame = m_owner->GetSelectionFrame();
        const rect r = GetRect();
        // The list's rows share one frame, so it is moved onto this row right before drawing, and
        // drawn first to lie behind the text.
        frame.SetRect(r.x, r.y, r.w, r.h, 0);
        DrawFramePart(batch, frame, frame.GetUVRect(), frame.DrawsInnerRect(), frame.GetColor());
    }
    DrawLabelPart(batch, *this);
}

int cListItemSysCtrl::OnMessage(int message, int p1, int p2)
{
    if (m_owner && message == GUI_MOUSEENTER)
        SetTextColor(m_owner->GetHoverColor());
    else if (m_owner && message == GUI_MOUSELEAVE)
        SetTextColor(m_owner->GetTextColor());
    return cLabelCtrl::OnMessage(message, p1, p2);
}

void cListItemSysCtrl::CopyStyle(const cLabelCtrl* style)
{
    if (!style)
        return;
    const rect own = GetRect();
    const rect from = style->GetRect();
    SetRect(own.x, own.y, from.w, from.h, 0);
    // Saves the registry search when the font is already the same.
    if (style->GetFont() != GetFont())
        SetFont(FontName(style->GetFont()), 0);
    SetTextColor(static_cast<uint32_t>(style->GetColor()));
    SetAlign(style->GetAlign(), 0);
}

void cListItemSysCtrl::SetOwnerList(cListSysCtrl* list)
{
    if (!list)
        return;
    m_owner = list;
    SetTextColor(list->GetTextColor());
}

} // namespace vgk
