/*
 * Formatted text is cut into a bounded list of lines; WriteLog and WritePrint both end in Print,
 * and an unfinished last line is held twice, in m_pending and at the end of m_lines.
 */
#include "engine/log/LogLines.h"

int cLogLines::Print(const char* format, const cFormatArg& a1, const cFormatArg& a2)
{
    const std::string text = Format(format, a1, a2);
    // The unfinished line already stands as the last entry, so it comes out before it goes back in
    // with its continuation: "ab" and then "c\n" leave the one line "abc".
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
    return static_cast<int>(m_lines.size());
}

void cLogLines::WriteLog(const char* sender, const char* level, const char* format,
                         const cFormatArg& a1, const cFormatArg& a2)
{
    const cFormatArg senderArg = sender ? cFormatArg(sender) : g_emptyFormatArg;
    const cFormatArg formatArg = format ? cFormatArg(format) : g_emptyFormatArg;
    // This pass builds only the pattern; a "%s" inside format survives it and takes a1 in Print.
    const std::string pattern = Format("^7%s^6: %s%s\n", senderArg, level, formatArg);
    Print(pattern.c_str(), a1, a2);
}

void cLogLines::WritePrint(const char* format, const cFormatArg& a1)
{
    Print(format, a1);
}
