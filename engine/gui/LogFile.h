#pragma once
// The run's HTML log: rewritten at every start and flushed after every write, so it is
// complete up to the last message even when the program ends abruptly.

#include "engine/base/Format.h"

#include <cstdio>
#include <string>

class cLogFile
{
public:
    // Creates "{AppPath}", replaces "{AppPath}/_log.html" and writes the header; when the file
    // cannot be opened every write is skipped.
    cLogFile();
    ~cLogFile();

    bool IsOpen() const { return m_stream != nullptr; }
    void Printf(const char* format, const cFormatArg& a1 = g_emptyFormatArg,
                const cFormatArg& a2 = g_emptyFormatArg);
    void WriteEntry(const char* cssClass, const char* sender, const char* format,
                    const cFormatArg& a1 = g_emptyFormatArg, const cFormatArg& a2 = g_emptyFormatArg);
    void WriteEscaped(const std::string& text);
    void WriteRaw(const char* text);
    // Writes the footer and closes the stream.
    void Close();

private:
    FILE* m_stream = nullptr;
    bool m_spanOpen = false;
    std::string m_escaped;
};
