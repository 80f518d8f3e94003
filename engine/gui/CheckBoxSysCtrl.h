#pragma once
// A check box: a square box image on the left and a caption to its right. The box's texture
// rectangle is the unchecked cell; the hovered look is the cell to the right, the checked
// look the cell below. It toggles on the press.

#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"

namespace vgk
{

class cCheckBoxSysCtrl : public cCtrl
{
public:
    cCheckBoxSysCtrl(cWindow* window, const std::string& name);

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    void Refresh() override;
    void Move(float dx, float dy, int parts) override;
    void SetRect(float x, float y, float w, float h, int parts) override;
    void SetUVRect(float u, float v, float w, float h, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_box.GetRect(); }
    void SetTexture(std::string name, int parts) override;
    void SetColor(float r, float g, float b, int parts) override;
    void SetText(std::string text, int parts) override;
    void SetFont(std::string name, int parts) override;
    void SetAlign(int align, int parts) override;
    const char* GetClassName() const override { return "cCheckBoxSysCtrl"; }

    // Posts nothing.
    virtual void SetChecked(bool checked);
    virtual bool IsChecked() const { return m_checked != 0; }

    bool IsHovered() const { return m_hovered; }
    // The box's texture rectangle for the current state.
    rect GetBoxCell() const;
    const cLabelCtrl& GetCaption() const { return m_caption; }

private:
    cLabelCtrl m_caption;
    cImageCtrl m_box;
    int m_checked = 0;
    bool m_hovered = false;
};

} // namespace vgk
