// A box's long text is shown in lines that fit a 1024-pixel screen, every word kept in order.

#include "compat/win32/Win32.h"
#include "compat/win32/Win32Test.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Counts characters rather than bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
// skipped, so the two bytes of "é" count as one.
size_t CodePoints(const std::string& text)
{
    size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string Unbroken(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? ' ' : c;
    return out;
}

TEST(MessageBoxText, LongLinesAreShownWrappedAndShortOnesAsTheyAre)
{
    const std::string path = "/home/player/.local/share/Morvane/tessik/Quorvel-" + std::string(80, 'p');
    const struct
    {
        std::string text;
        // 0 marks a text that must come out wrapped. Any other number is the exact count for a
        // text shown unchanged; the empty line before "Credits" counts too, which makes 4.
        size_t lines;  // as shown
    } cases[] = {
        {"The game's folder " + path +
             " is in use by another program (or by a copy of the game that cannot be reached), so the game "
             "does not start: two programs writing the same files would damage them.",
         0},
        {"Ä ö ü é è " + std::string(200, 'x') + " " + std::string("\xc3\xa9") + std::string(100, 'y'), 0},
        {"Quorvel\nVersion 1.0\n\nCredits", 4},
    };
    for (const auto& c : cases)
    {
        MessageBoxUtf8(nullptr, c.text.c_str(), "Quorvel", MB_OK);
        const std::string shown = Win32Test_LastMessageBox();
        const std::vector<std::string> lines = Lines(shown);
        if (c.lines != 0)
        {
            EXPECT_EQ(shown, c.text);
            EXPECT_EQ(lines.size(), c.lines);
            continue;
        }
        EXPECT_GT(lines.size(), 2u) << shown;
        for (const std::string& line : lines)
            EXPECT_LE(CodePoints(line), 64u) << line;
        // Only breaks were added: at a blank, or inside a word too long for a line.
        std::string joined;
        // A line of exactly 64 code points is taken as cut inside a long word and joined directly;
        // a shorter one ended at a blank, which is put back here.
        for (const std::string& line : lines)
            joined += line + (CodePoints(line) == 64 ? "" : " ");
        // Takes off the blank that the loop put after the last line, which must be shorter than 64
        // code points for that.
        joined.pop_back();
        EXPECT_EQ(Unbroken(joined), c.text);
    }
}
}  // namespace
