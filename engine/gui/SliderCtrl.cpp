/*
 * Converts pointer positions on the track into a value and the value into a thumb position. A drag
 * needs both focus and a held button; DragTo then maps the pointer, SetValue limits the result and
 * Refresh places the thumb.
 */
#include "engine/gui/SliderCtrl.h"

#include "engine/gui/GuiMessage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vgk
{

namespace
{
// A value far outside the int range still notifies with a defined number.
int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    constexpr float kLow = static_cast<float>(std::numeric_limits<int>::min());
    // The int maximum itself would round up to 2^31 as a float, which no longer fits an int.
    constexpr float kHigh = 2147483520.0f; // the largest float below 2^31
    return static_cast<int>(std::min(std::max(value, kLow), kHigh));
}
} // namespace

int cSliderCtrl::OnMessage(int message, int p1, int p2)
{
    switch (message)
    {
    case GUI_SETFOCUS:
        m_focused = true;
        break;
    case GUI_KILLFOCUS:
        m_focused = false;
        break;
    case GUI_LBUTTONDOWN:
        m_dragging = true;
        // A press moves the value at once, provided the focus message came before it.
        DragTo(p2);
        break;
    case GUI_LBUTTONUP:
        m_dragging = false;
        break;
    case GUI_MOUSEMOVE:
        DragTo(p2);
        break;
    default:
        break;
    }
    return cCtrl::OnMessage(message, p1, p2);
}

void cSliderCtrl::DragTo(int p2)
{
    if (!m_focused || !m_dragging)
        return;
    const rect track = GetTrackRect();
    // A track of zero length has no position to map: the value stays.
    const float length = m_vertical ? track.h : track.w;
    if (length != 0.0f)
    {
        const float f = m_vertical ? (static_cast<float>(GuiPosY(p2)) - track.y) / length
                                   : (static_cast<float>(GuiPosX(p2)) - track.x) / length;
        // On a track at x 100, 200 wide, the pointer at 150 gives f = 0.25, which in a range of 0
        // to 10 is 2.5. Beyond the track's ends f leaves 0..1 and SetValue limits the result.
        SetValue(f * (m_max - m_min) + m_min);
    }
    Notify(GUI_SLIDERCHANGED, TruncateToInt(m_value));
}

void cSliderCtrl::Refresh()
{
    const rect t = GetTrackRect();
    const rect h = GetThumbRect();
    const float f = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    if (!m_vertical)
    {
        // Centres the thumb on the value, then keeps it inside the track: on a track at x 100, 200
        // wide, with a thumb of 20, f = 0.25 gives 140, while 0 gives 90 and is moved to 100.
        x = t.w * f - h.w * 0.5f + t.x;
        if (x < t.x)
            x = t.x;
        if (x > t.x + t.w - h.w)
            x = t.x + t.w - h.w;
        y = (t.h - h.h) * 0.5f + t.y;
    }
    else
    {
        y = t.h * f - h.h * 0.5f + t.y;
        if (y < t.y)
            y = t.y;
        if (y > t.y + t.h - h.h)
            y = t.y + t.h - h.h;
        x = (t.w - h.w) * 0.5f + t.x;
    }
    // NaN never equals the thumb's position and would place it again without end.
    if ((x == h.x && y == h.y) || std::isnan(x) || std::isnan(y))
        return;
    SetRect(x, y, h.w, h.h, 0);
}

bool cSliderCtrl::HitTest(float x, float y) const
{
    return GetTrackRect().Contains({x, y}) || GetThumbRect().Contains({x, y});
}

void cSliderCtrl::SetValue(float value)
{
    // NaN would pass both comparisons below unchanged.
    if (std::isnan(value))
        value = m_min;
    if (value < m_min)
        value = m_min;
    if (value > m_max)
        value = m_max;
    m_value = value;
    Refresh();
}

void cSliderCtrl::SetMinMax(float minimum, float maximum)
{
    m_min = minimum;
    // A maximum below the minimum is raised to it: 5 and 3 become 5 and 5, and the value follows.
    m_max = minimum > maximum ? minimum : maximum;
    SetValue(m_value);
}

void cSliderCtrl::SetVertical(bool vertical)
{
    m_vertical = vertical;
}

} // namespace vgk
