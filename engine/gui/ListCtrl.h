#pragma once
// A scrolling list of item controls stacked from the top. Items are controls without a
// window; the list owns and deletes them. Selection notifies the window function directly.

#include "engine/gui/Ctrl.h"

#include <vector>

namespace vgk
{

class cListCtrl : public cCtrl
{
public:
    cListCtrl(cWindow* window, const std::string& name);
    ~cListCtrl() override;

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    // Places the visible items from the top down.
    void Refresh() override;
    void Move(float dx, float dy, int parts) override;
    // Parts with bit 8 set the item size (w, h) instead of the rectangle.
    void SetRect(float x, float y, float w, float h, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_rect; }
    const char* GetClassName() const override { return "cListCtrl"; }

    // Before index, or appended when index is not below the count. The list takes the item.
    virtual void InsertItem(unsigned index, cCtrl* item, int data);
    virtual void RemoveItem(unsigned index);
    virtual void Clear();
    virtual unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    virtual void SetItemData(unsigned index, int data);
    virtual int GetItemData(unsigned index) const;
    // The first selected index from start on, else the count.
    virtual unsigned FindSelected(unsigned start) const;
    virtual bool IsSelected(unsigned index) const;
    using cCtrl::Select;  // the item-less form still selects the list itself
    virtual void Select(unsigned index, bool select, bool notify);
    virtual void SetMultiselect(bool multiselect) { m_multiselect = multiselect; }
    virtual bool IsMultiselect() const { return m_multiselect; }
    // Rectangle height / item height; 0 for an item height of zero or below.
    virtual int GetVisibleCount() const;
    virtual void SetTopIndex(unsigned index);
    virtual unsigned GetTopIndex() const { return m_topIndex; }
    virtual void EnsureVisible(unsigned index);
    virtual bool IsIndexVisible(unsigned index) const;
    virtual bool IsItemEnabled(unsigned index) const { return !IsItemDisabled(index); }
    virtual bool IsItemDisabled(unsigned index) const;
    virtual void EnableItem(unsigned index, bool enable);

    cCtrl* GetItem(unsigned index) const;
    const vec2& GetItemSize() const { return m_itemSize; }
    int GetHoveredIndex() const { return m_hovered; }

protected:
    // The end of the visible range: top index + visible count, at most the count.
    unsigned VisibleEnd() const;
    void SetHoveredIndex(int index) { m_hovered = index; }
    void NotifyChosen(unsigned index);

private:
    struct Item
    {
        cCtrl* item;
        int data;
    };

    rect m_rect;
    vec2 m_itemSize{16.0f, 16.0f};
    std::vector<Item> m_items;
    int m_hovered = -1;
    bool m_multiselect = false;
    unsigned m_topIndex = 0;
};

} // namespace vgk
