/*
 * Drives cConsole with characters, key codes and frame times and checks the height, input,
 * history, scroll position and lines it reports. The fixture provides the folders and the font,
 * and a test that needs another font or a history file arranges it before creating the console.
 * Steps within a test build on each other, so their order matters.
 */
#include "engine/gui/tests/ConsoleTestFixture.h"

#include "compat/win32/Win32Test.h"
#include "engine/base/TextUtils.h"
#include "engine/gui/Console.h"
#include "engine/log/Log.h"
#include "engine/render/Batch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST_F(ConsoleTest, SlidesOpenAndClosedAtItsSpeed)
{
    cConsole console(1024, 768, 640);
    EXPECT_FALSE(console.Draw(0.1f)); // closed: nothing drawn
    EXPECT_FALSE(console.OnChar('a'));
    EXPECT_FALSE(console.OnKeyDown(13));
    EXPECT_TRUE(console.OnChar('`'));
    // The speed is twice the full height per second, so opening takes half a second: 0.25 * 1280 =
    // 320.
    EXPECT_FLOAT_EQ(console.GetSpeed(), 1280.0f);
    EXPECT_TRUE(console.Draw(0.25f));
    EXPECT_FLOAT_EQ(console.GetHeight(), 320.0f);
    EXPECT_TRUE(console.Draw(0.25f));
    EXPECT_FLOAT_EQ(console.GetHeight(), 640.0f);
    EXPECT_FLOAT_EQ(console.GetSpeed(), 0.0f);
    // 640 high with the fixture's font of 20 gives 32 lines.
    EXPECT_EQ(console.GetVisibleLines(), 32);

    console.OnChar('`');
    EXPECT_FLOAT_EQ(console.GetSpeed(), -1280.0f);
    // 640 - 0.125 * 1280 = 480.
    console.Draw(0.125f);
    EXPECT_FLOAT_EQ(console.GetHeight(), 480.0f);
    console.OnChar('`'); // reverses the slide in progress
    EXPECT_FLOAT_EQ(console.GetSpeed(), 1280.0f);
    // A whole second would add 1280; the height stops at 640.
    console.Draw(1.0f);
    EXPECT_FLOAT_EQ(console.GetHeight(), 640.0f);
    console.OnChar('`');
    console.Draw(1.0f);
    EXPECT_FLOAT_EQ(console.GetHeight(), 0.0f);
    EXPECT_FALSE(console.OnChar('a'));
}

TEST_F(ConsoleTest, WithoutItsFontItNeverOpens)
{
    // The font has to be gone before the console is created; the toggle character then leaves the
    // height at 0.
    g_fontRegistry.erase(cConsole::kFontName);
    cConsole console(1024, 768, 640);
    console.OnChar('`');
    EXPECT_FALSE(console.Draw(1.0f));
    EXPECT_FLOAT_EQ(console.GetHeight(), 0.0f);
}

TEST_F(ConsoleTest, HistoryIsReadCompletedAndBrowsed)
{
    WriteHistory("x=1\r\ny=2\n\n");
    cConsole console(1024, 768, 640);
    // Lines are split at the line feed only, so the carriage return stays in the first entry, and
    // the empty line is dropped.
    EXPECT_EQ(console.GetHistory(), (std::vector<std::string>{"x=1\r", "y=2"}));
    Open(console);

    console.OnKeyDown(9); // Tab on an empty input: the newest
    EXPECT_EQ(console.GetInput(), "y=2");
    EXPECT_EQ(console.GetCaret(), 3);
    // Three backspaces clear y=2, so that the next Tab completes from the prefix x alone.
    console.OnKeyDown(8);
    console.OnKeyDown(8);
    console.OnKeyDown(8);
    Type(console, "x");
    console.OnKeyDown(9);
    EXPECT_EQ(console.GetInput(), "x=1\r");
    Type(console, "q"); // no entry begins with it
    console.OnKeyDown(9);
    EXPECT_EQ(console.GetInput(), "x=1\rq");

    // Browsing starts at the newest entry, whatever the input holds.
    console.OnKeyDown(0x26); // Up
    EXPECT_EQ(console.GetInput(), "y=2");
    console.OnKeyDown(0x26);
    EXPECT_EQ(console.GetInput(), "x=1\r");
    console.OnKeyDown(0x26); // not below the oldest
    EXPECT_EQ(console.GetInput(), "x=1\r");
    console.OnKeyDown(0x28);
    console.OnKeyDown(0x28); // past the newest: cleared
    EXPECT_EQ(console.GetInput(), "");

    // Entering the same line twice stores it once; Up recalls it; the shipped file stays as it was.
    for (int i = 0; i < 2; ++i)
    {
        Type(console, "z=3");
        console.OnKeyDown(13);
    }
    // Two entries from the file plus a single z=3.
    EXPECT_EQ(console.GetHistory().size(), 3u);
    console.OnKeyDown(0x26);
    EXPECT_EQ(console.GetInput(), "z=3");
    EXPECT_EQ(ReadHistory(), "x=1\r\ny=2\n\n");
}

