/*
 * Checks the game core through its public calls: fixed steps, pause, input routing, focus,
 * rendering, the console and locale changes. Most tests focus a recording screen, call the game as
 * the platform would and compare what reached the screen. The locale tests instead write script
 * files into the temporary data folder and read the results from the console's lines and a Lua
 * table. Time comes in only as the dt handed to Update, so step counts are exact.
 */
#include "GameFixture.h"

#include "engine/audio/SoundManager.h"
#include "engine/gui/Console.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowFunction.h"
#include "engine/log/Log.h"
#include "engine/render/Render.h"
#include "engine/script/Script.h"

#include <lua.hpp>

namespace
{
// A step is 1/30 s, and an update runs one at most. A 0.1 s frame leaves about 0.0333 rather than
// 0.0667, so time beyond one further step is dropped. That rest lies just under the float value of
// 1/30, so it takes the next 0.001 s frame to set off the second step.
TEST_F(GameTest, AccumulatorRunsAtMostOneStepAndCarriesTheRest)
{
    const struct
    {
        std::vector<float> frames;
        std::vector<int> stepsAfterEach;
        float remainder;
    } cases[] = {
        {{0.1f}, {1}, 0.0333333276f},
        {{0.05f}, {1}, 0.0166666657f},
        {{0.02f, 0.02f}, {0, 1}, 0.02f + 0.02f - 1.0f / 30.0f},
        {{0.1f, 0.001f}, {1, 2}, 0.0333333276f + 0.001f - 1.0f / 30.0f},
    };
    for (const auto& c : cases)
    {
        auto* screen = new cRecordingWidget("s" + std::to_string(game->GetWidgets().size()));
        game->SetFocus(screen->GetName());
        // Each case starts from an empty accumulator; the rest left by the case before would move
        // its steps.
        g_stepAccumulator = 0.0f;
        for (size_t i = 0; i < c.frames.size(); ++i)
        {
            game->Update(c.frames[i]);
            EXPECT_EQ(screen->steps, c.stepsAfterEach[i]) << "frame " << i;
            EXPECT_EQ(game->GetFrameTime(), c.frames[i]);
        }
        EXPECT_EQ(g_stepAccumulator, c.remainder);
        EXPECT_EQ(screen->ticks, c.frames);  // every frame, with the real dt
    }
}

TEST_F(GameTest, ASoundStartsAgainThreeStepsLater)
{
    ASSERT_NE(g_soundManager, nullptr);
    new vgk::cSoundManager::cSoundBuffer("take", 0);  // a name to find; nothing to play
    game->SetFocus((new cRecordingWidget("play"))->GetName());
    EXPECT_TRUE(g_soundManager->StartsAnew("take"));
    EXPECT_FALSE(g_soundManager->StartsAnew("take"));
    game->Update(0.01f);  // no step yet
    EXPECT_FALSE(g_soundManager->StartsAnew("take"));
    // The accumulator reaches 0.04 here, which runs step one and leaves 0.0067. The next 0.04
    // makes 0.0467 for step two and leaves 0.0133, and the last makes 0.0533 for step three. The
    // refused attempts in between do not put off the restart.
    game->Update(0.03f);
    game->Update(0.04f);
    EXPECT_FALSE(g_soundManager->StartsAnew("take"));  // two steps: 67 ms
    game->Update(0.04f);
    EXPECT_TRUE(g_soundManager->StartsAnew("take"));
}

TEST_F(GameTest, PauseStopsStepTickAndInputButNotLocaleEvents)
{
    auto* screen = new cRecordingWidget("play");
    game->SetFocus("play");
    game->m_pauseCounter = 1;
    // Long enough for a step and a tick if the game were not paused.
    game->Update(0.1f);
    game->OnKeyDown('A');
    game->OnChar('a');
    game->OnMouseDown(0, 1, 2);
    game->OnMouseUp(0, 1, 2);
    game->OnMouseMove(1, 2);
    game->OnMouseWheel(1);
    EXPECT_EQ(screen->steps, 0);
    EXPECT_TRUE(screen->ticks.empty());
    EXPECT_TRUE(screen->events.empty());
    game->ChangeLocale("en");
    ASSERT_EQ(screen->events.size(), 1u);
    EXPECT_EQ(screen->events[0].first, WEVT_LOCALECHANGED);

    game->m_pauseCounter = 0;
    game->Update(0.01f);
    EXPECT_EQ(screen->ticks.size(), 1u);
}

TEST_F(GameTest, InputReachesTheScreenWhenNothingBeforeItTakesIt)
{
    auto* screen = new cRecordingWidget("play");
    game->SetFocus("play");
    game->m_consoleEnabled = true;
    EXPECT_EQ(game->OnKeyDown(0x27), 0);
    game->OnChar(0x263A);
    game->OnMouseDown(2, 5, 6);
    game->OnMouseUp(1, 5, 6);
    // x goes into the low 16 bits and y into the high ones. If x were sign-extended, 0xFFFF would
    // become -1 and set every bit, making the whole value negative.
    game->OnMouseMove(0xFFFF, 767);
    game->OnMouseWheel(-2);
    game->OnMouseWheel(0);  // no turn, no event
    const std::vector<std::pair<int, intptr_t>> expected = {
        {WEVT_KEYDOWN, 0x27}, {WEVT_CHAR, 0x263A}, {WEVT_MOUSEDOWN, 2},
        {WEVT_MOUSEUP, 1}, {WEVT_MOUSEMOVE, (767 << 16) | 0xFFFF}, {WEVT_MOUSEWHEEL, -2},
    };
    EXPECT_EQ(screen->events, expected);
    EXPECT_GT(screen->events[4].second, 0);  // packed as unsigned halves
    // The screen's return value comes back through OnKeyDown, so the caller learns whether the key
    // was taken.
    screen->consume = 1;
    EXPECT_EQ(game->OnKeyDown('A'), 1);
}

class IgnoringFunction : public vgk::cWindowFunction
{
public:
    // Returns 0 throughout, so the 1 that OnMouseUp gives below does not come from this callback.
    int Call(vgk::cWindow*, int, int, int) override { return 0; }
};

TEST_F(GameTest, ModalWindowTakesEveryMouseReleaseBeforeTheScreen)
{
    auto* screen = new cRecordingWidget("play");
    game->SetFocus("play");
    game->Resize(1024, 768);
    vgk::cWindow* window = game->GetGUI()->CreateWnd("box", new IgnoringFunction());
    ASSERT_NE(window, nullptr);
    window->SetModal(true);
    window->SetActive(true);
    game->GetGUI()->ShowWnd("box");
    EXPECT_EQ(game->OnMouseUp(0, 10, 10), 1);
    EXPECT_EQ(game->OnMouseUp(2, 10, 10), 1);
    for (const auto& event : screen->events)
        EXPECT_NE(event.first, WEVT_MOUSEUP);
}

TEST_F(GameTest, SetFocusSwitchesScreensAndKeepsTheCurrentOneOnBadNames)
{
    auto* menu = new cRecordingWidget("menu");
    auto* map = new cRecordingWidget("map");
    game->SetFocus("menu");
    // A value other than zero shows whether SetFocus touched the counter: only a real switch sets
    // it back to 0.
    game->m_pauseCounter = 2;
    game->SetFocus("menu");  // already current: nothing changes
    EXPECT_EQ(menu->activations, 1);
    EXPECT_EQ(menu->deactivations, 0);
    EXPECT_EQ(game->m_pauseCounter, 2);

    // The name must be found before the old screen is deactivated, or a wrong name would leave the
    // game with a screen that was already shut down.
    game->SetFocus("nowhere");
    EXPECT_EQ(game->GetCurrentWidget(), menu);
    EXPECT_EQ(menu->deactivations, 0);

    game->SetFocus("map");
    EXPECT_EQ(menu->deactivations, 1);
    EXPECT_EQ(map->activations, 1);
    EXPECT_EQ(game->GetCurrentWidget(), map);
    EXPECT_EQ(game->m_pauseCounter, 0);
}

TEST_F(GameTest, RenderWithoutAScreenClearsToDarkTealAndCountsTheFrame)
{
    game->Render();
    game->Render();
    EXPECT_EQ(game->m_frameCounter, 2);
    ASSERT_NE(g_render->GetDevice(), nullptr);
    // The colour is ARGB: full alpha, no red, and 0x3F each of green and blue.
    EXPECT_EQ(g_render->GetDevice()->clearColor, 0xFF003F3Fu);
}

// The core opens the log with a console of five sixths of the screen, which takes every line.
TEST_F(GameTest, ConsoleDropsFiveSixthsAndReceivesTheLog)
{
    ASSERT_NE(game->GetConsole(), nullptr);
    // Five sixths of a screen height of 768 is 640.
    EXPECT_EQ(game->GetConsole()->GetDropHeight(), 640.0f);
    EXPECT_EQ(g_engineHost, game);
    Log("cGUI", "^5", "Window with name '%s' not found!", "menu");
    // The category is written in ^7 and the colon in ^6; the colour passed to Log then starts the
    // formatted text.
    EXPECT_EQ(game->GetConsole()->GetLines().back(),
              "^7cGUI^6: ^5Window with name 'menu' not found!");
}

// Letters, '-' and '_' pass up to 16 characters; the 17-letter name falls back to "en", as do
// names with dots, slashes, quotes or spaces. The name becomes part of file and folder paths, so
// nothing that could change a path may get through.
TEST(SafeLocaleName, OnlyPlainShortNamesPass)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"en", "en"}, {"pt-BR", "pt-BR"}, {"zh_TW", "zh_TW"}, {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"abcdefghijklmnopq", "en"}, {"", "en"}, {"../etc", "en"}, {"x')os.exit()--", "en"},
        {"de fr", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeLocaleName(c.in), c.out) << c.in;
}

