#pragma once
// A push button: a 9-slice face with a centred caption. The face's texture rectangle is the
// normal cell; the pressed, hovered and disabled looks are the cells below it. A click is a
// press and a release without the pointer leaving in between.

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/LabelCtrl.h"

namespace vgk
{

enum eButtonState
{
    BUTTON_NORMAL = 0,
    BUTTON_PRESSED = 1,
    BUTTON_HOVERED = 2,
};

class cButtonSysCtrl : public cCtrl
{
public:
    cButtonSysCtrl(cWindow* window, const std::string& name);

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    void Refresh() override;
    void Move(float dx, float dy, int parts) override;
    void SetRect(float x, float y, float w, float h, int parts) override;
    void SetUVRect(float u, float v, float w, float h, int parts) override;
    void SetFrame(float x, float y, float w, float h, float bx, float by, int parts) override;
    void SetUVFrame(float u, float v, float w, float h, float bu, float bv, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_face.GetRect(); }
    void SetTexture(std::string name, int parts) override;
    void SetColor(float r, float g, float b, int parts) override;
    void SetText(std::string text, int parts) override;
    void SetFont(std::string name, int parts) override;
    void SetAlign(int align, int parts) override;
    const char* GetClassName() const override { return "cButtonSysCtrl"; }

    // One texture cell for every state.
    virtual void SetSingleFrame(bool single);

    int GetState() const { return m_state; }
    // The face's texture rectangle for the current state and flags.
    rect GetFaceCell() const;
    const cLabelCtrl& GetCaption() const { return m_caption; }
    const cFrameCtrl& GetFace() const { return m_face; }

private:
    cLabelCtrl m_caption;
    cFrameCtrl m_face;
    int m_state = BUTTON_NORMAL;
    bool m_singleFrame = false;
};

} // namespace vgk
