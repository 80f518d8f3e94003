/*
 * Tests the application layer part by part: random numbers, message box flags and commands,
 * loading and opening of windows, screen changes, sprite lookups and the widescreen bars. The
 * tests work directly on the app and game that the fixture provides, and those that need the
 * standard windows, screens or profiles call Init first. Tests that compare random results set the
 * seed beforehand, because a successful draw moves it on.
 */
#include "AppFixture.h"

#include "engine/base/FixedStep.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LocaleTable.h"
#include "engine/render/Batch.h"
#include "engine/render/Render.h"
#include "game/framework/Player.h"

#include <algorithm>

namespace
{
// The expected seeds fit seed * 69069 + 1 modulo 2^32: 0 gives 1, then 69070, then 4770595831 -
// 4294967296 = 475628535. The results fit the low 15 bits of the new seed modulo the size of the
// range: 69070 leaves 3534, and 3534 % 100 is 34.
TEST_F(AppTest, RandomFollowsItsSequenceFromSeedZero)
{
    app->SetSeed(0);
    const int expected[] = {1, 34, 15};
    const uint32_t seeds[] = {1u, 69070u, 475628535u};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(app->Random(0, 99), expected[i]);
        EXPECT_EQ(app->GetSeed(), seeds[i]);
    }
}

TEST_F(AppTest, RandomWithAnEmptyOrReversedRangeAnswersMinAndKeepsTheSeed)
{
    struct Case
    {
        int min, max, result;
        bool steps;
    };
    // A reversed range returns min and leaves the seed at 0, while 3..3 has a single possible
    // value and still steps the seed to 1. The last range spans 2^32 values, a size that 32 bits
    // cannot hold, and must still give min + 1 from the new seed 1.
    const Case cases[] = {{5, 4, 5, false}, {10, 0, 10, false}, {3, 3, 3, true},
                          {INT32_MIN, INT32_MAX, INT32_MIN + 1, true}};
    for (const Case& c : cases)
    {
        app->SetSeed(0);
        EXPECT_EQ(app->Random(c.min, c.max), c.result) << c.min << ".." << c.max;
        EXPECT_EQ(app->GetSeed(), c.steps ? 1u : 0u) << c.min << ".." << c.max;
    }
}

TEST_F(AppTest, SeedFromTheTimeOfDay)
{
    // The seed is the seconds since midnight times 1000: 12 * 3600 + 34 * 60 + 56 = 45296.
    EXPECT_EQ(cMiddle::SeedFromTime(12, 34, 56), 45296000u);
    EXPECT_EQ(cMiddle::SeedFromTime(23, 59, 59), 86399000u);
    app->SetSeed(cMiddle::SeedFromTime(12, 34, 56));
    EXPECT_EQ(app->Random(1, 6), 6);
}

TEST_F(AppTest, MessageBoxLookByFlags)
{
    (*gLocaleTable)["Ok"] = "OK!";
    (*gLocaleTable)["Cancel"] = "Back";
    (*gLocaleTable)["Yes"] = "Sure";
    (*gLocaleTable)["No"] = "Nope";
    struct Case
    {
        int flags;
        const char* icon;
        const char* first;
        const char* second;
        bool keep;
    };
    // 0x101 and 0x104 differ only in the low digit and only in the icon, so that digit picks the
    // icon and 0x100 stands for a single Ok button. The last two rows yield neither icon nor
    // captions and set keepCaptions instead. The captions are the locale entries, not their keys.
    const Case cases[] = {
        {0x408, "icon_question", "Sure", "Nope", false}, {0x101, "icon_error", "OK!", "", false},
        {0x202, "icon_info", "OK!", "Back", false},      {0x104, "icon_warning", "OK!", "", false},
        {0x003, "", "", "", true},                       {0x800, "", "", "", true},
    };
    for (const Case& c : cases)
    {
        const cMessageBoxLook look = GetMessageBoxLook(c.flags);
        EXPECT_EQ(look.icon, c.icon) << std::hex << c.flags;
        EXPECT_EQ(look.first, c.first) << std::hex << c.flags;
        EXPECT_EQ(look.second, c.second) << std::hex << c.flags;
        EXPECT_EQ(look.keepCaptions, c.keep) << std::hex << c.flags;
    }
}

