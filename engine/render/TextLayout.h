#pragma once
// Measuring text and wrapping it into lines. Colour codes stay in the lines and cost no width
// when skipped; code points above 0xFFFF are ignored.

#include "engine/base/MathTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vgk
{
class cFont;
}

// From the first glyph's bearing to the right edge of the last glyph; h is the font height.
rect MeasureText(const vgk::cFont* font, std::string_view text, bool skipCodes);
rect MeasureTextPlusChar(const vgk::cFont* font, std::string_view text, uint32_t codePoint);
// line + " " + word, or the word alone for an empty line.
rect MeasureWords(const vgk::cFont* font, std::string_view line, std::string_view word);

// Both return {0, 0, widest line, lines x font height}.
rect WrapTextWords(const vgk::cFont* font, float maxWidth, std::string_view text,
                   std::vector<std::string>& lines, std::vector<rect>& lineRects);
// Breaks between any two characters (for Japanese, Korean and Chinese).
rect WrapTextChars(const vgk::cFont* font, float maxWidth, std::string_view text,
                   std::vector<std::string>& lines, std::vector<rect>& lineRects);
