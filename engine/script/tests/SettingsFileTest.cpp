/*
 * Runs settings files and checks which of their values reach the program's Lua state. Run writes
 * the text to disk and passes it to RunSettingsFile, and the tests then read the globals of the
 * main state with Eval or the configuration getters. The file has an environment of its own: only
 * runWindowed, soundVolume, musicVolume and currentLocale are copied out, and only with a fitting
 * type and value. Values set before an error are copied as well.
 */
#include "engine/files/FilePath.h"
#include "engine/script/SettingsFile.h"
#include "engine/script/tests/ScriptTestFixture.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{

class SettingsFileTest : public ScriptTestFixture
{
protected:
    // Overwrites the same file each time, so a run sees only its own text.
    int Run(const std::string& text)
    {
        WriteFile(Path("settings.lua"), text);
        return RunSettingsFile(cFilePath(Path("settings.lua")));
    }

    // True if stat finds the name in the test's folder; used to see whether a settings file
    // created something.
    bool Exists(const std::string& name) const
    {
        struct stat info;
        return stat(Path(name).c_str(), &info) == 0;
    }
};

TEST_F(SettingsFileTest, TheGamesOwnFileSetsAllFourGlobals)
{
    EXPECT_EQ(Run("runWindowed=true\nsoundVolume=0.500000\nmusicVolume=0.699999\n"
                  "currentLocale='de'\n"),
              0);
    EXPECT_TRUE(GetRunWindowed());
    EXPECT_EQ(GetCurrentLocale("en"), "de");
    // Lua prints numbers in short form, so 0.500000 comes back as "0.5".
    EXPECT_EQ(Eval("soundVolume"), "0.5");
    EXPECT_EQ(Eval("musicVolume"), "0.699999");
}

TEST_F(SettingsFileTest, OnlyExpectedTypesAndSafeLocaleNamesAreCopied)
{
    // No conversion takes place: the string '0.5' is not taken as a volume, nor the number 5 as a
    // locale. A locale with slashes and dots is dropped, while letters, an underscore and a hyphen
    // pass.
    const struct
    {
        const char* text;
        const char* globals; // runWindowed, soundVolume, musicVolume, currentLocale
    } cases[] = {
        {"runWindowed=1", "nil nil nil nil"},
        {"runWindowed='true' soundVolume='0.5' musicVolume={}", "nil nil nil nil"},
        {"currentLocale=5", "nil nil nil nil"},
        {"currentLocale='../../../tmp/evil'", "nil nil nil nil"},
        {"currentLocale='en_GB-x'", "nil nil nil en_GB-x"},
        {"runWindowed=false soundVolume=1 other=2", "false 1 nil nil"},
    };
    for (const auto& c : cases)
    {
        // One nil clears all five names, since Lua fills missing values in an assignment with nil.
        // Without this, a value from the previous case would look like a copied one.
        ASSERT_EQ(RunScriptBuffer("runWindowed, soundVolume, musicVolume, currentLocale, other = nil"), 0);
        Run(c.text);
        EXPECT_EQ(Eval("tostring(runWindowed) .. ' ' .. tostring(soundVolume) .. ' ' .. "
                       "tostring(musicVolume) .. ' ' .. tostring(currentLocale)"),
                  c.globals)
            << c.text;
        // A global outside the four known names stays behind in the file's own environment.
        EXPECT_EQ(Eval("other"), "nil") << c.text;
    }
    EXPECT_THAT(LogText(), HasSubstr("^5Settings: runWindowed ignored, wrong type or value\n"));
    EXPECT_FALSE(GetRunWindowed());
}

TEST_F(SettingsFileTest, LibrariesAndTheProgramsGlobalsAreOutOfReach)
{
    const std::string marker = Path("marker");
    // Each %s is replaced by the marker's path, so a command that got through would leave a file
    // there.
    const char* attacks[] = {
        "os.execute('touch %s')",
        "io.open('%s', 'w'):close()",
        "require('os').execute('touch %s')",
        "loadstring(\"os.execute('touch %s')\")()",
        "getfenv(0).os.execute('touch %s')",
        "x = ('%s'):rep(2)",
    };
    ASSERT_EQ(RunScriptBuffer("secret = 1"), 0);
    for (const char* attack : attacks)
    {
        std::string text = attack;
        const size_t at = text.find("%s");
        if (at != std::string::npos)
            text.replace(at, 2, marker);
        // The volume is set on the line before the failing one. It must arrive although the run as
        // a whole reports an error.
        EXPECT_NE(Run("soundVolume=0.25\n" + text), 0) << text;
        EXPECT_FALSE(Exists("marker")) << text;
        EXPECT_EQ(Eval("soundVolume"), "0.25") << text;
    }
    // "secret" exists in the program's state but reads as nil in the file, so the comparison
    // yields true.
    EXPECT_EQ(Run("runWindowed = secret == nil"), 0);
    EXPECT_TRUE(GetRunWindowed());
}

TEST_F(SettingsFileTest, RunawayFilesAreStopped)
{
    // The endless loop is broken off with a runtime error, and the value assigned before it is
    // still copied.
    EXPECT_EQ(Run("runWindowed=true while true do end"), LUA_ERRRUN);
    EXPECT_THAT(LogText(), HasSubstr("settings file runs too long"));
    EXPECT_TRUE(GetRunWindowed());

    // Out of memory: told with the file's name, as Lua's message has no position.
    for (const char* text : {"s = 'xxxxxxxx' for i = 1, 40 do s = s .. s end", "t = {} for i = 1, 1e7 do t[i] = i end"})
    {
        // The first text doubles an 8-byte string up to 40 times, which would reach 8 TiB; the
        // second grows one table towards ten million entries. Both must end with a memory error.
        EXPECT_EQ(Run(text), LUA_ERRMEM) << text;
        EXPECT_THAT(m_log->GetLines().back(), HasSubstr(cFilePath(Path("settings.lua")).GetFullPath() + ": not enough memory")) << text;
    }
}

TEST_F(SettingsFileTest, MissingAndBrokenFilesAreReported)
{
    const cFilePath missing(Path("none.lua"));
    EXPECT_EQ(RunSettingsFile(missing), 1);
    EXPECT_THAT(LogText(), HasSubstr("^5luafile: error in file " + missing.GetFullPath() + "\n"));

    // A syntax error names the file and line, never the text, however long the file.
    const std::string path = cFilePath(Path("settings.lua")).GetFullPath();
    const std::string text = "runWindowed = true\nsoundVolume = '" + std::string(300000, 'x');
    EXPECT_EQ(Run(text), LUA_ERRSYNTAX);
    EXPECT_THAT(m_log->GetLines().back(), HasSubstr(":2: "));
    EXPECT_THAT(m_log->GetLines().back(), HasSubstr("settings.lua:2: "));
    EXPECT_LT(LogText().size(), 4000u);
    EXPECT_EQ(Run("runWindowed ="), LUA_ERRSYNTAX);
    EXPECT_THAT(m_log->GetLines().back(), HasSubstr("settings.lua:1: unexpected symbol near '<eof>'"));
    EXPECT_THAT(LogText(), Not(HasSubstr("Invalid buffer")));
}

} // namespace
