#include "engine/gui/Console.h"

cConsole::cConsole(float width, float screenHeight, float dropHeight)
    : m_width(width), m_screenHeight(screenHeight), m_dropHeight(dropHeight)
{
}

int cConsole::Print(const char* format, const cFormatArg& a1, const cFormatArg& a2)
{
    const std::string text = Format(format, a1, a2);
    if (!m_lines.empty() && !m_pending.empty())
        m_lines.pop_back();
    for (char c : text)
    {
        if (c == '\n' || c == '\r')
        {
            m_lines.push_back(m_pending);
            m_pending.clear();
        }
        else
            m_pending += c;
    }
    if (!m_pending.empty())
        m_lines.push_back(m_pending);
    while (m_lines.size() > kMaxLines)
        m_lines.pop_front();
    m_scroll = static_cast<int>(m_lines.size());
    return m_scroll;
}
