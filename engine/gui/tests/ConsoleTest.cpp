#include "compat/win32/Win32Test.h"
#include "engine/base/TextUtils.h"
#include "engine/files/PathVariables.h"
#include "engine/gui/Console.h"
#include "engine/gui/Log.h"
#include "engine/render/Batch.h"
#include "engine/render/FontRegistry.h"
#include "engine/script/Script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Printable ASCII, 8 wide (a fixed-pitch font as the console expects), of the given height.
void MakeConsoleFont(float height)
{
    vgk::cFont* font = RegisterFont(cConsole::kFontName);
    font->Init(cConsole::kFontName, "", 0, height);
    for (char c = ' '; c < 0x7F; ++c)
        if (c != '`')
            font->AddSymbol(8.0f, std::string(1, c), rect{0.0f, 0.0f, 8.0f, 16.0f}, 0.0f, 8.0f);
}

class ConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vgk-console-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        ASSERT_EQ(mkdir((m_dir + "/conf").c_str(), 0700), 0);
        m_savedStatic = GetPathVariable(PATHVAR_STATIC);
        m_savedApp = GetPathVariable(PATHVAR_APP);
        SetPathVariable(PATHVAR_STATIC, m_dir);
        SetPathVariable(PATHVAR_APP, m_dir);
        MakeConsoleFont(20.0f);
    }
    void TearDown() override
    {
        Win32Test_Reset();
        g_fontRegistry.erase(cConsole::kFontName);
        SetPathVariable(PATHVAR_STATIC, m_savedStatic);
        SetPathVariable(PATHVAR_APP, m_savedApp);
        ASSERT_EQ(std::system(("rm -rf '" + m_dir + "'").c_str()), 0);
    }

    std::string HistoryPath() const { return m_dir + "/conf/concom.txt"; }
    void WriteHistory(const std::string& text) const
    {
        std::ofstream(HistoryPath(), std::ios::binary) << text;
    }
    std::string ReadHistory() const
    {
        std::ifstream in(HistoryPath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Opens the console fully: half a second of frame time.
    static void Open(cConsole& console)
    {
        console.OnChar('`');
        console.Draw(0.5f);
    }
    static void Type(cConsole& console, const std::string& text)
    {
        for (char c : text)
            console.OnChar(static_cast<unsigned char>(c));
    }

    std::string m_dir;
    std::string m_savedStatic;
    std::string m_savedApp;
};

} // namespace

TEST_F(ConsoleTest, SlidesOpenAndClosedAtItsSpeed)
{
    cConsole console(1024, 768, 640);
    EXPECT_FALSE(console.Draw(0.1f)); // closed: nothing drawn
    EXPECT_FALSE(console.OnChar('a'));
    EXPECT_FALSE(console.OnKeyDown(13));
    EXPECT_TRUE(console.OnChar('`'));
    EXPECT_FLOAT_EQ(console.GetSpeed(), 1280.0f);
    EXPECT_TRUE(console.Draw(0.25f));
    EXPECT_FLOAT_EQ(console.GetHeight(), 320.0f);
    EXPECT_TRUE(console.Draw(0.25f));
    EXPECT_FLOAT_EQ(console.GetHeight(), 640.0f);
    EXPECT_FLOAT_EQ(console.GetSpeed(), 0.0f);
    EXPECT_EQ(console.GetVisibleLines(), 32);

    console.OnChar('`');
    EXPECT_FLOAT_EQ(console.GetSpeed(), -1280.0f);
    console.Draw(0.125f);
    EXPECT_FLOAT_EQ(console.GetHeight(), 480.0f);
    console.OnChar('`'); // reverses the slide in progress
    EXPECT_FLOAT_EQ(console.GetSpeed(), 1280.0f);
    console.Draw(1.0f);
    EXPECT_FLOAT_EQ(console.GetHeight(), 640.0f);
    console.OnChar('`');
    console.Draw(1.0f);
    EXPECT_FLOAT_EQ(console.GetHeight(), 0.0f);
    EXPECT_FALSE(console.OnChar('a'));
}

