#pragma once
// A text list: rows of cListItemSysCtrl styled after one template item, the selected rows
// drawn over a 9-slice selection frame, the row under the pointer in the hover colour.

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ListCtrl.h"
#include "engine/gui/ListItemSysCtrl.h"

namespace vgk
{

class cListSysCtrl : public cListCtrl
{
public:
    cListSysCtrl(cWindow* window, const std::string& name);

    // The selection frame's rectangle and border; the item size becomes its size.
    void SetFrame(float x, float y, float w, float h, float bx, float by, int parts) override;
    void SetUVFrame(float u, float v, float w, float h, float bu, float bv, int parts) override;
    void SetTexture(std::string name, int parts) override;
    // Parts bit 1: the text colour (also the template's), reaching existing items only with
    // their next style change or pointer leave; otherwise the hover colour.
    void SetColor(float r, float g, float b, int parts) override;
    void SetFont(std::string name, int parts) override;
    void SetAlign(int align, int parts) override;
    const char* GetClassName() const override { return "cListSysCtrl"; }

    using cListCtrl::InsertItem;
    virtual void ApplyItemStyle();
    virtual void InsertItem(unsigned index, const std::string& text, int data);
    virtual void SetItemText(unsigned index, const std::string& text);
    // Empty out of range.
    virtual std::string GetItemText(unsigned index) const;

    uint32_t GetTextColor() const { return m_textColor; }
    uint32_t GetHoverColor() const { return m_hoverColor; }
    cFrameCtrl& GetSelectionFrame() { return m_selection; }
    const cListItemSysCtrl& GetTemplate() const { return m_template; }
    // Items have no window; they draw into the list's batch.
    cBatch* GetItemBatch() const { return GetBatch(); }

private:
    cListItemSysCtrl* TextItem(unsigned index) const;

    cFrameCtrl m_selection{nullptr, std::string()};
    cListItemSysCtrl m_template;
    uint32_t m_textColor = 0xFFFFFFFF;
    uint32_t m_hoverColor = 0xFFFFFFFF;
};

} // namespace vgk
