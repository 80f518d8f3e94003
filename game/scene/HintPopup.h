#pragma once
// The framed, fading text boxes that objects open next to themselves, and the handle by which
// an object keeps one.

#include "engine/base/MathTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vgk
{
class cFont;
}

// A popup's identity, 0 for none. Ids are never handed out twice, so a handle kept after its
// popup went away reaches nothing instead of another popup.
using HintHandle = int32_t;

struct cHintPopup
{
    std::vector<std::string> lines;  // first line at the top
    std::vector<vec2> offsets;       // where each line starts, from the text origin
    rect block;                      // the laid-out text
    float alpha = 0.0f;
    float fadeSpeed = 1.0f;          // +1 fading in, -1 fading out
    rect anchor;                     // world units
    HintHandle handle = 0;           // 0 once the owner let go of it
};

// Lays the text out 4096 units wide, so in practice only "\n" breaks lines (by characters for
// CJK locales), and places the lines by the horizontal alignment flags (2 centre, 4 right,
// right winning); the vertical flags do not move popup lines.
void LayoutHintText(cHintPopup& popup, const vgk::cFont* font, int32_t align,
                    const std::string& text, bool cjk);
