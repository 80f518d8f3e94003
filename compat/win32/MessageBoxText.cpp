/*
 * Wraps UTF-8 text for a message box by splitting it at its newlines and filling each line word by
 * word. Widths are counted in code points while cuts are made at byte offsets, so a character of
 * several bytes is counted once and not split.
 */
#include "compat/win32/MessageBoxText.h"

namespace
{
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CodePoints(const std::string& text)
{
    size_t count = 0;
    for (char c : text)
        count += !IsContinuationByte(c);
    return count;
}

// The byte length of the first count code points of text.
size_t BytesOf(const std::string& text, size_t count)
{
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at)
    {
        // Stops at the lead byte after the first count code points, so their trailing bytes stay
        // in: one code point of "éa" is 2 bytes.
        if (!IsContinuationByte(text[at]) && seen++ == count)
            break;
    }
    return at;
}

void WrapLine(const std::string& line, size_t columns, std::string& out)
{
    std::string current;
    size_t currentLength = 0;
    size_t start = 0;
    while (start <= line.size())
    {
        const size_t blank = line.find(' ', start);
        std::string word = line.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        start = blank == std::string::npos ? line.size() + 1 : blank + 1;
        size_t wordLength = CodePoints(word);
        // With 10 columns, "hello" and "world" need 5 + 1 + 5 = 11, so "world" starts a new line.
        if (currentLength > 0 && currentLength + 1 + wordLength > columns)
        {
            out += current + "\n";
            current.clear();
            currentLength = 0;
        }
        // A word this long has already flushed current, so its pieces go straight to out. With 10
        // columns, 25 characters leave as 10 and 10, and the last 5 begin the next line.
        while (wordLength > columns)
        {
            const size_t cut = BytesOf(word, columns);
            out += word.substr(0, cut) + "\n";
            word.erase(0, cut);
            wordLength -= columns;
        }
        if (currentLength > 0)
        {
            current += ' ';
            ++currentLength;
        }
        current += word;
        currentLength += wordLength;
    }
    out += current;
}
}  // namespace

std::string Win32WrapMessageBoxText(const std::string& text, size_t columns)
{
    // Zero columns would cut pieces of no length forever in WrapLine.
    if (columns == 0)
        return text;
    std::string out;
    size_t start = 0;
    for (;;)
    {
        const size_t end = text.find('\n', start);
        WrapLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), columns, out);
        if (end == std::string::npos)
            return out;
        out += '\n';
        start = end + 1;
    }
}
