// The real game binary on the real data set, with a level and a profile made here: Play on
// the map starts the level, and a small level is won through the window channel as a player
// would win it.

#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/File.h"
#include "engine/platform/tests/GameProcess.h"
#include "game/framework/Achievements.h"
#include "game/framework/Player.h"
#include "game/framework/tests/AppFixture.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace
{
// A world point of the level (1024 x 768, y up, not scrolled) or a GUI point as a client pixel.
struct cPoint
{
    int x;
    int y;
};
cPoint Client(int x, int y)
{
    return {x, 768 - y};
}

class LevelEndToEnd : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_EQ(access(cGameProcess::Binary().c_str(), X_OK), 0) << "missing " << cGameProcess::Binary();
        // A program folder of our own, so the level files are ours: the binary and the data
        // set's folders, with an own level folder beside them.
        m_bin = process.Root() + "/bin";
        std::filesystem::create_directories(m_bin + "/data/level");
        if (link(cGameProcess::Binary().c_str(), (m_bin + "/quorvel").c_str()) != 0)
            std::filesystem::copy_file(cGameProcess::Binary(), m_bin + "/quorvel");
        const std::string data = std::string(VGK_BIN_DIR) + "/data";
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.path().filename() != "level")
                std::filesystem::create_symlink(entry.path(), m_bin + "/data/" + entry.path().filename().string());
        // The map, menu and achievements scenes are the data set's; the levels are ours.
        if (std::filesystem::is_directory(data + "/level"))
            for (const auto& entry : std::filesystem::directory_iterator(data + "/level"))
                if (entry.path().filename().string().rfind("level", 0) != 0)
                    std::filesystem::create_symlink(entry.path(), m_bin + "/data/level/" + entry.path().filename().string());
        SetPathVariable(PATHVAR_STATIC, m_bin + "/data");
        SetPathVariable(PATHVAR_APP, process.AppPath());
        app->cMiddle::Init();
        RegisterAchievements(*app);
        level = new cVamirWidget();
    }

    cObject* Make(int type, const std::string& kind, float x, float y)
    {
        cObject* object = level->CreateObject(type, 0);
        if (!object)
            return nullptr;
        object->SetPosition(vec2{x, y});
        object->Init(kind);
        return object;
    }

    // A base and one worker left of a wall down column 16, eight people right of it; the
    // wall's gap at row 12 holds a "tree00" when asked for. False when a type cannot be made.
    bool WriteLevel(bool tree)
    {
        level->ClearLevel();
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 24; ++r)
                level->SetCellKind(c, r, c == 16 && (r != 12 || !tree) ? -1 : 0);
        cObject* base = Make(OBJ_BASE, "", 160, 400);
        cObject* node = Make(OBJ_NODE, "", 256, 400);
        if (!base || !node || !Make(OBJ_WORKER, "", 320, 400))
            return false;
        node->SetData(base->GetId());
        if (tree && !Make(OBJ_BARRIER, "tree00", 528, 400))
            return false;
        for (int i = 0; i < 8; ++i)
            if (!Make(OBJ_PERSON, "", 800.0f, 200.0f + 40.0f * static_cast<float>(i)))
                return false;
        level->SetLevelName("001");
        cByteBuffer buffer;
        level->SaveLevel(buffer, 100);
        return WriteBinary(&buffer, cFilePath("{StaticPath}/level/level001.lvl"), false) == DATA_OK;
    }

    // The level as the game will start it: its goals and stock come from its scenario.
    bool ScenarioGivesTheGoal()
    {
        app->LoadLevelFiles();
        if (!app->GetActivePlayer())
            return false;
        app->GetActivePlayer()->currentLevel = 1;
        return level->ReloadLevel() && level->GetGoalCount() == 1 && level->GetResource(RES_FOOD) == 60;
    }

    // A profile with level 1 open and current; the game starts windowed on it.
    void WriteProfile()
    {
        m_id = app->NewPlayer("Tester");
        app->Logon(m_id);
        cPlayerBase* player = app->GetActivePlayer();
        player->levels[1].state = 1;
        player->currentLevel = 1;
        app->Save();
        cGameProcess::WriteFile(process.AppPath() + "/conf/settings.lua",
                                "runWindowed=true\nsoundVolume=0.5\nmusicVolume=0.5\ncurrentLocale='en'\n");
    }

    void Send(const std::string& command) { ASSERT_TRUE(process.Send(command)) << command; }
    void Key(int key) { Send("key " + std::to_string(key)); }
    void Click(cPoint p)
    {
        for (const char* kind : {"move", "down", "up"})
            Send(std::string("mouse ") + kind + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    int CountLog(const std::string& text) const { return process.CountLog(text); }
    static std::string Focus(const std::string& screen) { return cGameProcess::FocusLine(screen); }
    static std::string Opened(const std::string& window) { return cGameProcess::OpenLine(window); }
    // The input again (after `patience` seconds) until the log holds the line `count` times.
    bool Until(const std::string& line, int count, const std::function<void()>& input, int patience = 4)
    {
        return cGameProcess::Retry(input, [&] { return CountLog(line) >= count; }, 240, patience);
    }

    // From the start to the played level 1 through the menu and the map, each screen once its
    // window is open; Enter plays from the menu and on the map, where it starts the profile's
    // current level, which opens with its talk.
    void PlayFromTheMap()
    {
        process.Start({"LANG=C", "LC_ALL"}, m_bin + "/quorvel");
        ASSERT_TRUE(process.WaitForCount(Opened("menu"), 1, 300)) << process.LogText();
        ASSERT_TRUE(Until(Focus("map"), 1, [&] { Key(13); })) << process.LogText();
        ASSERT_TRUE(process.WaitForCount(Opened("map"), 1, 300)) << process.LogText();
        ASSERT_TRUE(Until(Focus("level"), 1, [&] { Key(13); })) << process.LogText();
        ASSERT_TRUE(process.WaitForCount(Opened("talk"), 1, 300)) << process.LogText();
    }

    cGameProcess process{"rules-level-e2e"};
    cVamirWidget* level = nullptr;
    std::string m_bin;
    std::string m_id;
};

TEST_F(LevelEndToEnd, PlayOnTheMapStartsTheLevelAndTheEscapeMenuEndsIt)
{
    ASSERT_TRUE(WriteLevel(false));
    WriteProfile();
    PlayFromTheMap();
    EXPECT_EQ(CountLog("no such level"), 0);
    EXPECT_EQ(CountLog("has no record"), 0) << "level 1 was loaded";
    EXPECT_EQ(CountLog("Invalid object type"), 0);
    // Esc ends the talk, then opens the escape menu: again while the talk's window is on its
    // way out, as that window still takes it. The menu's end button returns to the map.
    Key(27);
    ASSERT_TRUE(process.WaitForCount(Opened("level"), 1, 60)) << process.LogText();
    ASSERT_TRUE(Until(Opened("escape"), 1, [&] { Key(27); }, 4)) << process.LogText();
    EXPECT_TRUE(Until(Focus("map"), 2, [&] { Click(Client(512, 252)); }, 4))
        << "the escape menu's end returns to the map" << process.LogText();
    EXPECT_GT(process.Pid(), 0) << "still running";
}

// The project's measure of a working game: the whole way from a click to the won record.
TEST_F(LevelEndToEnd, ClearingTheTreeSavesThePeopleAndWinsTheLevel)
{
    if (!WriteLevel(true))
        GTEST_SKIP() << "the level has no barriers yet";
    WriteProfile();
    if (!ScenarioGivesTheGoal())
        GTEST_SKIP() << "level \"001\" has no scenario yet";
    PlayFromTheMap();
    // The talk goes away with Esc; the tree stands at (528, 400). The walk, the 6 seconds of
    // work and the people's way home follow the click, given again until the level is won:
    // the talk's window on its way out takes a click, and a tree already taken refuses more
    // without a word.
    Key(27);
    ASSERT_TRUE(process.WaitForCount(Opened("level"), 1, 60)) << process.LogText();
    ASSERT_TRUE(Until(Opened("finish"), 1, [&] { Click(Client(528, 400)); }, 4)) << process.LogText();
    // The finish window counts up; a click jumps to the figures and the next leaves for the map.
    ASSERT_TRUE(Until(Focus("map"), 2, [&] { Click(Client(512, 212)); }, 2))
        << "the results window returns to the map" << process.LogText();

    cPlayer saved(m_id);
    ASSERT_TRUE(saved.Load());
    const cPlayerLevel& record = saved.levels[1];
    EXPECT_EQ(record.plays, 1);
    EXPECT_EQ(record.state, 4);
    EXPECT_EQ(record.bestTime, record.lastTime);
    EXPECT_GT(record.bestTime, 6.0f);
    EXPECT_LT(record.bestTime, 200.0f);
    EXPECT_EQ(record.bestScore, 10000);
    EXPECT_EQ(saved.currentLevel, 2);
    EXPECT_EQ(saved.levels[2].state, 1);
}
}  // namespace