// Start-up with an empty data folder: every window exists (empty) and the menu is current.
TEST_F(AppTest, StartUpWithoutDataReachesTheMenu)
{
    app->SetSeed(0);
    ASSERT_EQ(app->Init(), 0);
    ASSERT_NE(app->GetCurrentWidget(), nullptr);
    EXPECT_EQ(app->GetCurrentWidget()->GetName(), "menu");
    EXPECT_EQ(game->GetWidgets().size(), 4u);
    EXPECT_NE(game->GetGUI()->FindWnd("the_end"), nullptr);
    EXPECT_EQ(g_shortfallColor, "^FF8A7AFF");
    EXPECT_FALSE(game->m_runWhileInactive);
    EXPECT_TRUE(game->GetGUI()->IsCursorVisible());
    EXPECT_EQ(app->GetPlayer()->id, "plr000");
}

TEST_F(AppTest, OpenWindowClosesTheOthersButTheAchievementPopup)
{
    cGUI* gui = game->GetGUI();
    for (const char* name : {"menu", "options", "level_achieve"})
        app->LoadWindow(name, "{StaticPath}/gui/none.lua", nullptr);
    gui->ShowWnd("menu");
    gui->ShowWnd("level_achieve");
    app->OpenWindow("options", 1);
    // No update runs between the call and this check: windows loaded without a function are hidden
    // at once, unlike those in MessageBoxCommands, which fade first.
    EXPECT_FALSE(gui->IsWndShown("menu"));
    EXPECT_TRUE(gui->IsWndShown("level_achieve"));
    EXPECT_TRUE(gui->IsWndShown("options"));
    EXPECT_EQ(app->GetOpenMode(), 1);

    // An unknown window leaves the shown ones (and the open mode) as they were.
    app->OpenWindow("no_such_window", 2);
    EXPECT_TRUE(gui->IsWndShown("options"));
    EXPECT_TRUE(gui->IsWndShown("level_achieve"));
    EXPECT_EQ(app->GetOpenMode(), 1);
}

TEST_F(AppTest, LoadWindowRunsTheLayoutsFillWindow)
{
    WriteFile(root + "/data/gui/probe.lua", "function FillWindow(w) filled = (w ~= nil) end");
    WriteFile(root + "/data/gui/broken.lua", "function FillWindow(w) error('boom') end");
    ASSERT_NE(app->LoadWindow("probe", "{StaticPath}/gui/probe.lua", nullptr), nullptr);
    // An error inside FillWindow is dropped; the window still exists.
    EXPECT_NE(app->LoadWindow("broken", "{StaticPath}/gui/broken.lua", nullptr), nullptr);
    EXPECT_NE(game->GetGUI()->FindWnd("broken"), nullptr);
    // Loading leaves a window hidden; showing it is a separate step.
    EXPECT_FALSE(game->GetGUI()->IsWndShown("probe"));
}

TEST_F(AppTest, MessageBoxCommands)
{
    app->Init();
    const std::string second = app->NewPlayer("second");
    ASSERT_EQ(second, "plr001");
    // The second argument is the answer given in the box. With 1 the question was declined, so the
    // profile stays and the selection window opens.
    app->RunMessageBoxCommand("delete,plr001,plr000", 1);
    EXPECT_EQ(app->GetProfiles().count("plr001"), 1u) << "cancelled: nothing deleted";
    EXPECT_TRUE(game->GetGUI()->IsWndShown("profile_select"));

    // Makes the profile to be deleted the active one, so that the command has to switch to plr000,
    // its last field, before it removes plr001.
    app->Logon("plr001");
    app->RunMessageBoxCommand("delete,plr001,plr000", 0);
    EXPECT_EQ(app->GetActivePlayer()->id, "plr000") << "logged on before the delete";
    EXPECT_EQ(app->GetProfiles().count("plr001"), 0u);
    EXPECT_FALSE(Exists(AppFile("profile/plr001")));

    app->RunMessageBoxCommand("profile_new", 1);
    EXPECT_TRUE(game->GetGUI()->IsWndShown("profile_new"));
    // The game's windows fade out before they are hidden.
    for (int i = 0; i < 25; ++i)
        game->GetGUI()->Update(kFixedStep);
    EXPECT_FALSE(game->GetGUI()->IsWndShown("profile_select"));
    app->RunMessageBoxCommand("exit_game", 1);
    EXPECT_TRUE(game->GetGUI()->IsWndShown("menu"));
    // An unknown verb changes nothing, so the menu stays shown.
    app->RunMessageBoxCommand("unknown,verb", 0);
    EXPECT_TRUE(game->GetGUI()->IsWndShown("menu"));
}

