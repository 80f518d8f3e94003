#pragma once
// The latest log output as lines, in the console's form: a Log call becomes
// "^7sender^6: " + level + message. The console shows them; tests read them.

#include "engine/log/Log.h"

#include <deque>
#include <string>

class cLogLines : public cLogSink
{
public:
    // At most this many lines are kept, oldest out first.
    static constexpr size_t kMaxLines = 4000;

    // Formats and appends; a text without a final line end stays pending and the next
    // print continues it. Answers the line count.
    int Print(const char* format, const cFormatArg& a1 = g_emptyFormatArg,
              const cFormatArg& a2 = g_emptyFormatArg);

    void WriteLog(const char* sender, const char* level, const char* format,
                  const cFormatArg& a1, const cFormatArg& a2) override;
    void WritePrint(const char* format, const cFormatArg& a1) override;

    const std::deque<std::string>& GetLines() const { return m_lines; }

private:
    std::deque<std::string> m_lines;
    std::string m_pending;
};
