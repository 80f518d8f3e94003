/*
 * Writes the log as an HTML page. The constructor replaces the file, writes the header and
 * registers the object as a sink; messages then arrive through WriteLog and WritePrint, are
 * formatted in Printf and pass through WriteEscaped, which turns colour codes into spans. Fixed
 * markup goes through WriteRaw instead. A null m_stream stands for "no file", and each writing
 * method then does nothing.
 */
#include "engine/files/LogFile.h"

#include "engine/files/AtomicWrite.h"
#include "engine/files/FilePath.h"
#include "engine/files/FileSystem.h"

#include <unistd.h>

#include <cerrno>

const char cLogFile::kHeader[] =
    "<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Strict//EN' "
    "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd'> \n"
    "<html xmlns='http://www.w3.org/1999/xhtml'> \n"
    "<head> \n"
    "  <title>vgk log file</title> \n"
    "  <meta http-equiv='Content-Type' content='text/html; charset=utf-8' /> \n"
    "  <style type='text/css'> \n"
    "    <!-- \n"
    "    body { font-size:10pt; font-family:monospace; background-color: darkgray } \n"
    "    .error { color:darkred } \n"
    "    .warning { color:saddlebrown } \n"
    "    .sender { font-weight:bolder; color:white } \n"
    "    .text {} \n"
    "    .time { color:darkgreen } \n"
    "    --> \n"
    "  </style> \n"
    "</head> \n"
    "<body><p> \n";

namespace
{
// Gives null for a character without a colour, '6' among them; WriteEscaped then drops the caret
// and the character and opens no span.
const char* ColorSpan(char code)
{
    switch (code)
    {
    case '0': return "<span style='color:black'>";
    case '1': return "<span style='color:blue'>";
    case '2': return "<span style='color:green'>";
    case '3': return "<span style='color:lightblue'>";
    case '4': return "<span style='color:red'>";
    case '5': return "<span style='color:purple'>";
    case '7': return "<span style='color:white'>";
    default: return nullptr;
    }
}
// Each of these notes holds one %s for the path, filled in by the constructor.
const char kLinkReplaced[] = "Log file %s was a symbolic link: replaced by a file, its target left alone";
const char kHardLinkReplaced[] =
    "Log file %s had other names (a hard link): replaced by a file, the other names left alone";
const char kNotRegular[] = "Log file %s is not a regular file: this run writes no log file";
const char kCannotOpen[] = "Log file %s cannot be written: this run writes no log file";

// A new file renamed into the log's place, as a save's is: emptying the old one would empty
// every other name it has, and a link's target. A pipe or a folder there is left alone.
FILE* OpenLogStream(const cFilePath& path, const char*& note)
{
    eReplacedEntry replaced = REPLACED_NOTHING;
    const int fd = ReplaceWithEmptyFile(path, replaced);
    if (fd < 0)
    {
        // errno still belongs to the failed replacement here, so it must be read before any other
        // call.
        note = errno == EINVAL ? kNotRegular : kCannotOpen;
        return nullptr;
    }
    if (replaced == REPLACED_SYMBOLIC_LINK)
        note = kLinkReplaced;
    else if (replaced == REPLACED_HARD_LINK)
        note = kHardLinkReplaced;
    FILE* stream = fdopen(fd, "wb");
    // fdopen takes the descriptor over only when it succeeds; after a failure it is still ours to
    // close.
    if (!stream)
        close(fd);
    return stream;
}
} // namespace

cLogFile::cLogFile()
{
    CreateFolder("{AppPath}");
    const cFilePath path("{AppPath}/_log.html");
    const char* note = nullptr;
    m_stream = OpenLogStream(path, note);
    if (m_stream)
    {
        GrantEveryoneAccess(path);
        WriteRaw(kHeader);
        std::fflush(m_stream);
    }
    // Registered after the header is written, so no entry can land before it. This happens without
    // a file too; the sink then ignores what it is sent.
    if (g_log)
        g_log->AddSink(this);
    if (!note)
        return;
    // Without a stream the note cannot appear in this file, so it goes to stderr as well.
    if (!m_stream)
        std::fprintf(stderr, "%s\n", Format(note, path.GetFullPath()).c_str());
    // Comes after AddSink, so that this sink is already registered when the note is logged.
    Log("File", "^5", note, path.GetFullPath());
}

