/*
 * Hands each logging call straight to the registered sinks, one after another, through the global
 * log, and drops the call while no log exists.
 */
#include "engine/log/Log.h"

#include <algorithm>

cLog* g_log = nullptr;

cLog::cLog()
{
    g_log = this;
}

cLog::~cLog()
{
    // A newer log may have taken over the pointer, which then has to stay.
    if (g_log == this)
        g_log = nullptr;
}

void cLog::AddSink(cLogSink* sink)
{
    if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end())
        m_sinks.push_back(sink);
}

void cLog::RemoveSink(cLogSink* sink)
{
    m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
}

void Log(const char* sender, const char* level, const char* format, const cFormatArg& a1,
         const cFormatArg& a2)
{
    if (!g_log || !level)
        return;
    for (cLogSink* sink : g_log->GetSinks())
        sink->WriteLog(sender, level, format, a1, a2);
}

void LogPrint(const char* format, const cFormatArg& a1)
{
    if (!g_log)
        return;
    for (cLogSink* sink : g_log->GetSinks())
        sink->WritePrint(format, a1);
}
