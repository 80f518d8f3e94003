/*
 * Breaks a hint's text into lines and stores in the popup the lines, the block they fill and the
 * offset at which each line starts.
 */
#include "game/scene/HintPopup.h"

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

void LayoutHintText(cHintPopup& popup, const vgk::cFont* font, int32_t align,
                    const std::string& text, bool cjk)
{
    constexpr float kLayoutWidth = 4096.0f;
    std::vector<rect> lineRects;
    popup.lines.clear();
    popup.block = cjk ? WrapTextChars(font, kLayoutWidth, text, popup.lines, lineRects)
                      : WrapTextWords(font, kLayoutWidth, text, popup.lines, lineRects);
    const float lineHeight = font ? font->GetHeight() : 0.0f;
    popup.offsets.assign(popup.lines.size(), vec2{});
    float y = (static_cast<float>(popup.lines.size()) - 1.0f) * lineHeight;
    for (size_t i = 0; i < popup.lines.size(); ++i)
    {
        // A line without a rectangle of its own counts as zero wide.
        const rect line = i < lineRects.size() ? lineRects[i] : rect{};
        float shift = 0.0f;
        if (align & 4)
            shift = popup.block.w - line.w;
        else if (align & 2)
            shift = (popup.block.w - line.w) / 2.0f;
        popup.offsets[i] = vec2{popup.block.x + shift - line.x, y};
        y -= lineHeight;
    }
}
