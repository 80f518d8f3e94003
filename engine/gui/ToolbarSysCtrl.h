#pragma once
// An image list whose press chooses the item under the pointer at once (the window function
// gets GUI_ITEMCHOSEN), without selecting it.

#include "engine/gui/ImageListSysCtrl.h"

namespace vgk
{

class cToolbarSysCtrl : public cImageListSysCtrl
{
public:
    using cImageListSysCtrl::cImageListSysCtrl;

    int OnMessage(int message, int p1, int p2) override;
    const char* GetClassName() const override { return "cToolbarSysCtrl"; }
};

} // namespace vgk
