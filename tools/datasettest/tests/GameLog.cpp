/*
 * Turns the HTML log of a game run into a short text of the complaints that concern the data set,
 * which is empty when there are none. The log is scanned as a string, entry by entry, into pairs
 * of sender and plain text. Entries about the user's own folder or absent level files are then
 * dropped, and the rest are joined one to a line, so a test can compare the result with an empty
 * string.
 */
#include "GameLog.h"

#include "engine/platform/tests/GameProcess.h"

namespace
{
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

std::string ReadWholeFile(const std::string& path)
{
    return cGameProcess::ReadFile(path);
}

// Relies on the order sender, class, text, end marker within an entry. An entry cut short at the
// end of the log stops the scan, and what was found before it is still returned.
std::vector<cLogWarning> LogWarnings(const std::string& html)
{
    const std::string senderOpen = "<span class='sender'>";
    const std::string entryEnd = "</span><br />";
    std::vector<cLogWarning> found;
    for (size_t at = html.find(senderOpen); at != std::string::npos; at = html.find(senderOpen, at))
    {
        at += senderOpen.size();
        const size_t senderEnd = html.find("</span><span class='", at);
        if (senderEnd == std::string::npos)
            break;
        const size_t classStart = senderEnd + std::char_traits<char>::length("</span><span class='");
        const size_t classEnd = html.find("'>", classStart);
        const size_t end = html.find(entryEnd, classEnd);
        if (classEnd == std::string::npos || end == std::string::npos)
            break;
        const std::string kind = html.substr(classStart, classEnd - classStart);
        if (kind == "warning" || kind == "error")
        {
            std::string sender = cGameProcess::PlainText(html.substr(at, senderEnd - at));
            // DataSetWarnings puts its own ": " after the sender, so the log's trailing colon and
            // spaces go.
            while (!sender.empty() && (sender.back() == ' ' || sender.back() == ':'))
                sender.pop_back();
            // The 2 skips the "'>" that closes the class attribute: with classEnd 50 and end 60,
            // the text is the 8 characters from 52.
            found.push_back({sender, cGameProcess::PlainText(html.substr(classEnd + 2, end - classEnd - 2))});
        }
        at = end;
    }
    return found;
}

bool IsOutsideTheDataSet(const cLogWarning& warning, const std::string& appPath,
                         const std::string& staticPath)
{
    const std::string& text = warning.text;
    // The slash after appPath keeps a sibling folder whose name merely begins the same from
    // matching.
    for (const char* lead : {"File ", "luafile: error in file "})
        if (StartsWith(text, lead + appPath + "/"))
            return true;
    return StartsWith(text, "File " + staticPath + "/level/") &&
           text.find(" not found on disk") != std::string::npos;
}

std::string DataSetWarnings(const std::string& html, const std::string& appPath,
                            const std::string& staticPath)
{
    std::string out;
    for (const cLogWarning& warning : LogWarnings(html))
        if (!IsOutsideTheDataSet(warning, appPath, staticPath))
            out += warning.sender + ": " + warning.text + "\n";
    return out;
}