TEST_F(ConsoleTest, WithoutItsFontItNeverOpens)
{
    g_fontRegistry.erase(cConsole::kFontName);
    cConsole console(1024, 768, 640);
    console.OnChar('`');
    EXPECT_FALSE(console.Draw(1.0f));
    EXPECT_FLOAT_EQ(console.GetHeight(), 0.0f);
}

TEST_F(ConsoleTest, TypedLuaRunsAndItsOutputShows)
{
    cLog log(1024, 768);
    ASSERT_TRUE(CreateScript());
    cConsole& console = *log.GetConsole();
    Open(console);
    Type(console, "print('hi' .. 6 * 7)");
    EXPECT_EQ(console.GetInput(), "print('hi' .. 6 * 7)");
    EXPECT_TRUE(console.OnKeyDown(13));
    EXPECT_EQ(console.GetInput(), "");
    EXPECT_EQ(console.GetCaret(), 0);
    ASSERT_FALSE(console.GetLines().empty());
    EXPECT_EQ(console.GetLines().back(), "hi42");
    EXPECT_EQ(console.GetScroll(), static_cast<int>(console.GetLines().size()));

    // The newest line is drawn just above the prompt: after the prompt (">" and an empty
    // input) and the caret come the glyphs of the shown lines, newest first.
    ASSERT_TRUE(console.Draw(0.0f));
    const cBatch* batch = console.GetBatch();
    ASSERT_NE(batch, nullptr);
    const cBatchVertex* v = batch->GetVertices() + batch->GetRun(0).first;
    const float bottom = 768.0f - 640.0f;
    EXPECT_FLOAT_EQ(v[0].y, bottom);          // ">"
    EXPECT_FLOAT_EQ(v[6].x, 8.0f);            // the caret after it
    EXPECT_FLOAT_EQ(v[12].y, bottom + 20.0f); // "h" of the newest line
    EXPECT_EQ(v[12].color, 0xFFFFFF00u);

    // A failing line is reported through the log into the console itself.
    EXPECT_FALSE(console.Execute("error('broken')"));
    EXPECT_NE(console.GetLines().back().find("broken"), std::string::npos);
    DestroyScript();
}

TEST_F(ConsoleTest, HistoryIsReadCompletedAndBrowsed)
{
    WriteHistory("x=1\r\ny=2\n\n");
    cConsole console(1024, 768, 640);
    EXPECT_EQ(console.GetHistory(), (std::vector<std::string>{"x=1\r", "y=2"}));
    Open(console);

    console.OnKeyDown(9); // Tab on an empty input: the newest
    EXPECT_EQ(console.GetInput(), "y=2");
    EXPECT_EQ(console.GetCaret(), 3);
    console.OnKeyDown(8);
    console.OnKeyDown(8);
    console.OnKeyDown(8);
    Type(console, "x");
    console.OnKeyDown(9);
    EXPECT_EQ(console.GetInput(), "x=1\r");
    Type(console, "q"); // no entry begins with it
    console.OnKeyDown(9);
    EXPECT_EQ(console.GetInput(), "x=1\rq");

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
    EXPECT_EQ(console.GetScroll(), 3);

    for (int i = 0; i < 20; ++i)
        console.Print("line %i\n", i);
    EXPECT_EQ(console.GetScroll(), 23);
    console.OnKeyDown(0x21);
    EXPECT_EQ(console.GetScroll(), 22);
    Win32Test_SetKeyDown(VK_LCONTROL, true);
    console.OnKeyDown(0x21); // the oldest full page
    EXPECT_EQ(console.GetScroll(), 9);
    console.OnKeyDown(0x22);
    EXPECT_EQ(console.GetScroll(), 23);
    Win32Test_SetKeyDown(VK_LCONTROL, false);
    console.OnKeyDown(0x22);
    EXPECT_EQ(console.GetScroll(), 23);
    console.OnKeyDown(0x21);
    console.OnKeyDown(0x21);
    console.OnKeyDown(0x22);
    EXPECT_EQ(console.GetScroll(), 22);
}