std::vector<std::string> UpdateTextureCalls()
{
    std::vector<std::string> calls;
    lua_getglobal(g_script, "calls");
    for (int i = 1;; ++i)
    {
        lua_rawgeti(g_script, -1, i);
        if (lua_isnil(g_script, -1))
        {
            // Pops the nil and the table together, leaving the Lua stack as it was found.
            lua_pop(g_script, 2);
            return calls;
        }
        // Copied into a std::string before the pop, since Lua may free the text once it is off the
        // stack.
        calls.push_back(lua_tostring(g_script, -1));
        lua_pop(g_script, 1);
    }
}

// The font and texture folders fall back separately: "ja" has a font folder but no texture folder,
// so it gets font/ja with texture/locale/en. Without a locale file the whole locale becomes "en",
// and IsCJK follows the locale in use, so asking for "zh" gives false.
TEST_F(GameTest, ChangeLocaleLoadsTheFileAndSwapsFolders)
{
    const struct
    {
        const char* name;
        bool localeFile;
        bool fontFolder;
        const char* locale;
        bool cjk;
        bool warned;
        std::vector<std::string> calls;
    } cases[] = {
        {"ja", true, true, "ja", true, false,
         {"{StaticPath}/font/ja", "{StaticPath}/texture/locale/en"}},
        {"zh", false, false, "en", false, true,
         {"{StaticPath}/font/en", "{StaticPath}/texture/locale/en"}},
        {"de')x('", false, false, "en", false, true,
         {"{StaticPath}/font/en", "{StaticPath}/texture/locale/en"}},
    };
    const auto fallbackWarnings = [] {
        size_t n = 0;
        for (const std::string& line : g_game->GetConsole()->GetLines())
            n += line.find("not found, change to en") != std::string::npos;
        return n;
    };
    // The fallback needs this file, so it exists before any case runs.
    WriteFile("data/conf/locale_en.lua", "loaded = 'en'\n");
    for (const auto& c : cases)
    {
        if (c.localeFile)
            WriteFile(std::string("data/conf/locale_") + c.name + ".lua", "loaded = 'x'\n");
        if (c.fontFolder)
            MakeFolder(std::string("data/font/") + c.name);
        // A fresh table for each case, so calls recorded by the previous one are not compared
        // again.
        ASSERT_EQ(RunScriptBuffer("calls = {} function updateTextures(p) calls[#calls + 1] = p end"), 0);
        // The console keeps its lines from case to case, so only the increase belongs to this one.
        const size_t warningsBefore = fallbackWarnings();
        game->ChangeLocale(c.name);
        EXPECT_EQ(fallbackWarnings() - warningsBefore, c.warned ? 1u : 0u) << c.name;
        EXPECT_EQ(game->GetLocale(), c.locale) << c.name;
        EXPECT_EQ(game->IsCJK(), c.cjk) << c.name;
        EXPECT_EQ(UpdateTextureCalls(), c.calls) << c.name;
    }
}
}  // namespace

