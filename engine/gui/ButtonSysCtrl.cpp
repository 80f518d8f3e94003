/*
 * Turns mouse messages into a button state and draws the face cell that matches it, with the
 * caption on top. OnMessage sets m_state and GetFaceCell reads it at the next Draw. The face holds
 * the geometry: SetRect, SetFrame and Move change it and then call Refresh, which copies its
 * rectangle to the caption. Texture calls go to the face, while colour, font and alignment go to
 * the caption.
 */
#include "engine/gui/ButtonSysCtrl.h"

#include "engine/audio/Sound.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/SysCtrlDraw.h"

namespace vgk
{

// Both parts get a null window, so they take no id and the window sees a single control.
cButtonSysCtrl::cButtonSysCtrl(cWindow* window, const std::string& name)
    : cCtrl(window, name), m_caption(nullptr, std::string()), m_face(nullptr, std::string())
{
    m_caption.SetAlign(0x12, 0);
}

rect cButtonSysCtrl::GetFaceCell() const
{
    rect uv = m_face.GetUVRect();
    if (m_singleFrame)
        return uv;
    // Disabled wins over the mouse state. Rows go down by subtraction: with y 0.75 and h 0.25,
    // pressed (row 1) gives y 0.5 and disabled (row 3) gives 0.
    const int row = TestFlag(CTRL_DISABLED) ? 3 : m_state;
    uv.y -= static_cast<float>(row) * uv.h;
    return uv;
}

void cButtonSysCtrl::Draw()
{
    cBatch* batch = GetBatch();
    DrawFramePart(batch, m_face, GetFaceCell(), true, 0xFFFFFFFF);
    DrawLabelPart(batch, m_caption);
}

int cButtonSysCtrl::OnMessage(int message, int p1, int p2)
{
    switch (message)
    {
    case GUI_LBUTTONDOWN:
        PlaySoundOnce("click");
        m_state = BUTTON_PRESSED;
        break;
    case GUI_LBUTTONUP:
        // An enter or leave since the press has already replaced BUTTON_PRESSED, so such a release
        // posts no click.
        if (m_state == BUTTON_PRESSED)
        {
            Notify(GUI_CLICK, 0);
            m_state = BUTTON_NORMAL;
        }
        break;
    case GUI_MOUSEENTER:
        PlaySoundOnce("mouse_in");
        m_state = BUTTON_HOVERED;
        break;
    case GUI_MOUSELEAVE:
        m_state = BUTTON_NORMAL;
        break;
    default:
        break;
    }
    // The base must still see enter and leave, because it passes them on to the window.
    return cCtrl::OnMessage(message, p1, p2);
}

void cButtonSysCtrl::Refresh()
{
    const rect r = m_face.GetRect();
    m_caption.SetRect(r.x, r.y, r.w, r.h, 0);
}

void cButtonSysCtrl::Move(float dx, float dy, int parts)
{
    m_caption.Move(dx, dy, parts);
    m_face.Move(dx, dy, parts);
    Refresh();
}

void cButtonSysCtrl::SetRect(float x, float y, float w, float h, int parts)
{
    m_face.SetRect(x, y, w, h, parts);
    Refresh();
}

void cButtonSysCtrl::SetUVRect(float u, float v, float w, float h, int parts)
{
    m_face.SetUVRect(u, v, w, h, parts);
}

void cButtonSysCtrl::SetFrame(float x, float y, float w, float h, float bx, float by, int parts)
{
    m_face.SetFrame(x, y, w, h, bx, by, parts);
    Refresh();
}

void cButtonSysCtrl::SetUVFrame(float u, float v, float w, float h, float bu, float bv,
                                int parts)
{
    m_face.SetUVFrame(u, v, w, h, bu, bv, parts);
}

bool cButtonSysCtrl::HitTest(float x, float y) const
{
    return m_face.HitTest(x, y);
}

void cButtonSysCtrl::SetTexture(std::string name, int parts)
{
    m_face.SetTexture(std::move(name), parts);
}

void cButtonSysCtrl::SetColor(float r, float g, float b, int parts)
{
    m_caption.SetColor(r, g, b, parts);
}

void cButtonSysCtrl::SetText(std::string text, int parts)
{
    // The caption gets its text first, because the move below gives the string away.
    m_caption.SetText(text, parts);
    cCtrl::SetText(std::move(text), parts);
}

void cButtonSysCtrl::SetFont(std::string name, int parts)
{
    m_caption.SetFont(std::move(name), parts);
    Refresh();
}

void cButtonSysCtrl::SetAlign(int align, int parts)
{
    m_caption.SetAlign(align, parts);
    Refresh();
}

void cButtonSysCtrl::SetSingleFrame(bool single)
{
    m_singleFrame = single;
}

} // namespace vgk
