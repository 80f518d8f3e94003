#pragma once
// One line of text with colour codes, aligned inside its rectangle. Its hit area is the
// laid-out text, not the rectangle.

#include "engine/gui/Ctrl.h"

namespace vgk
{

class cFont;

class cLabelCtrl : public cCtrl
{
public:
    using cCtrl::cCtrl;

    void Draw() override;
    void Refresh() override;
    void Move(float dx, float dy, int parts) override;
    void SetRect(float x, float y, float w, float h, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetRect() const override { return m_rect; }
    void SetColor(float r, float g, float b, int parts) override;
    void SetText(std::string text, int parts) override;
    // An unknown name leaves no font: the label measures empty and draws nothing.
    void SetFont(std::string name, int parts) override;
    void SetAlign(int align, int parts) override;
    const char* GetClassName() const override { return "cLabelCtrl"; }

    virtual std::string GetDisplayText() const { return m_displayText; }
    virtual rect GetTextRect() const { return m_textRect; }
    virtual cFont* GetFont() const { return m_font; }
    virtual int GetColor() const { return static_cast<int>(m_color); }

    int GetAlign() const { return m_align; }

protected:
    // For controls that change the text colour directly (links, list items).
    void SetTextColor(uint32_t color) { m_color = color; }

private:
    rect m_rect;
    std::string m_displayText;
    cFont* m_font = nullptr;
    uint32_t m_color = 0xFFFFFFFF;
    int m_align = 0x21;
    rect m_textRect;
};

} // namespace vgk