TEST_F(AppTest, ChangeScreenOnlyToTheFourGameScreens)
{
    app->Init();
    vgk::cWidget* start = app->GetCurrentWidget();
    // The first two calls are refused, one for a target that is not a game screen and one because
    // target and origin are the same; only the third changes the widget.
    app->ChangeScreen("splash", "menu");
    EXPECT_EQ(app->GetCurrentWidget(), start);
    app->ChangeScreen("map", "map");
    EXPECT_EQ(app->GetCurrentWidget(), start);
    app->ChangeScreen("map", "menu");
    EXPECT_EQ(app->GetCurrentWidget()->GetName(), "map");
}

TEST_F(AppTest, SpriteLookupsOfMissingSprites)
{
    // A missing sprite is an ordinary answer and not an error: null texture, no frames, duration
    // 0.
    const cSpriteInfoEx none = app->GetSpriteInfoEx("");
    EXPECT_EQ(none.texture, nullptr);
    EXPECT_EQ(none.frameCount, 0);
    EXPECT_EQ(app->GetSpriteInfoEx("nothing").texture, nullptr);
    EXPECT_EQ(app->GetSpriteDuration("nothing"), 0.0f);
}

// The side bars beside a 4:3 area in a 16:9 client: each overlaps the area by one pixel and
// reaches one pixel past the window's edge; the right one is the texture mirrored.
TEST_F(AppTest, WidescreenBarsBesideTheFourByThreeArea)
{
    ASSERT_NE(g_render, nullptr);
    // The 4:3 area in a height of 720 is 720 * 4 / 3 = 960 wide, which leaves (1280 - 960) / 2 =
    // 160 on either side. With the extra pixels the bars run from -1 to 161 and from 1119 to 1281.
    g_render->FullViewport() = cRenderViewport{0, 0, 1280, 720};
    cBatch* batch = game->GetBatch();
    app->DrawWidescreenBars(batch);
    ASSERT_EQ(batch->GetRunCount(), 1);
    // Two bars of two triangles each make 2 * 6 = 12 vertices, and both bars have to fit in one
    // run.
    ASSERT_EQ(batch->GetRun(0).count, 12);
    const cBatchVertex* v = batch->GetVertices();
    struct Bar
    {
        float x0, x1, u0, u1;
    };
    const Bar bars[] = {{-1.0f, 161.0f, 0.0f, 1.0f}, {1119.0f, 1281.0f, 1.0f, 0.0f}};
    for (int b = 0; b < 2; ++b)
    {
        // The u value is remembered along with each x extreme, because mirroring shows only in
        // which edge has which u: the right bar has 1 at its left edge and 0 at its right. The
        // order of the six vertices does not matter this way.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, uAtMinX = 0, uAtMaxX = 0;
        for (int i = b * 6; i < b * 6 + 6; ++i)
        {
            if (v[i].x < minX)
                minX = v[i].x, uAtMinX = v[i].u;
            if (v[i].x > maxX)
                maxX = v[i].x, uAtMaxX = v[i].u;
            minY = std::min(minY, v[i].y);
            maxY = std::max(maxY, v[i].y);
        }
        EXPECT_EQ(minX, bars[b].x0) << b;
        EXPECT_EQ(maxX, bars[b].x1) << b;
        EXPECT_EQ(minY, 0.0f) << b;
        EXPECT_EQ(maxY, 720.0f) << b;
        EXPECT_EQ(uAtMinX, bars[b].u0) << b;
        EXPECT_EQ(uAtMaxX, bars[b].u1) << b;
    }
}
}  // namespace
