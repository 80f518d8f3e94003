#pragma once
// The run's HTML log: a new file at every start and flushed after every write, so it is
// complete up to the last message even when the program ends abruptly. It registers itself
// with the log, if there is one, once the file is open.

#include "engine/base/Format.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <string>

class cLogFile : public cLogSink
{
public:
    // The HTML that opens every log file, up to its first entry.
    static const char kHeader[];

    // Creates "{AppPath}", replaces "{AppPath}/_log.html" and writes the header; when the file
    // cannot be opened every write is skipped.
    cLogFile();
    // Closes with the footer.
    ~cLogFile() override;
    cLogFile(const cLogFile&) = delete;
    cLogFile& operator=(const cLogFile&) = delete;

    // A level "^4" is an error, "^5" a warning, anything else text.
    void WriteLog(const char* sender, const char* level, const char* format,
                  const cFormatArg& a1, const cFormatArg& a2) override;
    void WritePrint(const char* format, const cFormatArg& a1) override;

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
