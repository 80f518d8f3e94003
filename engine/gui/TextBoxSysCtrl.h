#pragma once
// Word-wrapped text over several lines, the first line on top; a line of kind 1 is drawn with
// a bar across it (struck through).

#include "engine/gui/LabelCtrl.h"

#include <vector>

namespace vgk
{

class cTextBoxSysCtrl : public cLabelCtrl
{
public:
    using cLabelCtrl::cLabelCtrl;

    void Draw() override;
    // Wraps the text again; nothing happens without a font.
    void Refresh() override;
    // Moves the layout as it is, without wrapping again.
    void Move(float dx, float dy, int parts) override;
    bool HitTest(float x, float y) const override;
    rect GetTextRect() const override { return m_textRect; }
    const char* GetClassName() const override { return "cTextBoxSysCtrl"; }

    // The line's text measured in the font at the line's position; {0, 0, 0, 0} out of range.
    virtual rect GetLineRect(unsigned line) const;
    // Kinds stay with their line numbers across wraps; out of range is ignored.
    virtual void SetLineKind(unsigned line, int kind);

    const std::vector<std::string>& GetLines() const { return m_lines; }
    const std::vector<rect>& GetLineRects() const { return m_lineRects; }
    const std::vector<int>& GetLineKinds() const { return m_kinds; }

private:
    std::vector<std::string> m_lines;
    std::vector<rect> m_lineRects;
    std::vector<int> m_kinds;
    rect m_textRect;
    bool m_moving = false;
};

} // namespace vgk
