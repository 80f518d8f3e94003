#pragma once
// A progress bar: the part of its texture that matches the value, growing from the left (or
// from the bottom), or a sector growing clockwise from the top when radial.

#include "engine/gui/ImageCtrl.h"

namespace vgk
{

class cProgressBarSysCtrl : public cCtrl
{
public:
    cProgressBarSysCtrl(cWindow* window, const std::string& name);

    void Draw() override;
    void Refresh() override;
    void Move(float dx, float dy, int parts) override;
    void SetRect(float x, float y, float w, float h, int parts) override;
    // Used at the next refresh.
    void SetUVRect(float u, float v, float w, float h, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_rect; }
    void SetTexture(std::string name, int parts) override;
    const char* GetClassName() const override { return "cProgressBarSysCtrl"; }

    // Clamped to 0..1.
    virtual void SetValue(float value);
    virtual float GetValue() const { return m_value; }
    // Both take effect at the next refresh or draw.
    virtual void SetRadial(bool radial) { m_radial = radial; }
    virtual void SetVertical(bool vertical) { m_vertical = vertical; }

    const cImageCtrl& GetBar() const { return m_bar; }

private:
    cImageCtrl m_bar;
    float m_value = 0.0f;
    rect m_rect;
    rect m_uv{0.0f, 0.0f, 0.0f, 0.0f};
    bool m_radial = false;
    bool m_vertical = false;
};

} // namespace vgk
