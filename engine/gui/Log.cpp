/*
 * Sends each message to the console and the HTML log through the one cLog that g_log points to;
 * without it messages are dropped. Log adds sender and level, LogPrint passes the text as it is.
 */
#include "engine/gui/Log.h"

#include "engine/gui/Console.h"
#include "engine/gui/LogFile.h"

cLog* g_log = nullptr;

cLog::cLog(float consoleWidth, float consoleHeight)
{
    // Set before the console and file exist; both pointers start null and the log calls skip a
    // null one.
    g_log = this;
    m_console = new cConsole(consoleWidth, consoleHeight, consoleHeight * 5.0f / 6.0f);
    m_file = new cLogFile();
}

cLog::~cLog()
{
    if (m_file)
        m_file->Close();
    delete m_file;
    delete m_console;
    if (g_log == this)
        g_log = nullptr;
}

void Log(const char* sender, const char* level, const char* format, const cFormatArg& a1,
         const cFormatArg& a2)
{
    if (!g_log || !level)
        return;
    if (cConsole* console = g_log->GetConsole())
    {
        const cFormatArg senderArg = sender ? cFormatArg(sender) : g_emptyFormatArg;
        const cFormatArg formatArg = format ? cFormatArg(format) : g_emptyFormatArg;
        // The result is a format again: "Gui", "^5" and "lost %s" give "^7Gui^6: ^5lost %s", whose
        // %s takes a1.
        const std::string pattern = Format("^7%s^6: %s%s\n", senderArg, level, formatArg);
        console->Print(pattern.c_str(), a1, a2);
    }
    if (cLogFile* file = g_log->GetFile())
    {
        // The first test keeps an empty level from being read past its end.
        const char* cssClass = level[0] && level[1] == '4' ? "error"
                             : level[0] && level[1] == '5' ? "warning"
                                                           : "text";
        file->WriteEntry(cssClass, sender, format ? format : "", a1, a2);
    }
}

void LogPrint(const char* format, const cFormatArg& a1)
{
    if (!g_log)
        return;
    if (cConsole* console = g_log->GetConsole())
        console->Print(format, a1);
    if (cLogFile* file = g_log->GetFile())
        file->Printf(format, a1);
}
