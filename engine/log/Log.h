#pragma once
// The one logging call of the engine: each line goes to every sink registered with the log
// (the console's lines and the HTML log file), in the order they registered.

#include "engine/base/Format.h"

#include <vector>

class cLogSink
{
public:
    virtual ~cLogSink() = default;
    // One Log call: sender, level code, message format and its arguments.
    virtual void WriteLog(const char* sender, const char* level, const char* format,
                          const cFormatArg& a1, const cFormatArg& a2) = 0;
    // One LogPrint call.
    virtual void WritePrint(const char* format, const cFormatArg& a1) = 0;
};

class cLog
{
public:
    // Becomes g_log.
    cLog();
    ~cLog();
    cLog(const cLog&) = delete;
    cLog& operator=(const cLog&) = delete;

    // A sink stays registered until it is removed or the log ends; sinks do not own it.
    void AddSink(cLogSink* sink);
    void RemoveSink(cLogSink* sink);
    const std::vector<cLogSink*>& GetSinks() const { return m_sinks; }

private:
    std::vector<cLogSink*> m_sinks;
};

extern cLog* g_log;

// Level codes: "^4" error, "^5" warning, "^6" information.
void Log(const char* sender, const char* level, const char* format,
         const cFormatArg& a1 = g_emptyFormatArg, const cFormatArg& a2 = g_emptyFormatArg);
void LogPrint(const char* format, const cFormatArg& a1 = g_emptyFormatArg);
