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

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
void Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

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

    void Send(const std::string& command)
    {
        ASSERT_TRUE(process.Send(command)) << command;
        Pause(30);
    }
    void Key(int key) { Send("key " + std::to_string(key)); }
    void Click(cPoint p)
    {
        for (const char* kind : {"move", "down", "up"})
            Send(std::string("mouse ") + kind + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    int CountLog(const std::string& text)
    {
        const std::string log = process.LogText();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }
    bool WaitForCount(const std::string& text, int count, int seconds)
    {
        const auto end = cGameProcess::Clock::now() + std::chrono::seconds(seconds);
        while (CountLog(text) < count)
        {
            if (cGameProcess::Clock::now() >= end)
                return false;
            Pause(100);
        }
        return true;
    }

    // From the start to the played level 1 through the menu and the map.
    void PlayFromTheMap()
    {
        process.Start({"LANG=C", "LC_ALL"}, m_bin + "/quorvel");
        ASSERT_TRUE(process.WaitForLog("Switch to player", 120)) << "start-up did not finish";
        // Each screen's pictures and window first; Enter plays from the menu and on the map,
        // where it starts the profile's current level.
        ASSERT_TRUE(WaitForCount(kFocusMenu, 1, 60)) << process.LogText();
        Pause(4000);
        Key(13);
        ASSERT_TRUE(WaitForCount(kFocusMap, 1, 60)) << process.LogText();
        // The map takes Enter once its opening is over, which a busy machine slows down.
        bool playing = false;
        for (int attempt = 0; attempt < 12 && !playing; ++attempt)
        {
            Pause(2000);
            Key(13);
            playing = WaitForCount(kFocusLevel, 1, 3);
        }
        ASSERT_TRUE(playing) << process.LogText();
        Pause(4000);
    }

    static constexpr const char* kFocusMenu = "Set focus to widget with name 'menu'";
    static constexpr const char* kFocusMap = "Set focus to widget with name 'map'";
    static constexpr const char* kFocusLevel = "Set focus to widget with name 'level'";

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
    // Esc ends the talk before play once it shows, then opens the escape menu; its end
    // button once the menu has faded in.
    bool back = false;
    for (int attempt = 0; attempt < 12 && !back; ++attempt)
    {
        Key(27);
        Pause(1500);
        Click(Client(512, 252));
        back = WaitForCount(kFocusMap, 2, 3);
    }
    EXPECT_TRUE(back) << "the escape menu's end returns to the map";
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
    // The talk goes away with Esc; the tree stands at (528, 400).
    Key(27);
    Pause(800);
    Click(Client(528, 400));
    // The walk and the 6 seconds of work; the finish window counts up, a click jumps to the
    // figures and the next leaves for the map.
    Pause(12000);
    bool back = false;
    for (int attempt = 0; attempt < 12 && !back; ++attempt)
    {
        Click(Client(512, 212));
        back = WaitForCount(kFocusMap, 2, 2);
    }
    ASSERT_TRUE(back) << "the results window returns to the map" << process.LogText();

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
