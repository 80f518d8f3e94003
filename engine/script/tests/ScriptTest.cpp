/*
 * Checks the life of the global Lua state, the running of buffers and files, the print and error
 * hooks, and the reading of configuration globals. The fixture creates the state and captures the
 * log, so a test runs a chunk and then looks at the status, the logged lines, or a value fetched
 * with Eval. Globals set by a chunk stay until the state is destroyed, which is why some tests
 * reset them or make a new state halfway.
 */
#include "engine/files/FilePath.h"
#include "engine/script/tests/ScriptTestFixture.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{

class ScriptTest : public ScriptTestFixture
{
};

TEST_F(ScriptTest, CreateAndDestroyReportTheirOutcome)
{
    // SetUp has already made a state, so this second creation is refused. The second DestroyScript
    // below fails the same way, with nothing left to destroy.
    EXPECT_FALSE(CreateScript());
    EXPECT_TRUE(DestroyScript());
    EXPECT_EQ(g_script, nullptr);
    EXPECT_FALSE(DestroyScript());
    const std::string log = LogText();
    EXPECT_THAT(log, HasSubstr("^7cScript^6: ^6CreateScript: Ok\n"));
    EXPECT_THAT(log, HasSubstr("^7CreateScript^6: ^5Script system already exists\n"));
    EXPECT_THAT(log, HasSubstr("^7DestroyScript^6: ^6Ok\n"));
    EXPECT_THAT(log, HasSubstr("^7DestroyScript^6: ^5Script system does not exist\n"));
}

TEST_F(ScriptTest, EveryStandardLibraryIsOpen)
{
    // Seven libraries give "table" and the three hooks give "function", joined into one string
    // without separators.
    EXPECT_EQ(Eval("type(string) .. type(table) .. type(io) .. type(os) .. type(math) .. "
                   "type(debug) .. type(package) .. type(_ALERT) .. type(_ERROR) .. "
                   "type(_VGK_PRINT)"),
              "tabletabletabletabletabletabletablefunctionfunctionfunction");
}

TEST_F(ScriptTest, RunScriptBufferReportsCompileAndRuntimeErrors)
{
    // The line count before and after shows that an empty buffer logs nothing at all.
    const size_t before = m_log->GetLines().size();
    EXPECT_EQ(RunScriptBuffer(""), 0);
    EXPECT_EQ(m_log->GetLines().size(), before);

    EXPECT_EQ(RunScriptBuffer("x ="), LUA_ERRSYNTAX);
    EXPECT_THAT(LogText(), HasSubstr("^7cScript^6: ^5Invalid buffer: x =\n"));

    EXPECT_EQ(RunScriptBuffer("error('boom')"), LUA_ERRRUN);
    // The buffer's own text serves as the chunk name, so Lua quotes it in front of the line
    // number.
    EXPECT_THAT(LogText(), HasSubstr("^7cScript^6: ^5[string \"error('boom')\"]:1: boom\n"));

    // An error value need not be a string. A table has no text to log, so its type is named
    // instead.
    EXPECT_EQ(RunScriptBuffer("error({})"), LUA_ERRRUN);
    EXPECT_THAT(LogText(), HasSubstr("(error object is a table value)"));

    // Nothing is left on the stack by either failure.
    EXPECT_EQ(lua_gettop(g_script), 0);
    EXPECT_EQ(RunScriptBuffer("y = 2"), 0);
    EXPECT_EQ(Eval("y"), "2");
}

TEST_F(ScriptTest, PrintHandsEachPieceToTheHook)
{
    // Replaces the hook with a Lua function that collects its arguments. It looks up the global
    // "pieces" on each call, so the loop below can give it a fresh table every time.
    ASSERT_EQ(RunScriptBuffer("pieces = {} "
                              "_VGK_PRINT = function(s) pieces[#pieces + 1] = s end"),
              0);
    const struct
    {
        const char* call;
        const char* pieces;
    } cases[] = {
        {"print('a', 1)", "a|\t|1|\n"},
        {"print('a', nil)", "a|\t|nil|\n"},
        {"print()", "\n"},
        {"print(true, 'x y')", "true|\t|x y|\n"},
    };
    // Tabs and the closing newline arrive as pieces of their own: print('a', 1) calls the hook
    // four times, and print() once, with just the newline.
    for (const auto& c : cases)
    {
        ASSERT_EQ(RunScriptBuffer(std::string("pieces = {} ") + c.call), 0) << c.call;
        EXPECT_EQ(Eval("table.concat(pieces, '|')"), c.pieces) << c.call;
    }
}

