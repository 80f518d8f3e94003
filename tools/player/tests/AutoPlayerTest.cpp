// The player program on a small level of its own beside the data set: a wall down the middle
// keeps eight people from the base but for one cell, where a tree stands. With the cell open
// the plan wins; with the wall closed for good the same plan is reported as not won, naming
// the step that stalled (the click its tree never takes) within the step's limit.

#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/File.h"
#include "game/framework/Achievements.h"
#include "game/framework/tests/AppFixture.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"
#include "PlayerTable.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
class AutoPlayer : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The data set's folders, with a level folder of our own holding its scenes.
        const std::string data = std::string(VGK_BIN_DIR) + "/data";
        m_data = root + "/player-data";
        std::filesystem::create_directories(m_data + "/level");
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.path().filename() != "level")
                std::filesystem::create_symlink(entry.path(), m_data + "/" + entry.path().filename().string());
        for (const auto& entry : std::filesystem::directory_iterator(data + "/level"))
            if (entry.path().filename().string().rfind("level", 0) != 0)
                std::filesystem::create_symlink(entry.path(), m_data + "/level/" + entry.path().filename().string());
        SetPathVariable(PATHVAR_STATIC, m_data);
        app->cMiddle::Init();
        RegisterAchievements(*app);
        m_level = new cVamirWidget();
    }

    cObject* Make(int type, const std::string& kind, float x, float y)
    {
        cObject* object = m_level->CreateObject(type, 0);
        object->SetPosition(vec2{x, y});
        object->Init(kind);
        return object;
    }

    // Level "001": the base and a worker left of the wall down column 16, the people right of
    // it, the tree in the wall's cell at row 12, which is open ground only when asked for.
    void WriteLevel(bool gapOpen)
    {
        m_level->ClearLevel();
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 24; ++r)
                m_level->SetCellKind(c, r, c == 16 && (r != 12 || !gapOpen) ? -1 : 0);
        cObject* base = Make(OBJ_BASE, "", 160, 400);
        Make(OBJ_NODE, "", 256, 400)->SetData(base->GetId());
        Make(OBJ_WORKER, "", 320, 400);
        Make(OBJ_BARRIER, "tree00", 528, 400);
        for (int i = 0; i < 8; ++i)
            Make(OBJ_PERSON, "", 800.0f, 200.0f + 40.0f * static_cast<float>(i));
        m_level->SetLevelName("001");
        cByteBuffer buffer;
        m_level->SaveLevel(buffer, 100);
        ASSERT_EQ(WriteBinary(&buffer, cFilePath("{StaticPath}/level/level001.lvl"), false), DATA_OK);
        WriteFile(root + "/plans/001.plan", "# the tree, then the people walk home\nclick tree00 within 30\nuntil won within 60\n");
    }

    // Level "023", whose first hint waits beside the level until "food0" is taken: the food,
    // a wood item that makes the stock's wood up to the burger bar's repair, and four workers.
    void WriteHintLevel()
    {
        m_level->ClearLevel();
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 24; ++r)
                m_level->SetCellKind(c, r, 0);
        cObject* base = Make(OBJ_BASE, "", 496, 112);
        Make(OBJ_NODE, "", 496, 48)->SetData(base->GetId());
        for (int i = 0; i < 4; ++i)
            Make(OBJ_WORKER, "", 400.0f + 32.0f * static_cast<float>(i), 240);
        Make(OBJ_ITEM, "food", 304, 400)->SetName("food0");
        Make(OBJ_ITEM, "wood", 688, 400);
        cObject* burger = Make(OBJ_BUILD, "burger", 736, 160);
        Make(OBJ_NODE, "", 752, 112)->SetData(burger->GetId());
        m_level->SetLevelName("023");
        cByteBuffer buffer;
        m_level->SaveLevel(buffer, 100);
        ASSERT_EQ(WriteBinary(&buffer, cFilePath("{StaticPath}/level/level023.lvl"), false), DATA_OK);
        WriteFile(root + "/plans/023.plan", "click food0 within 30\nclick wood within 30\nclick burger within 30\nuntil won within 60\n");
    }

    // Level "016": a raiders' camp sending one a second at a house, while the plan waits.
    void WriteRaidLevel()
    {
        m_level->ClearLevel();
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 24; ++r)
                m_level->SetCellKind(c, r, 0);
        cObject* base = Make(OBJ_BASE, "", 160, 400);
        Make(OBJ_NODE, "", 256, 400)->SetData(base->GetId());
        cObject* house = Make(OBJ_BUILD, "house", 600, 300);
        house->SetTag("2;0");  // whole, so that it can be raided
        Make(OBJ_NODE, "", 616, 360)->SetData(house->GetId());
        Make(OBJ_MARAUDER_BASE, "", 900, 600)->SetData(1);
        m_level->SetLevelName("016");
        cByteBuffer buffer;
        m_level->SaveLevel(buffer, 100);
        ASSERT_EQ(WriteBinary(&buffer, cFilePath("{StaticPath}/level/level016.lvl"), false), DATA_OK);
        WriteFile(root + "/plans/016.plan", "wait 8\n");
    }

    // The player's output; code is its exit status.
    std::string RunPlayer(int& code, int index = 1, const std::string& options = "")
    {
        const std::string command = std::string(VGK_BIN_DIR) + "/vgk_player --trace " + options + " --data " +
                                    m_data + " --plans " + root + "/plans " + std::to_string(index) + " 2>&1";
        return RunCommand(command, code);
    }

    // The player by an order of clicks, without the plan, with a list of known failures.
    std::string RunOrder(const std::string& order, const std::string& known, int& code)
    {
        WriteFile(root + "/known.txt", known);
        const std::string command = std::string(VGK_BIN_DIR) + "/vgk_player --order " + order + " --watch 40 --data " +
                                    m_data + " --plans " + root + "/plans --known " + root + "/known.txt 1 2>&1";
        return RunCommand(command, code);
    }

    std::string m_data;
    cVamirWidget* m_level = nullptr;
};

