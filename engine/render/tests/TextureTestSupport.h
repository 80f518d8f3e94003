#pragma once
// Shared by the render tests: a real log in a temporary folder whose console lines can be read.

#include "cmake/TempFolder.h"
#include "engine/files/PathVariables.h"
#include "engine/files/tests/CapturedLog.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>

class cTestLog
{
public:
    cTestLog()
    {
        SetPathVariable(PATHVAR_APP, m_folder.Path());
        m_log = std::make_unique<cCapturedLog>();
    }

    // How many console lines contain text.
    int Count(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : m_log->GetLines())
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    size_t Size() const { return m_log->GetLines().size(); }

private:
    // Declared first, so that the log is closed before its folder goes.
    cTempFolder m_folder{"vgk-render"};
    std::unique_ptr<cCapturedLog> m_log;
};
