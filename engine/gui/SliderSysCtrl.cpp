/*
 * Draws a slider from a track and a thumb and switches their texture cells while the pointer is
 * over it. The two parts hold their own rectangles, which the overridden getters supply to the
 * value logic in cSliderCtrl. Setters that change a part's place or size end in Refresh, so the
 * thumb returns to where the value puts it; the texture setters leave the layout alone.
 */
#include "engine/gui/SliderSysCtrl.h"

#include "engine/audio/Sound.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/SysCtrlDraw.h"

namespace vgk
{

rect cSliderSysCtrl::GetTrackCell() const
{
    // The hover cell adjoins the normal one: one width further in x for a vertical track, one
    // height back in y for a horizontal one. With y 0.5 and h 0.25, the hovered cell starts at
    // 0.25.
    rect uv = m_track.GetUVRect();
    if (m_hovered)
    {
        if (IsVertical())
            uv.x += uv.w;
        else
            uv.y -= uv.h;
    }
    return uv;
}

rect cSliderSysCtrl::GetThumbCell() const
{
    rect uv = m_thumb.GetUVRect();
    if (m_hovered)
        uv.x += uv.w;
    return uv;
}

void cSliderSysCtrl::Draw()
{
    cBatch* batch = GetBatch();
    DrawFramePart(batch, m_track, GetTrackCell(), m_track.DrawsInnerRect(), m_track.GetColor());
    DrawImagePart(batch, m_thumb, GetThumbCell(), 0xFFFFFFFF);
}

int cSliderSysCtrl::OnMessage(int message, int p1, int p2)
{
    if (message == GUI_MOUSEENTER)
    {
        PlaySoundOnce("mouse_in");
        m_hovered = true;
    }
    else if (message == GUI_MOUSELEAVE)
        m_hovered = false;
    return cSliderCtrl::OnMessage(message, p1, p2);
}

void cSliderSysCtrl::Move(float dx, float dy, int parts)
{
    m_thumb.Move(dx, dy, parts);
    m_track.Move(dx, dy, parts);
    Refresh();
}

void cSliderSysCtrl::SetRect(float x, float y, float w, float h, int parts)
{
    m_thumb.SetRect(x, y, w, h, parts);
    Refresh();
}

void cSliderSysCtrl::SetUVRect(float u, float v, float w, float h, int parts)
{
    m_thumb.SetUVRect(u, v, w, h, parts);
}

void cSliderSysCtrl::SetFrame(float x, float y, float w, float h, float bx, float by, int parts)
{
    m_track.SetFrame(x, y, w, h, bx, by, parts);
    Refresh();
}

void cSliderSysCtrl::SetUVFrame(float u, float v, float w, float h, float bu, float bv,
                                int parts)
{
    m_track.SetUVFrame(u, v, w, h, bu, bv, parts);
}

void cSliderSysCtrl::SetTexture(std::string name, int parts)
{
    // Zero becomes 2 | 4 = 6, which passes both tests below; a value with neither bit set changes
    // nothing.
    if (parts == 0)
        parts = SLIDER_THUMB | SLIDER_TRACK;
    if (parts & SLIDER_TRACK)
        m_track.SetTexture(name, 0);
    if (parts & SLIDER_THUMB)
        m_thumb.SetTexture(name, 0);
}

} // namespace vgk