TEST_F(AutoPlayer, WinsTheOpenLevelAndReportsTheBlockedOneWithItsStalledStep)
{
    const struct
    {
        const char* name;
        bool gapOpen;
        int code;
        const char* won;
    } cases[] = {
        {"open", true, 0, "yes"},
        {"blocked", false, 1, "no"},
    };
    for (const auto& c : cases)
    {
        WriteLevel(c.gapOpen);
        int code = -1;
        const auto start = std::chrono::steady_clock::now();
        const std::string output = RunPlayer(code);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(code, c.code) << c.name << "\n" << output;
        const std::vector<std::string> row = PlayerTableRow(output, "001");
        ASSERT_GE(row.size(), 2u) << c.name << "\n" << output;
        EXPECT_EQ(row[1], c.won) << c.name << "\n" << output;
        EXPECT_LT(seconds.count(), 90) << c.name;
        if (!c.gapOpen)
            EXPECT_NE(output.find("step 1 (line 2: click tree00 within 30) stalled at level clock 3"),
                      std::string::npos)
                << output;
        else
            EXPECT_NE(output.find("won 1 of 1"), std::string::npos) << output;
    }
}
// A hint that waits for the player to act is no window to answer: the plan goes on beside it.
TEST_F(AutoPlayer, PlaysOnBesideAHintThatWaitsForItsTarget)
{
    WriteHintLevel();
    int code = -1;
    const std::string output = RunPlayer(code, 23);
    EXPECT_EQ(code, 0) << output;
    const std::vector<std::string> row = PlayerTableRow(output, "023");
    ASSERT_GE(row.size(), 2u) << output;
    EXPECT_EQ(row[1], "yes") << output;
    // Only the clock's two explanations after the food wait to be read; the food's hint is
    // played through.
    size_t answers = 0;
    for (size_t at = output.find("answer  training"); at != std::string::npos; at = output.find("answer  training", at + 1))
        ++answers;
    EXPECT_EQ(answers, 2u) << output;
    EXPECT_LT(output.find("clicked click food0"), output.find("answer  training")) << output;
}

