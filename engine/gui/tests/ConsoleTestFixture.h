/*
 * Prepares what a console needs before it is created and puts the global state back afterwards.
 * SetUp points both path variables at one temporary folder and registers the font; TearDown
 * restores the saved paths and removes the font. The helpers write and read the history file there
 * and feed the console characters and frame time.
 */
#pragma once
// Shared by the console tests: a temporary static and app folder and a fixed-pitch console font.

#include "cmake/TempFolder.h"
#include "compat/win32/Win32Test.h"
#include "engine/files/PathVariables.h"
#include "engine/gui/Console.h"
#include "engine/render/FontRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Printable ASCII, 8 wide (a fixed-pitch font as the console expects), of the given height.
inline void MakeConsoleFont(float height)
{
    vgk::cFont* font = RegisterFont(cConsole::kFontName);
    font->Init(cConsole::kFontName, "", 0, height);
    // The character that toggles the console gets no glyph; the other 94 printable ones do.
    for (char c = ' '; c < 0x7F; ++c)
        if (c != '`')
            font->AddSymbol(8.0f, std::string(1, c), rect{0.0f, 0.0f, 8.0f, 16.0f}, 0.0f, 8.0f);
}

class ConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
    }

    std::string HistoryPath() const { return m_dir + "/conf/concom.txt"; }
    void WriteHistory(const std::string& text) const
    {
        // Binary mode keeps line ends byte for byte, which the history test compares. The
        // temporary stream closes at the end of the statement, so the file is complete on return.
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
        // At 1280 per second, half a second covers the full height of 640.
        console.Draw(0.5f);
    }
    static void Type(cConsole& console, const std::string& text)
    {
        for (char c : text)
            console.OnChar(static_cast<unsigned char>(c));
    }

    // Must stay declared before m_dir, whose initialiser reads its path.
    const cTempFolder m_folder{"vgk-console"};
    const std::string m_dir = m_folder.Path();
    std::string m_savedStatic;
    std::string m_savedApp;
};

