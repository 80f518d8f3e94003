/*
 * Keeps a checked value and a hover flag, and draws the box cell chosen by the two next to a
 * caption. A press flips the value and posts it to the window, and GetBoxCell reads both fields at
 * the next Draw. The box holds the geometry, from which Refresh derives the caption's place.
 * HitTest accepts either part, so the text belongs to the active area too.
 */
#include "engine/gui/CheckBoxSysCtrl.h"

#include "engine/audio/Sound.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/SysCtrlDraw.h"

namespace vgk
{

cCheckBoxSysCtrl::cCheckBoxSysCtrl(cWindow* window, const std::string& name)
    : cCtrl(window, name), m_caption(nullptr, std::string()), m_box(nullptr, std::string())
{
    m_caption.SetAlign(0x11, 0);
    Refresh();
}

// The two offsets are independent: from x 0, y 0.5, w 0.25, h 0.5, hovered and checked together
// give x 0.25, y 0.
rect cCheckBoxSysCtrl::GetBoxCell() const
{
    rect uv = m_box.GetUVRect();
    if (m_hovered)
        uv.x += uv.w;
    uv.y -= static_cast<float>(m_checked) * uv.h;
    return uv;
}

void cCheckBoxSysCtrl::Draw()
{
    cBatch* batch = GetBatch();
    DrawImagePart(batch, m_box, GetBoxCell(), 0xFFFFFFFF);
    DrawLabelPart(batch, m_caption);
}

int cCheckBoxSysCtrl::OnMessage(int message, int p1, int p2)
{
    switch (message)
    {
    case GUI_LBUTTONDOWN:
        // The value changes before the notification, so the message carries the new state.
        SetChecked(!IsChecked());
        Notify(GUI_CHECKCHANGED, m_checked);
        PlaySoundOnce("click");
        break;
    case GUI_MOUSEENTER:
        PlaySoundOnce("mouse_in");
        m_hovered = true;
        break;
    case GUI_MOUSELEAVE:
        m_hovered = false;
        break;
    default:
        break;
    }
    return cCtrl::OnMessage(message, p1, p2);
}

// The box becomes a square of the current height; the caption takes the rest of the width.
void cCheckBoxSysCtrl::Refresh()
{
    // The rectangle is copied before the box is narrowed, since the caption's width comes from the
    // full one. A box at 10, 20 of 100 by 16 gives a caption at x 26, 84 wide, and a box of 16 by
    // 16.
    const rect r = m_box.GetRect();
    m_caption.SetRect(r.x + r.h, r.y, r.w - r.h, r.h, 0);
    m_box.SetRect(r.x, r.y, r.h, r.h, 0);
}

void cCheckBoxSysCtrl::Move(float dx, float dy, int parts)
{
    m_box.Move(dx, dy, parts);
    m_caption.Move(dx, dy, parts);
    Refresh();
}

void cCheckBoxSysCtrl::SetRect(float x, float y, float w, float h, int parts)
{
    m_box.SetRect(x, y, w, h, parts);
    Refresh();
}

void cCheckBoxSysCtrl::SetUVRect(float u, float v, float w, float h, int parts)
{
    m_box.SetUVRect(u, v, w, h, parts);
}

bool cCheckBoxSysCtrl::HitTest(float x, float y) const
{
    return m_box.HitTest(x, y) || m_caption.HitTest(x, y);
}

void cCheckBoxSysCtrl::SetTexture(std::string name, int parts)
{
    m_box.SetTexture(std::move(name), parts);
}

void cCheckBoxSysCtrl::SetColor(float r, float g, float b, int parts)
{
    m_caption.SetColor(r, g, b, parts);
}

void cCheckBoxSysCtrl::SetText(std::string text, int parts)
{
    m_caption.SetText(text, parts);
    cCtrl::SetText(std::move(text), parts);
}

void cCheckBoxSysCtrl::SetFont(std::string name, int parts)
{
    m_caption.SetFont(std::move(name), parts);
    Refresh();
}

void cCheckBoxSysCtrl::SetAlign(int align, int parts)
{
    m_caption.SetAlign(align, parts);
    Refresh();
}

void cCheckBoxSysCtrl::SetChecked(bool checked)
{
    // Kept as exactly 0 or 1, because GetBoxCell multiplies it by the cell height.
    m_checked = checked ? 1 : 0;
}

} // namespace vgk
