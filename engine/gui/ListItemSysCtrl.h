#pragma once
// One row of a text list: a label that takes its list's colours and draws the list's
// selection frame behind itself while selected.

#include "engine/gui/LabelCtrl.h"

namespace vgk
{

class cListSysCtrl;

class cListItemSysCtrl : public cLabelCtrl
{
public:
    // Without a window and a name, left and middle aligned.
    cListItemSysCtrl();

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    const char* GetClassName() const override { return "cListItemSysCtrl"; }

    // Size (not position), font, colour and alignment of the template.
    virtual void CopyStyle(const cLabelCtrl* style);
    // Null is ignored.
    virtual void SetOwnerList(cListSysCtrl* list);

    cListSysCtrl* GetOwnerList() const { return m_owner; }

private:
    cListSysCtrl* m_owner = nullptr;
};

} // namespace vgk
