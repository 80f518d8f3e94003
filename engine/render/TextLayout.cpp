/*
 * Measures UTF-8 text with a font's glyph metrics and breaks it greedily into lines. Both wrap
 * functions decode one code point at a time, measure the current line together with the next word
 * or character, and hand the line to cLineSink when the two would exceed maxWidth. The sink
 * appends text and rect at the same index, without clearing the caller's vectors first, and sums
 * up the overall size.
 */
#include "engine/render/TextLayout.h"

#include "engine/base/TextUtils.h"
#include "engine/render/Font.h"

#include <algorithm>

namespace
{

// Moves pos past a colour code that follows a "^" (pos just after it); false when none parses.
bool SkipColorCode(const char*& pos, const char* end)
{
    uint32_t unused = 0;
    return ParseColorCode(&unused, pos, end, 0);
}

// Collects wrapped lines and their overall size.
class cLineSink
{
public:
    cLineSink(const vgk::cFont* font, std::vector<std::string>& lines, std::vector<rect>& rects)
        : m_font(font), m_lines(lines), m_rects(rects)
    {
    }

    // Clears line so that the caller goes on filling the same string. An empty line has width 0
    // but still adds the font height, so a blank line in the text takes up space.
    void Emit(std::string& line)
    {
        const rect r = MeasureText(m_font, line, true);
        m_lines.push_back(line);
        m_rects.push_back(r);
        line.clear();
        m_overall.w = std::max(m_overall.w, r.w);
        m_overall.h += m_font ? m_font->GetHeight() : 0.0f;
    }

    rect Overall() const { return m_overall; }

private:
    const vgk::cFont* m_font;
    std::vector<std::string>& m_lines;
    std::vector<rect>& m_rects;
    rect m_overall;
};

// Copies a "^" and the colour code after it (pos just after the "^"), so wrapped lines keep it.
void CopyColorCode(std::string& out, const char*& pos, const char* end)
{
    out += '^';
    const char* code = pos;
    if (SkipColorCode(pos, end))
        out.append(code, pos);
}

void AppendWord(std::string& line, std::string& word)
{
    // The first word goes in without a separator. Spaces at a line start therefore vanish, while a
    // run of spaces inside a line survives, because each empty word still adds its separator.
    if (line.empty())
        line = word;
    else
    {
        line += ' ';
        line += word;
    }
    word.clear();
}

} // namespace

rect MeasureText(const vgk::cFont* font, std::string_view text, bool skipCodes)
{
    rect result;
    if (!font)
        return result;
    const float spacing = font->GetSpacing();
    float pen = 0.0f;
    float right = 0.0f;
    bool first = true;
    const char* pos = text.data();
    const char* end = pos + text.size();
    while (pos < end)
    {
        const uint32_t c = Utf8Next(pos, end);
        if (c > 0xFFFF)
            continue;
        if (skipCodes && c == '^')
        {
            SkipColorCode(pos, end);
            continue;
        }
        const cFontGlyph& g = font->GetGlyph(c);
        if (first)
        {
            result.x = g.fBearingX;
            first = false;
        }
        // The bearing cancels out, so pen moves by dx plus spacing. With bearing 1, width 6, dx 9
        // and spacing 1, the first glyph spans 1 to 7 and moves pen to 10; a second one spans 11
        // to 17, and the final width is 17 - 1 = 16. Spacing after the last glyph is not counted.
        const float left = pen + g.fBearingX;
        right = left + g.fWidth;
        pen = left + g.dx - g.fBearingX + spacing;
    }
    result.w = right - result.x;
    result.h = font->GetHeight();
    return result;
}

rect MeasureTextPlusChar(const vgk::cFont* font, std::string_view text, uint32_t codePoint)
{
    std::string extended(text);
    Utf8Append(extended, codePoint);
    return MeasureText(font, extended, true);
}

rect MeasureWords(const vgk::cFont* font, std::string_view line, std::string_view word)
{
    if (line.empty())
        return MeasureText(font, word, true);
    std::string joined(line);
    joined += ' ';
    joined += word;
    return MeasureText(font, joined, true);
}

rect WrapTextWords(const vgk::cFont* font, float maxWidth, std::string_view text,
                   std::vector<std::string>& lines, std::vector<rect>& lineRects)
{
    cLineSink sink(font, lines, lineRects);
    std::string line;
    std::string word;
    // A word that would make the line too wide starts the next one.
    const auto placeWord = [&]() {
        // If "aa bb" measures 40 and "aa bb cc" 62, a maxWidth of 50 emits "aa bb" and "cc" begins
        // the new line. A word is not split, even when it alone is too wide.
        if (MeasureWords(font, line, word).w > maxWidth)
            sink.Emit(line);
        AppendWord(line, word);
    };
    const char* pos = text.data();
    const char* end = pos + text.size();
    while (pos < end)
    {
        const uint32_t c = Utf8Next(pos, end);
        if (c > 0xFFFF)
            continue;
        if (c == '^')
            CopyColorCode(word, pos, end);
        else if (c == '\n' || c == ' ')
        {
            placeWord();
            if (c == '\n')
                sink.Emit(line);
        }
        else
            Utf8Append(word, c);
    }
    // The last word may have no separator after it and would be lost without this call. Text
    // ending in a newline leaves line empty here and gets no extra line.
    placeWord();
    if (!line.empty())
        sink.Emit(line);
    return sink.Overall();
}

rect WrapTextChars(const vgk::cFont* font, float maxWidth, std::string_view text,
                   std::vector<std::string>& lines, std::vector<rect>& lineRects)
{
    cLineSink sink(font, lines, lineRects);
    std::string line;
    const char* pos = text.data();
    const char* end = pos + text.size();
    while (pos < end)
    {
        const uint32_t c = Utf8Next(pos, end);
        if (c > 0xFFFF)
            continue;
        if (c == '^')
        {
            CopyColorCode(line, pos, end);
        }
        else if (c == '\n')
            sink.Emit(line);
        else
        {
            // Spaces count as ordinary characters here, so they can also start a line.
            if (MeasureTextPlusChar(font, line, c).w > maxWidth)
                sink.Emit(line);
            Utf8Append(line, c);
        }
    }
    if (!line.empty())
        sink.Emit(line);
    return sink.Overall();
}
