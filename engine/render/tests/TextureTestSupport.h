#pragma once
// Shared by the render tests: a real log in a temporary folder whose console lines can be read.

#include "engine/files/PathVariables.h"
#include "engine/files/tests/CapturedLog.h"
#include "engine/log/Log.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

class cTestLog
{
public:
    cTestLog()
    {
        char pattern[] = "/tmp/vgk-render-XXXXXX";
        if (mkdtemp(pattern))
            m_dir = pattern;
        SetPathVariable(PATHVAR_APP, m_dir);
        m_log = std::make_unique<cCapturedLog>();
    }
    ~cTestLog()
    {
        m_log.reset();
        unlink((m_dir + "/_log.html").c_str());
        rmdir(m_dir.c_str());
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
    std::string m_dir;
    std::unique_ptr<cCapturedLog> m_log;
};
