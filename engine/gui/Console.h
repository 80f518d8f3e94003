#pragma once
// The drop-down developer console: keeps the log lines and runs entered lines as Lua.

#include "engine/base/Format.h"

#include <deque>
#include <string>

class cConsole
{
public:
    // The output keeps at most this many lines, oldest out first.
    static constexpr size_t kMaxLines = 4000;

    cConsole(float width, float screenHeight, float dropHeight);

    // Formats and appends; a text without a final line end stays pending and the next
    // print continues it. Answers the line count.
    int Print(const char* format, const cFormatArg& a1 = g_emptyFormatArg,
              const cFormatArg& a2 = g_emptyFormatArg);

    const std::deque<std::string>& GetLines() const { return m_lines; }
    float GetDropHeight() const { return m_dropHeight; }

private:
    std::deque<std::string> m_lines;
    std::string m_pending;
    int m_scroll = 0;
    float m_width;
    float m_screenHeight;
    float m_dropHeight;
};