TEST_F(ScriptTest, PrintReachesTheLogUnchanged)
{
    // The percent signs must come through as they are, which they would not if the text were used
    // as a format string.
    ASSERT_EQ(RunScriptBuffer("print('100%s', '%d')"), 0);
    EXPECT_THAT(LogText(), HasSubstr("100%s\t%d\n"));
}

TEST_F(ScriptTest, PrintWithoutHookWritesStandardOutput)
{
    ::testing::internal::CaptureStdout();
    // A hook that is not a function, here the number 5, sends print to standard output instead.
    // The status is kept and checked only after the capture has ended, so a failure report is not
    // captured with it.
    const int status = RunScriptBuffer("_VGK_PRINT = 5 print('to', 'stdout')");
    // The text may still sit in the C library's buffer.
    std::fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "to\tstdout\n");
    EXPECT_THAT(LogText(), Not(HasSubstr("stdout")));
}

TEST_F(ScriptTest, PrintErrorsBecomeLuaErrors)
{
    EXPECT_EQ(RunScriptBuffer("tostring = function() return {} end print('x')"), LUA_ERRRUN);
    EXPECT_THAT(LogText(), HasSubstr("'tostring' must return a string to 'print'"));
    // The chunk replaced the global tostring, which Eval needs too, so the test goes on with a new
    // state.
    ASSERT_TRUE(DestroyScript());
    ASSERT_TRUE(CreateScript());

    EXPECT_EQ(RunScriptBuffer("_VGK_PRINT = function() error('hook failed') end print('x')"),
              LUA_ERRRUN);
    EXPECT_THAT(LogText(), HasSubstr("hook failed"));
    // An error raised in the hook is an ordinary Lua error that a script can catch with pcall.
    ASSERT_EQ(RunScriptBuffer("ok = pcall(print, 'x')"), 0);
    EXPECT_EQ(Eval("ok"), "false");
}

TEST_F(ScriptTest, HooksToleratePoorArguments)
{
    const size_t before = m_log->GetLines().size();
    // No argument, a table and nil log nothing, not even an empty line.
    EXPECT_EQ(RunScriptBuffer("_VGK_PRINT() _VGK_PRINT({}) _VGK_PRINT(nil)"), 0);
    EXPECT_EQ(m_log->GetLines().size(), before);

    // With several arguments the last one is logged. Unlike the print hook, a call without usable
    // text still logs a line, with nothing after the prefix.
    EXPECT_EQ(RunScriptBuffer("_ALERT('alarm') _ERROR('first', 'last') _ALERT() _ALERT({})"), 0);
    const std::string log = LogText();
    EXPECT_THAT(log, HasSubstr("^7cScript^6: ^5alarm\n"));
    EXPECT_THAT(log, HasSubstr("^7cScript^6: ^5last\n"));
    EXPECT_THAT(log, HasSubstr("^7cScript^6: ^5\n"));
}

TEST_F(ScriptTest, ConfigurationGlobals)
{
    // Only the boolean true switches windowed mode on; 1 and 'true' count as false. A locale given
    // as the number 7 is read as "7", while a table falls back to the default.
    const struct
    {
        const char* chunk;
        bool windowed;
        const char* locale;
    } cases[] = {
        {"", false, "en"},
        {"runWindowed=true currentLocale='de'", true, "de"},
        {"runWindowed=1", false, "en"},
        {"runWindowed='true'", false, "en"},
        {"runWindowed=false currentLocale=7", false, "7"},
        {"currentLocale={}", false, "en"},
    };
    for (const auto& c : cases)
    {
        // The globals outlive each chunk, so the previous case has to be wiped first.
        ASSERT_EQ(RunScriptBuffer("runWindowed=nil currentLocale=nil"), 0);
        ASSERT_EQ(RunScriptBuffer(c.chunk), 0) << c.chunk;
        EXPECT_EQ(GetRunWindowed(), c.windowed) << c.chunk;
        EXPECT_EQ(GetCurrentLocale("en"), c.locale) << c.chunk;
    }
    EXPECT_EQ(lua_gettop(g_script), 0);
}

