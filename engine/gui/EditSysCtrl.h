#pragma once
// An edit box: a 9-slice frame with the text in a label inset by the frame's border, and a
// blinking caret after the text while it has the focus. It takes only characters its font
// can show; the others travel on to lower windows and the screen.

#include "engine/gui/EditCtrl.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/LabelCtrl.h"

namespace vgk
{

class cEditSysCtrl : public cEditCtrl
{
public:
    cEditSysCtrl(cWindow* window, const std::string& name);

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    void Refresh() override;
    void Move(float dx, float dy, int parts) override;
    void SetRect(float x, float y, float w, float h, int parts) override;
    void SetUVRect(float u, float v, float w, float h, int parts) override;
    void SetFrame(float x, float y, float w, float h, float bx, float by, int parts) override;
    void SetUVFrame(float u, float v, float w, float h, float bu, float bv, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_frame.GetRect(); }
    void SetTexture(std::string name, int parts) override;
    void SetColor(float r, float g, float b, int parts) override;
    // The label only: the edit box keeps no stored text, so translation never touches it.
    void SetText(std::string text, int parts) override;
    void SetFont(std::string name, int parts) override;
    void SetAlign(int align, int parts) override;
    const char* GetClassName() const override { return "cEditSysCtrl"; }

    std::string GetEditText() const override { return m_label.GetDisplayText(); }

    const cLabelCtrl& GetLabel() const { return m_label; }

private:
    bool ShowsCaret() const;

    cLabelCtrl m_label;
    cFrameCtrl m_frame;
};

} // namespace vgk
