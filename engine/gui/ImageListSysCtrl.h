#pragma once
// A grid of image items, filled row by row from the top left in cells of the item size.

#include "engine/gui/ListCtrl.h"

namespace vgk
{

class cImageListSysCtrl : public cListCtrl
{
public:
    using cListCtrl::cListCtrl;

    void Draw() override;
    // Lays out the visible cells and updates the hovered item from the resting pointer.
    void Refresh() override;
    const char* GetClassName() const override { return "cImageListSysCtrl"; }

    // Rows x columns, both counted with the cell height (cells count as square).
    int GetVisibleCount() const override;

    virtual void InsertImage(unsigned index, const std::string& textureName, const rect& uv,
                             int data);

private:
    bool PointerInGUI(float& x, float& y) const;
};

} // namespace vgk