cLogFile::~cLogFile()
{
    // The sink leaves the log before the footer is written, so no entry can follow it.
    if (g_log)
        g_log->RemoveSink(this);
    Close();
}

void cLogFile::WriteLog(const char* sender, const char* level, const char* format,
                        const cFormatArg& a1, const cFormatArg& a2)
{
    // Only the second character decides, and level[0] is tested first so that an empty string is
    // not read past its end. level must not be null, whereas sender and format may be.
    const char* cssClass = level[0] && level[1] == '4' ? "error"
                         : level[0] && level[1] == '5' ? "warning"
                                                       : "text";
    WriteEntry(cssClass, sender, format ? format : "", a1, a2);
}

void cLogFile::WritePrint(const char* format, const cFormatArg& a1)
{
    Printf(format, a1);
}

void cLogFile::Printf(const char* format, const cFormatArg& a1, const cFormatArg& a2)
{
    if (!m_stream)
        return;
    // Escaping follows formatting, so markup characters and colour codes inside the arguments are
    // handled like those in the format.
    WriteEscaped(Format(format, a1, a2));
    std::fflush(m_stream);
}

void cLogFile::WriteEntry(const char* cssClass, const char* sender, const char* format,
                          const cFormatArg& a1, const cFormatArg& a2)
{
    if (!m_stream)
        return;
    WriteRaw("<span class='sender'>");
    WriteRaw(sender ? sender : "");
    WriteRaw(": </span><span class='");
    // Written unescaped into a quoted attribute, so it must be a plain class name; WriteLog passes
    // one of three literals.
    WriteRaw(cssClass);
    WriteRaw("'>");
    Printf(format, a1, a2);
    WriteRaw("</span><br />\n");
    std::fflush(m_stream);
}

void cLogFile::WriteEscaped(const std::string& text)
{
    if (!m_stream)
        return;
    // A member serves as the buffer so that its memory can be reused by the next call.
    std::string& out = m_escaped;
    out.clear();
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i)
    {
        const char c = text[i];
        switch (c)
        {
        case '\n':
            // A colour lasts at most to the end of its line.
            if (m_spanOpen)
            {
                out += "</span>";
                m_spanOpen = false;
            }
            out += "<br />\n";
            break;
        case ' ':
            // HTML folds runs of spaces, so a space at the start or next to another one becomes
            // non-breaking. The one in "a b" stays plain; with two spaces between the letters both
            // are replaced.
            if (i == 0 || text[i - 1] == ' ' || (i + 1 < n && text[i + 1] == ' '))
                out += "&nbsp;";
            else
                out += ' ';
            break;
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '\'': out += "&#39;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '^':
            // The old span is closed before a new one opens, so colour spans do not nest: "^4Bad^0
            // end" gives a red span with "Bad", then a black one with " end".
            if (m_spanOpen)
            {
                out += "</span>";
                m_spanOpen = false;
            }
            if (i + 1 < n)
            {
                // The increment consumes the character after the caret, known or not, so "^^"
                // writes nothing. A caret at the very end is dropped too.
                if (const char* span = ColorSpan(text[++i]))
                {
                    out += span;
                    m_spanOpen = true;
                }
            }
            break;
        default: out += c; break;
        }
    }
    std::fwrite(out.data(), 1, out.size(), m_stream);
}

void cLogFile::WriteRaw(const char* text)
{
    if (m_stream && text)
        std::fputs(text, m_stream);
}

void cLogFile::Close()
{
    // Lets the destructor follow an explicit Close without a second footer.
    if (!m_stream)
        return;
    WriteRaw("</p></body>\n</html>\n");
    std::fclose(m_stream);
    m_stream = nullptr;
}
