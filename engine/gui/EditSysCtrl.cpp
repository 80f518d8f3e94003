/*
 * Builds a visible edit box out of a frame and a label that it owns and draws itself. The frame
 * holds the outer rectangle and border, and Refresh derives the label's rectangle from them, so a
 * change of layout has to end in Refresh. The label holds the text and its look; the typing logic
 * of the base class reads and writes it through GetEditText and SetText.
 */
#include "engine/gui/EditSysCtrl.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/SysCtrlDraw.h"
#include "engine/gui/Window.h"
#include "engine/render/Font.h"

namespace vgk
{

namespace
{
constexpr uint32_t kSelectionColor = 0x803C78D8u;
} // namespace

cEditSysCtrl::cEditSysCtrl(cWindow* window, const std::string& name)
    : cEditCtrl(window, name), m_label(nullptr, std::string()), m_frame(nullptr, std::string())
{
    m_label.SetAlign(0x11, 0);
    Refresh();
}

// The focus test compares pointers, so of the controls in a window only the focused one blinks.
// Without a GUI or a window there is no caret.
bool cEditSysCtrl::ShowsCaret() const
{
    return GetGUI() && GetGUI()->IsCaretBlinkOn() && GetWindow() &&
           GetWindow()->GetFocus() == this;
}

void cEditSysCtrl::Draw()
{
    cBatch* batch = GetBatch();
    DrawFramePart(batch, m_frame, m_frame.GetUVRect(), m_frame.DrawsInnerRect(),
                  m_frame.GetColor());
    const bool focused = GetWindow() && GetWindow()->GetFocus() == this;
    // Pushed after the frame and before the label, so that the text lies on top of the highlight.
    if (batch && focused && IsAllSelected())
        batch->PushQuad(nullptr, rect{0.0f, 0.0f, 1.0f, 1.0f}, m_label.GetTextRect(), kSelectionColor);
    DrawLabelPart(batch, m_label);
    const cFont* font = m_label.GetFont();
    // The selection stands where the caret would.
    if (!batch || !font || IsAllSelected() || !ShowsCaret())
        return;
    // The caret is the font's underscore glyph, set at the right end of the text: a text rectangle
    // at x 100 with width 40 puts it at x 140.
    const rect r = m_label.GetTextRect();
    const cFontGlyph& glyph = font->GetGlyph('_');
    batch->PushQuad(font->GetTexture(), rect{glyph.u, glyph.v, glyph.cu, glyph.cv},
                    rect{r.x + r.w, r.y, glyph.fWidth, font->GetHeight()},
                    static_cast<uint32_t>(m_label.GetColor()));
}

int cEditSysCtrl::OnMessage(int message, int p1, int p2)
{
    if (message == GUI_CHAR)
    {
        const cFont* font = m_label.GetFont();
        // The sign is tested before the cast, which would turn a negative code into a huge one. A
        // character without a glyph returns here, so it neither changes the text nor plays the
        // typing sound.
        if (!font || p1 < 0 || !font->HasGlyph(static_cast<uint32_t>(p1)))
            return 1;
    }
    return cEditCtrl::OnMessage(message, p1, p2);
}

void cEditSysCtrl::Refresh()
{
    const rect r = m_frame.GetRect();
    const vec2 b = m_frame.GetBorder();
    // The border is taken off on both sides: a 200 by 40 frame with an 8 by 8 border leaves the
    // label 184 by 24.
    m_label.SetRect(r.x + b.x, r.y + b.y, r.w - 2.0f * b.x, r.h - 2.0f * b.y, 0);
}

void cEditSysCtrl::Move(float dx, float dy, int parts)
{
    m_label.Move(dx, dy, parts);
    m_frame.Move(dx, dy, parts);
    // Runs after the frame has moved, because the label is placed from the frame's new position.
    Refresh();
}

void cEditSysCtrl::SetRect(float x, float y, float w, float h, int parts)
{
    m_frame.SetRect(x, y, w, h, parts);
    Refresh();
}

void cEditSysCtrl::SetUVRect(float u, float v, float w, float h, int parts)
{
    m_frame.SetUVRect(u, v, w, h, parts);
}

void cEditSysCtrl::SetFrame(float x, float y, float w, float h, float bx, float by, int parts)
{
    m_frame.SetFrame(x, y, w, h, bx, by, parts);
    Refresh();
}

void cEditSysCtrl::SetUVFrame(float u, float v, float w, float h, float bu, float bv, int parts)
{
    m_frame.SetUVFrame(u, v, w, h, bu, bv, parts);
}

bool cEditSysCtrl::HitTest(float x, float y) const
{
    return m_frame.HitTest(x, y);
}

void cEditSysCtrl::SetTexture(std::string name, int parts)
{
    m_frame.SetTexture(std::move(name), parts);
}

void cEditSysCtrl::SetColor(float r, float g, float b, int parts)
{
    // Colours the text and also the caret, which takes the label's colour; the frame keeps its
    // own.
    m_label.SetColor(r, g, b, parts);
}

void cEditSysCtrl::SetText(std::string text, int parts)
{
    m_label.SetText(std::move(text), parts);
}

void cEditSysCtrl::SetFont(std::string name, int parts)
{
    m_label.SetFont(std::move(name), parts);
    Refresh();
}

void cEditSysCtrl::SetAlign(int align, int parts)
{
    m_label.SetAlign(align, parts);
    Refresh();
}

} // namespace vgk
