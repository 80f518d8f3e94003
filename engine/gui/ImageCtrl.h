/*
 * Declares a control that shows one picture and exposes its texture coordinates and colour, so
 * that an owner such as the image list can draw it into a batch of its own.
 */
#pragma once
// A textured quad.

#include "engine/gui/Ctrl.h"

namespace vgk
{

class cTexture;

class cImageCtrl : public cCtrl
{
public:
    using cCtrl::cCtrl;

    void Draw() override;
    void Move(float dx, float dy, int parts) override;
    void SetRect(float x, float y, float w, float h, int parts) override;
    void SetUVRect(float u, float v, float w, float h, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_rect; }
    // An unknown name leaves no texture: the quad is drawn untextured.
    void SetTexture(std::string name, int parts) override;
    void SetColor(float r, float g, float b, int parts) override;
    const char* GetClassName() const override { return "cImageCtrl"; }

    const rect& GetUVRect() const { return m_uv; }
    cTexture* GetTexture() const { return m_texture; }
    uint32_t GetColor() const { return m_color; }

private:
    // In GUI units with y up, so y is the bottom edge.
    rect m_rect;
    rect m_uv{0.0f, 0.0f, 1.0f, 1.0f};
    // Not owned; null draws the quad without a texture.
    cTexture* m_texture = nullptr;
    uint32_t m_color = 0xFFFFFFFF;
};

} // namespace vgk