namespace
{
// A locale file that is there but does not run is told apart from a missing one, and "en" is
// not run a second time when it is the one that failed.
TEST_F(GameTest, ALocaleFileThatDoesNotRunSaysWhy)
{
    const struct
    {
        const char* name;
        const char* text;
        const char* locale;
        std::vector<std::string> lines;
    } cases[] = {
        {"en", "", "en",
         {"locale_en.lua: empty or not read to its end", "locale_en.lua did not run, texts keep their keys"}},
        {"de", "setLocale('a',\n", "en",
         {"locale_de.lua:2: unexpected symbol near '<eof>'", "locale_de.lua did not run, change to en"}},
    };
    for (const auto& c : cases)
    {
        // In the "en" case the write after this one replaces the good file with the broken one; in
        // the "de" case it stays as the working fallback.
        WriteFile("data/conf/locale_en.lua", "loaded = 'en'\n");
        WriteFile(std::string("data/conf/locale_") + c.name + ".lua", c.text);
        ASSERT_EQ(RunScriptBuffer("function updateTextures(p) end"), 0);
        // A reference, not a copy: the lines that ChangeLocale adds show up in it, and those from
        // index `before` on are the new ones.
        const auto& lines = g_game->GetConsole()->GetLines();
        const size_t before = lines.size();
        game->ChangeLocale(c.name);
        EXPECT_EQ(game->GetLocale(), c.locale) << c.name;
        std::vector<std::string> warnings(lines.begin() + static_cast<long>(before), lines.end());
        ASSERT_EQ(warnings.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < warnings.size(); ++i)
            EXPECT_NE(warnings[i].find(c.lines[i]), std::string::npos) << warnings[i];
    }
}
}  // namespace
