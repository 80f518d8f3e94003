/*
 * Declares a frame control whose state can be read back in full, so that another control can own
 * one and draw it with its own batch, as the edit box does. Screen geometry and texture
 * coordinates are kept as separate rectangle and border pairs.
 */
#pragma once
// A 9-slice frame: corners keep their size, edges and the optional centre stretch.

#include "engine/gui/Ctrl.h"

namespace vgk
{

class cTexture;

class cFrameCtrl : public cCtrl
{
public:
    using cCtrl::cCtrl;

    void Draw() override;
    void Move(float dx, float dy, int parts) override;
    void SetRect(float x, float y, float w, float h, int parts) override;
    void SetUVRect(float u, float v, float w, float h, int parts) override;
    void SetFrame(float x, float y, float w, float h, float bx, float by, int parts) override;
    void SetUVFrame(float u, float v, float w, float h, float bu, float bv, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_rect; }
    void SetTexture(std::string name, int parts) override;
    void SetColor(float r, float g, float b, int parts) override;
    const char* GetClassName() const override { return "cFrameCtrl"; }

    // Whether the centre cell is drawn.
    virtual void DrawInnerRect(bool draw);

    bool DrawsInnerRect() const { return m_drawCentre; }
    const rect& GetUVRect() const { return m_uv; }
    const vec2& GetBorder() const { return m_border; }
    const vec2& GetUVBorder() const { return m_uvBorder; }
    cTexture* GetTexture() const { return m_texture; }
    uint32_t GetColor() const { return m_color; }

private:
    // Not owned: the frame only points at what the texture lookup returned.
    cTexture* m_texture = nullptr;
    bool m_drawCentre = true;
    rect m_rect;
    // Starts as the whole texture, in coordinates from 0 to 1.
    rect m_uv{0.0f, 0.0f, 1.0f, 1.0f};
    vec2 m_border;
    // The border's size inside the texture, independent of m_border, its size on screen.
    vec2 m_uvBorder;
    uint32_t m_color = 0xFFFFFFFF;
};

} // namespace vgk