// Raiders come from their camp during play, long after the level's loading: they still show
// their pictures. A picture that cannot be read is drawn as a plain rectangle, which the
// drawing player reports and fails.
TEST_F(AutoPlayer, RaidersMadeDuringPlayDrawWithTheirPictures)
{
    WriteRaidLevel();
    int code = -1;
    std::string output = RunPlayer(code, 16, "--draw-every 5");
    EXPECT_EQ(output.find("drawn without pixels"), std::string::npos) << output;
    EXPECT_NE(output.find("plan ended before the level"), std::string::npos) << output;

    // The same level with the raiders' walk damaged on disk.
    const std::string world = m_data + "/texture/world";
    std::filesystem::remove(m_data + "/texture");
    std::filesystem::create_directories(world);
    const std::string data = std::string(VGK_BIN_DIR) + "/data/texture";
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename() != "world")
            std::filesystem::create_symlink(entry.path(), m_data + "/texture/" + entry.path().filename().string());
    for (const auto& entry : std::filesystem::directory_iterator(data + "/world"))
        if (entry.path().filename() != "maroder_walk.png")
            std::filesystem::create_symlink(entry.path(), world + "/" + entry.path().filename().string());
    WriteFile(world + "/maroder_walk.png", "not a picture");
    output = RunPlayer(code, 16, "--draw-every 5");
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find("drawn without pixels: Flush: texture 'maroder_walk' has no pixels"), std::string::npos)
        << output;
}

// Without the plan each order clicks the tree and wins the open level; the closed one is not
// won, with its stock and goals printed, unless the list of known failures names it; a listed
// run that wins fails, so that the list only shrinks.
TEST_F(AutoPlayer, AnOrderWinsWithoutThePlanAndTheKnownFailuresDecideTheVerdict)
{
    const struct
    {
        bool gapOpen;
        const char* order;
        const char* known;
        int code;
        const char* won;
        const char* printed;
    } cases[] = {
        {true, "cheap", "", 0, "yes", "won 1 of 1"},
        {true, "random", "", 0, "yes", "won 1 of 1"},
        {false, "cheap", "# none\n", 1, "no", "last: food "},
        {false, "cheap", "001 cheap 1 did not win  # the wall\n", 0, "no", "a known failure (did not win)"},
        {false, "cheap", "* * * did not win\n", 0, "no", "a known failure"},
        {false, "cheap", "001 cheap 1 the level was lost\n", 1, "no", "but not as"},
        {false, "random", "001 cheap * did not win\n", 1, "no", "order random did not win in 40 s"},
        {true, "cheap", "001 cheap 1 did not win\n", 1, "yes", "take it off the known failures"},
        {false, "cheap", "001 cheap 1\n", 2, "", "needs its level, order, seed and reason"},
    };
    for (const auto& c : cases)
    {
        WriteLevel(c.gapOpen);
        int code = -1;
        const std::string output = RunOrder(c.order, c.known, code);
        const std::string name = std::string(c.order) + (c.gapOpen ? " open " : " closed ") + c.known;
        EXPECT_EQ(code, c.code) << name << "\n" << output;
        EXPECT_NE(output.find(c.printed), std::string::npos) << name << "\n" << output;
        if (c.code == 2)
            continue;
        const std::vector<std::string> row = PlayerTableRow(output, "001");
        ASSERT_GE(row.size(), 5u) << name << "\n" << output;
        EXPECT_EQ(row[1], c.won) << name << "\n" << output;
        // Nothing ever takes an order behind the closed wall: the whole clock is idle.
        if (!c.gapOpen)
        {
            EXPECT_EQ(row[4], "100%") << name << "\n" << output;
        }
    }
}

// Each entry of the list must name a run that is played, or it would never be tried.
TEST_F(AutoPlayer, AKnownFailureThatNamesNoPlayedRunIsReported)
{
    WriteFile(root + "/runs.txt", "cheap 1 001\ncheap 1 002\nnovice 1 *\n");
    const struct
    {
        const char* known;
        int code;
    } cases[] = {
        {"002 cheap 1 lost\n* novice * lost\n", 0},
        {"002 cheap 5 lost\n", 1},
        {"003 cheap * lost\n", 1},
    };
    for (const auto& c : cases)
    {
        WriteFile(root + "/known.txt", c.known);
        int code = -1;
        const std::string output = RunCommand(std::string(VGK_BIN_DIR) + "/vgk_player --known " + root +
                                                  "/known.txt --check-runs " + root + "/runs.txt 2>&1",
                                              code);
        EXPECT_EQ(code, c.code) << c.known << output;
        EXPECT_EQ(output.find("names no run") != std::string::npos, c.code == 1) << c.known << output;
    }
}
}  // namespace
