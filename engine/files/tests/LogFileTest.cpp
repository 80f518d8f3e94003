/*
 * Checks the HTML log that cLogFile writes: header, entry spans, escaping, colour codes and
 * footer. Text reaches the file either through Log and LogPrint while a cLog lives, or through
 * direct calls on the file object. Each test redirects the application path variable to a
 * temporary folder, and the fixture puts it back afterwards. The file has to be closed, by Close
 * or by leaving its scope, before its text is compared, because the footer is part of the expected
 * output.
 */
#include "cmake/TempFolder.h"
#include "engine/files/LogFile.h"
#include "engine/files/PathVariables.h"
#include "engine/log/Log.h"
#include "engine/log/LogLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
class LogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The variable outlives the fixture, so its old value is kept for TearDown. It is
        // redirected before a test body creates a cLogFile, which takes its folder from it.
        m_savedApp = GetPathVariable(PATHVAR_APP);
        SetPathVariable(PATHVAR_APP, m_dir);
    }
    void TearDown() override { SetPathVariable(PATHVAR_APP, m_savedApp); }
    std::string ReadLog() const
    {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Everything after the header's last line.
    std::string Body() const
    {
        const std::string text = ReadLog();
        const std::string marker = "<body><p> \n";
        const size_t at = text.find(marker);
        // A missing file or an incomplete header gives an empty string, so the comparison fails
        // instead of substr throwing.
        return at == std::string::npos ? std::string() : text.substr(at + marker.size());
    }

    // The order of these members matters: m_dir is built from m_folder and m_path from m_dir, and
    // members are initialised in order of declaration.
    const cTempFolder m_folder{"vgk-log"};
    const std::string m_dir = m_folder.Path();
    const std::string m_path = m_dir + "/_log.html";
    std::string m_savedApp;
};
} // namespace

TEST_F(LogFileTest, GoldenFileFromHeaderToFooter)
{
    {
        // The inner scope ends both objects before the file is read. The file, declared last, is
        // destroyed first, while the log still exists.
        cLog log;
        cLogFile file;
        Log("cGUI", "^5", "Window with name '%s' not found!", "menu");
        Log("cGame", "^4", "a<b & c");
        Log("cScript", "^6", " two  blanks");
        LogPrint("free \"text\"\n");
    }
    const std::string header = cLogFile::kHeader;
    EXPECT_EQ(header.rfind("<!DOCTYPE html", 0), 0u);
    EXPECT_NE(header.find("charset=utf-8"), std::string::npos);
    // A single blank inside a line stays as it is, while a leading blank and both blanks of a pair
    // become &nbsp;. LogPrint adds no sender span, and its own newline becomes the break.
    const std::string expected =
        header +
        "<span class='sender'>cGUI: </span><span class='warning'>Window with name &#39;menu&#39; "
        "not found!</span><br />\n"
        "<span class='sender'>cGame: </span><span class='error'>a&lt;b &amp; c</span><br />\n"
        "<span class='sender'>cScript: </span><span class='text'>&nbsp;two&nbsp;&nbsp;blanks</span><br />\n"
        "free &quot;text&quot;<br />\n"
        "</p></body>\n</html>\n";
    EXPECT_EQ(ReadLog(), expected);
}

TEST_F(LogFileTest, ColourCodesOpenAndCloseSpans)
{
    cLogFile file;
    file.WriteEscaped("^4red\n");
    file.WriteEscaped("^1blue^6plain^");
    // A caret takes the next character with it even when the pair is no known code: ^F vanishes
    // and F0000FFx remains, and ^^ prints nothing. The caret that ended the previous call is
    // dropped there, not joined to this text.
    file.WriteEscaped("^FF0000FFx^^y");
    file.Close();
    EXPECT_EQ(Body(),
              "<span style='color:red'>red</span><br />\n"
              "<span style='color:blue'>blue</span>plain"
              "F0000FFxy</p></body>\n</html>\n");
}

// A span left open by a message is closed by the entry and once more by the next break.
TEST_F(LogFileTest, SpanOpenedInsideEntryStaysFlagged)
{
    cLogFile file;
    file.WriteEntry("text", "s", "^2green");
    file.WriteEscaped("\n");
    file.Close();
    EXPECT_EQ(Body(),
              "<span class='sender'>s: </span><span class='text'><span style='color:green'>green"
              "</span><br />\n</span><br />\n</p></body>\n</html>\n");
}

TEST_F(LogFileTest, LevelCodeChoosesClass)
{
    {
        cLog log;
        cLogFile file;
        Log("a", "^6", "x");
        // A code without a class of its own, here ^9, falls back to the text class.
        Log("b", "^9", "y");
        Log("c", "^4", "z");
    }
    const std::string body = Body();
    EXPECT_NE(body.find("a: </span><span class='text'>x"), std::string::npos);
    EXPECT_NE(body.find("b: </span><span class='text'>y"), std::string::npos);
    EXPECT_NE(body.find("c: </span><span class='error'>z"), std::string::npos);
}

TEST_F(LogFileTest, UnwritableFolderMeansNoFileButLinesWork)
{
    // A regular file where the folder should be: nothing can be created below it.
    const std::string blocker = m_dir + "/blocker";
    // A file in place of a folder stops the superuser too, which taking away write permission
    // would not.
    FILE* f = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    SetPathVariable(PATHVAR_APP, blocker + "/app");
    cLog log;
    cLogLines lines;
    log.AddSink(&lines);
    cLogFile file;
    EXPECT_FALSE(file.IsOpen());
    Log("x", "^6", "still printed");
    ASSERT_EQ(lines.GetLines().size(), 2u);
    EXPECT_NE(lines.GetLines()[0].find("cannot be written: this run writes no log file"), std::string::npos);
    EXPECT_NE(lines.GetLines()[1].find("still printed"), std::string::npos);
    unlink(blocker.c_str());
}
