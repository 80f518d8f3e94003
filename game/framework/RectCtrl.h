#pragma once
// The rectangle of the game's drawn controls, moved, placed and hit-tested as an image
// control's is.

#include "engine/gui/Ctrl.h"

class cRectCtrl : public vgk::cCtrl
{
public:
    using vgk::cCtrl::cCtrl;

    void Move(float dx, float dy, int parts) override;
    void SetRect(float x, float y, float w, float h, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_rect; }

protected:
    vec2 Centre() const { return vec2{m_rect.x + m_rect.w * 0.5f, m_rect.y + m_rect.h * 0.5f}; }

    rect m_rect;
};

// Milliseconds of GUI_UPDATE as seconds.
inline float UpdateSeconds(int milliseconds)
{
    return static_cast<float>(milliseconds) / 1000.0f;
}
