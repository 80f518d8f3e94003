#pragma once
// The one logging call of the engine: each line goes to the console and to the HTML log.

#include "engine/base/Format.h"

class cConsole;
class cLogFile;

class cLog
{
public:
    // Creates the console (dropping to five sixths of the height), then opens the HTML log
    // "{AppPath}/_log.html".
    cLog(float consoleWidth, float consoleHeight);
    ~cLog();

    cConsole* GetConsole() const { return m_console; }
    cLogFile* GetFile() const { return m_file; }

private:
    cConsole* m_console = nullptr;
    cLogFile* m_file = nullptr;
};

extern cLog* g_log;

// Level codes: "^4" error, "^5" warning, "^6" information.
void Log(const char* sender, const char* level, const char* format,
         const cFormatArg& a1 = g_emptyFormatArg, const cFormatArg& a2 = g_emptyFormatArg);
void LogPrint(const char* format, const cFormatArg& a1 = g_emptyFormatArg);
