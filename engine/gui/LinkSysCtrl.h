#pragma once
// A label that reacts: it takes its hover colour under the pointer and clicks on a release
// that follows a press on it.

#include "engine/gui/LabelCtrl.h"

namespace vgk
{

class cLinkSysCtrl : public cLabelCtrl
{
public:
    using cLabelCtrl::cLabelCtrl;

    int OnMessage(int message, int p1, int p2) override;
    // Parts nonzero: the hover colour, used at the next enter; 0: the normal colour, at once.
    void SetColor(float r, float g, float b, int parts) override;
    const char* GetClassName() const override { return "cLinkSysCtrl"; }

    uint32_t GetNormalColor() const { return m_normalColor; }
    uint32_t GetHoverColor() const { return m_hoverColor; }

private:
    uint32_t m_normalColor = 0xFFFFFFFF;
    uint32_t m_hoverColor = 0xFFFFFFFF;
    // A release counts as a click only after a press on the link: the link keeps the focus
    // after a click and would otherwise click again at any later release.
    bool m_pressed = false;
};

} // namespace vgk
