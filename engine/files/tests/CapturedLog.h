#pragma once
// A real log for the tests of the libraries beneath the console: its lines in the console's
// form, then the HTML file in "{AppPath}", in the order the engine core opens them.

#include "engine/files/LogFile.h"
#include "engine/log/Log.h"
#include "engine/log/LogLines.h"

#include <deque>
#include <memory>
#include <string>

class cCapturedLog
{
public:
    cCapturedLog()
    {
        m_log.AddSink(&m_lines);
        m_file = std::make_unique<cLogFile>();
    }

    const std::deque<std::string>& GetLines() const { return m_lines.GetLines(); }

private:
    cLog m_log;
    cLogLines m_lines;
    std::unique_ptr<cLogFile> m_file;
};
