#include "engine/gui/tests/ConsoleTestFixture.h"

#include "engine/gui/EngineHost.h"
#include "engine/log/Log.h"
#include "engine/render/Batch.h"
#include "engine/script/Script.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The engine core's part for the console alone: each line runs in the program's Lua state.
class cScriptHost : public cEngineHost
{
public:
    cScriptHost() { g_engineHost = this; }
    ~cScriptHost() override { g_engineHost = nullptr; }
    cGUI* GetGUI() const override { return nullptr; }
    bool IsCJK() const override { return false; }
    void SetWindowTitle(const std::string&) override {}
    void ChangeLocale(const std::string&) override {}
    int RunConsoleLine(const std::string& line) override { return RunScriptBuffer(line); }
};
} // namespace

TEST_F(ConsoleTest, TypedLuaRunsAndItsOutputShows)
{
    cLog log;
    cScriptHost host;
    ASSERT_TRUE(CreateScript());
    cConsole console(1024, 768, 640);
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
