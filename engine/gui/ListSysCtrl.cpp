/*
 * Builds text rows from a template item and keeps the colours and selection frame that the rows
 * read back when they draw or react to the pointer. Font and alignment changes go to the template
 * first and are then copied to the existing rows.
 */
#include "engine/gui/ListSysCtrl.h"

namespace vgk
{

cListSysCtrl::cListSysCtrl(cWindow* window, const std::string& name) : cListCtrl(window, name)
{
    // Done in the body because SetOwnerList reads m_textColor at once, and that member is
    // initialised after m_template.
    m_template.SetOwnerList(this);
}

void cListSysCtrl::SetFrame(float x, float y, float w, float h, float bx, float by, int parts)
{
    m_selection.SetFrame(x, y, w, h, bx, by, parts);
    cListCtrl::SetRect(x, y, w, h, 8);
}

void cListSysCtrl::SetUVFrame(float u, float v, float w, float h, float bu, float bv, int parts)
{
    m_selection.SetUVFrame(u, v, w, h, bu, bv, parts);
}

void cListSysCtrl::SetTexture(std::string name, int parts)
{
    m_selection.SetTexture(std::move(name), parts);
}

void cListSysCtrl::SetColor(float r, float g, float b, int parts)
{
    if (parts & 1)
    {
        // Held twice: rows take m_textColor when the pointer leaves, while CopyStyle takes the
        // template's colour.
        m_textColor = ColorFromFloats(r, g, b);
        m_template.SetColor(r, g, b, 0);
    }
    else
        m_hoverColor = ColorFromFloats(r, g, b);
}

void cListSysCtrl::SetFont(std::string name, int parts)
{
    m_template.SetFont(std::move(name), parts);
    ApplyItemStyle();
}

void cListSysCtrl::SetAlign(int align, int parts)
{
    m_template.SetAlign(align, parts);
    ApplyItemStyle();
}

void cListSysCtrl::ApplyItemStyle()
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (cListItemSysCtrl* item = TextItem(i))
            item->CopyStyle(&m_template);
}

void cListSysCtrl::InsertItem(unsigned index, const std::string& text, int data)
{
    auto* item = new cListItemSysCtrl();
    item->SetOwnerList(this);
    // Styled before insertion: the base call ends in Refresh, which replaces the copied size with
    // the row's rectangle if the row is visible.
    item->CopyStyle(&m_template);
    item->SetText(text, 0);
    cListCtrl::InsertItem(index, item, data);
}

void cListSysCtrl::SetItemText(unsigned index, const std::string& text)
{
    if (cCtrl* item = GetItem(index))
        item->SetText(text, 0);
}

std::string cListSysCtrl::GetItemText(unsigned index) const
{
    const cListItemSysCtrl* item = TextItem(index);
    return item ? item->GetDisplayText() : std::string();
}

cListItemSysCtrl* cListSysCtrl::TextItem(unsigned index) const
{
    // Null also for a control of another class, added through the base InsertItem.
    return dynamic_cast<cListItemSysCtrl*>(GetItem(index));
}

} // namespace vgk
