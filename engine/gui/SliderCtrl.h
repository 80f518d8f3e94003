#pragma once
// The value logic of a slider: a thumb placed along a track by value, dragged by the pointer.
// This class draws nothing; the drawn slider supplies the track and thumb rectangles.

#include "engine/gui/Ctrl.h"

namespace vgk
{

class cSliderCtrl : public cCtrl
{
public:
    using cCtrl::cCtrl;

    int OnMessage(int message, int p1, int p2) override;
    // Places the thumb for the current value.
    void Refresh() override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return GetTrackRect(); }
    const char* GetClassName() const override { return "cSliderCtrl"; }

    virtual rect GetTrackRect() const { return rect{}; }
    virtual rect GetThumbRect() const { return rect{}; }
    // Clamped to [minimum, maximum].
    virtual void SetValue(float value);
    virtual float GetValue() const { return m_value; }
    // A maximum below the minimum becomes the minimum.
    virtual void SetMinMax(float minimum, float maximum);
    virtual float GetMin() const { return m_min; }
    virtual float GetMax() const { return m_max; }
    virtual void SetVertical(bool vertical);
    virtual bool IsVertical() const { return m_vertical; }

private:
    void DragTo(int p2);

    float m_min = 0.0f;
    float m_max = 100.0f;
    float m_value = 50.0f;
    bool m_vertical = false;
    bool m_focused = false;
    bool m_dragging = false;
};

} // namespace vgk