TEST_F(ConsoleTest, MissingHistoryGivesAnEmptyOne)
{
    cConsole console(1024, 768, 640);
    EXPECT_TRUE(console.GetHistory().empty());
    Open(console);
    // With no entries, neither completing nor browsing may change the empty input.
    console.OnKeyDown(9);
    console.OnKeyDown(0x26);
    EXPECT_EQ(console.GetInput(), "");
}

TEST_F(ConsoleTest, CaretKeysEditTheInput)
{
    cConsole console(1024, 768, 640);
    Open(console);
    Type(console, "abd");
    struct Case
    {
        int key; // 0: type the character
        char c;
        const char* input;
        int caret;
    } cases[] = {
        {0x25, 0, "abd", 2},  {0, 'c', "abcd", 3}, {0x24, 0, "abcd", 0}, {0x25, 0, "abcd", 0},
        {8, 0, "abcd", 0},    {0x2E, 0, "bcd", 0}, {0x23, 0, "bcd", 3},  {0x27, 0, "bcd", 3},
        {0x2E, 0, "bcd", 3},  {8, 0, "bc", 2},     {0x41, 0, "bc", 2},
    };
    // The cases run in sequence on one console, each starting from the input and caret the last
    // one left. Keys at either end do nothing but still count as consumed: backspace at caret 0
    // keeps abcd, and delete at caret 3 keeps bcd.
    for (const Case& c : cases)
    {
        if (c.key)
            EXPECT_TRUE(console.OnKeyDown(c.key)) << c.key;
        else
            EXPECT_TRUE(console.OnChar(c.c));
        EXPECT_EQ(console.GetInput(), c.input) << c.key;
        EXPECT_EQ(console.GetCaret(), c.caret) << c.key;
    }
    console.OnChar(0x263A); // no glyph: consumed, not inserted
    EXPECT_EQ(console.GetInput(), "bc");
}

TEST_F(ConsoleTest, PagesScrollWithinTheOutput)
{
    g_fontRegistry.erase(cConsole::kFontName);
    MakeConsoleFont(64.0f); // 10 visible lines
    cConsole console(1024, 768, 640);
    Open(console);
    EXPECT_EQ(console.GetVisibleLines(), 10);
    console.Print("a\nb\nc\n");
    console.OnKeyDown(0x21);
    // The scroll position equals the line count when the end is shown; three lines do not fill a
    // page, so paging up changes nothing.
    EXPECT_EQ(console.GetScroll(), 3);

    for (int i = 0; i < 20; ++i)
        console.Print("line %i\n", i);
    // New output keeps the view at the end: 3 + 20 = 23.
    EXPECT_EQ(console.GetScroll(), 23);
    console.OnKeyDown(0x21);
    EXPECT_EQ(console.GetScroll(), 22);
    Win32Test_SetKeyDown(VK_LCONTROL, true);
    console.OnKeyDown(0x21); // the oldest full page
    // The lowest position is one less than the 10 visible lines.
    EXPECT_EQ(console.GetScroll(), 9);
    console.OnKeyDown(0x22);
    EXPECT_EQ(console.GetScroll(), 23);
    Win32Test_SetKeyDown(VK_LCONTROL, false);
    console.OnKeyDown(0x22);
    EXPECT_EQ(console.GetScroll(), 23);
    console.OnKeyDown(0x21);
    console.OnKeyDown(0x21);
    console.OnKeyDown(0x22);
    // Without the control key each press moves one line: 23 to 22 to 21, then back to 22.
    EXPECT_EQ(console.GetScroll(), 22);
}

TEST_F(ConsoleTest, RegistersWithTheLogAndShowsColouredLines)
{
    // The log must exist before the console and outlive it: the inner scope destroys the console
    // first, and the empty sink list then shows that it has removed itself.
    cLog log;
    {
        cConsole console(1024, 768, 640);
        Log("cGUI", "^5", "Window with name '%s' not found!", "menu");
        ASSERT_EQ(console.GetLines().size(), 1u);
        EXPECT_EQ(console.GetLines()[0], "^7cGUI^6: ^5Window with name 'menu' not found!");
        EXPECT_EQ(console.GetScroll(), 1);
    }
    EXPECT_TRUE(log.GetSinks().empty());
}

TEST(Console, PendingTextContinuesAndLinesAreCapped)
{
    cConsole console(1024, 768, 640);
    console.Print("abc");
    console.Print("def\nghi");
    // The first text had no line end, so the next one continues it to abcdef.
    EXPECT_EQ(console.GetLines(), (std::deque<std::string>{"abcdef", "ghi"}));
    console.Print("\r\n");
    EXPECT_EQ(console.GetLines(), (std::deque<std::string>{"abcdef", "ghi", ""}));
    for (size_t i = 0; i < cConsole::kMaxLines + 10; ++i)
        console.Print("line %i\n", static_cast<int>(i));
    EXPECT_EQ(console.GetLines().size(), cConsole::kMaxLines);
    // The loop prints ten lines more than the cap and the newest is kept, so it is the oldest
    // lines that go.
    EXPECT_EQ(console.GetLines().back(), "line 4009");
}