TEST_F(ScriptTest, ConfigurationReadsSurviveARaisingGlobalTable)
{
    // Neither global exists, so reading one calls __index, which raises. Outside a protected call
    // such an error would make Lua end the program.
    ASSERT_EQ(RunScriptBuffer("setmetatable(_G, {__index = function() error('no') end})"), 0);
    EXPECT_FALSE(GetRunWindowed());
    EXPECT_EQ(GetCurrentLocale("en"), "en");
    EXPECT_EQ(lua_gettop(g_script), 0);
}

TEST_F(ScriptTest, WithoutAStateNothingRuns)
{
    // The fixture's TearDown tests g_script first, so destroying the state here is allowed.
    ASSERT_TRUE(DestroyScript());
    EXPECT_NE(RunScriptBuffer("x = 1"), 0);
    EXPECT_FALSE(GetRunWindowed());
    EXPECT_EQ(GetCurrentLocale("en"), "en");
}

TEST_F(ScriptTest, LuaFileRunsTextsWithEitherMark)
{
    WriteFile(Path("plain.lua"), "plain = 'yes'");
    WriteFile(Path("utf8.lua"), "\xEF\xBB\xBFutf8 = 'yes'");
    // A little-endian mark followed by two bytes for each character. The text contains zero bytes,
    // so the string is built with an explicit length: sizeof gives 13, less the terminator makes
    // 12.
    const char utf16[] = "\xFF\xFEu\0=\0'\0\xE9\0'\0";
    WriteFile(Path("utf16.lua"), std::string(utf16, sizeof(utf16) - 1));
    EXPECT_EQ(luafile(cFilePath(Path("plain.lua"))), 0);
    EXPECT_EQ(luafile(cFilePath(Path("utf8.lua"))), 0);
    EXPECT_EQ(luafile(cFilePath(Path("utf16.lua"))), 0);
    EXPECT_EQ(Eval("plain .. utf8"), "yesyes");
    // The character E9 reaches Lua as its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(Eval("u"), "\xC3\xA9");
}

TEST_F(ScriptTest, LuaFileReportsUnreadableAndFailingFiles)
{
    const cFilePath missing(Path("missing.lua"));
    EXPECT_EQ(luafile(missing), 1);
    EXPECT_THAT(LogText(),
                HasSubstr("^5luafile: error in file " + missing.GetFullPath() + "\n"));

    // A failing file is named with its line and Lua's message, on one line and once.
    const struct
    {
        const char* name;
        const char* text;
        int status;
        const char* line;
    } cases[] = {
        {"syntax.lua", "x = 1\ny = 2\nif then\nz = 3\n", LUA_ERRSYNTAX, ":3: unexpected symbol near 'then'"},
        {"runtime.lua", "local t = {}\nerror('boom')\n", LUA_ERRRUN, ":2: boom"},
        {"empty.lua", "", 1, ": empty or not read to its end"},
    };
    for (const auto& c : cases)
    {
        WriteFile(Path(c.name), c.text);
        // The count taken before the run proves that a failure adds exactly one line.
        const size_t before = m_log->GetLines().size();
        EXPECT_EQ(luafile(cFilePath(Path(c.name))), c.status) << c.name;
        ASSERT_EQ(m_log->GetLines().size(), before + 1) << c.name << "\n" << LogText();
        EXPECT_THAT(m_log->GetLines().back(), HasSubstr(Path(c.name) + c.line)) << c.name;
        // RunScriptBuffer logs that text for a syntax error; a file must be reported by name and
        // line instead.
        EXPECT_THAT(m_log->GetLines().back(), Not(HasSubstr("Invalid buffer"))) << c.name;
    }
}

} // namespace
