/*
 * Checks how the app reads, reorders and saves its level files. WriteLevels has to run before
 * Init, which reads the files into buffers; moves then reorder those buffers, and SaveLevelFiles
 * writes each one to the file of its present position. Every file holds its own name or number as
 * text, which shows where a buffer ended up.
 */
#include "AppFixture.h"

#include "engine/base/Format.h"
#include "engine/files/ByteBuffer.h"

namespace
{
class LevelBufferTest : public AppTest
{
protected:
    std::string LevelPath(int i) const { return Format("%s/data/level/level%03i.lvl", root, i); }
    static std::string Content(const cByteBuffer* buffer)
    {
        return std::string(buffer->Data().begin(), buffer->Data().end());
    }
    void WriteLevels()
    {
        for (int i = 0; i < 41; ++i)
            WriteFile(LevelPath(i), Format("level %i", i));
        for (const char* name : {"map", "achieve", "menu"})
            WriteFile(root + "/data/level/" + name + ".lvl", name);
    }
};

TEST_F(LevelBufferTest, EveryFileIsReadWholeAndComicsIsOptional)
{
    WriteLevels();
    app->Init();
    for (unsigned i = 0; i < 41; ++i)
        EXPECT_EQ(Content(app->GetLevelBuffer(i)), Format("level %i", static_cast<int>(i)));
    EXPECT_EQ(app->GetLevelBuffer(41), nullptr);
    EXPECT_EQ(Content(app->GetMapBuffer()), "map");
    EXPECT_EQ(Content(app->GetAchieveBuffer()), "achieve");
    EXPECT_EQ(Content(app->GetMenuBuffer()), "menu");
    // A missing comics.lvl gives an empty buffer, not a null one.
    EXPECT_EQ(app->GetComicsBuffer()->Length(), 0u);

    WriteFile(root + "/data/level/comics.lvl", "comics");
    app->LoadLevelFiles();
    EXPECT_EQ(Content(app->GetComicsBuffer()), "comics");
}

TEST_F(LevelBufferTest, MovingLevels)
{
    WriteLevels();
    app->Init();
    struct Case
    {
        bool up;
        unsigned index, result;
    };
    // The cases share one app, so each move works on the order the last one left. Moving 5 up
    // gives 4; the ends stay put. For 0xFFFFFFFF, adding 1 would wrap to 0, so the index must be
    // refused first.
    const Case cases[] = {{true, 0, 0},     {true, 5, 4},       {true, 41, 41},    {false, 40, 40},
                          {false, 39, 40}, {false, 0xFFFFFFFFu, 0xFFFFFFFFu}};
    for (const Case& c : cases)
    {
        cByteBuffer* moved = app->GetLevelBuffer(c.index);
        const unsigned result = c.up ? app->MoveLevelUp(c.index) : app->MoveLevelDown(c.index);
        EXPECT_EQ(result, c.result) << c.up << " " << c.index;
        if (moved)
        {
            EXPECT_EQ(app->GetLevelBuffer(result), moved) << c.up << " " << c.index;
        }
    }
}

TEST_F(LevelBufferTest, SavedOrderReachesTheFiles)
{
    WriteLevels();
    app->Init();
    app->MoveLevelDown(0);
    app->SaveLevelFiles();
    EXPECT_EQ(ReadFile(LevelPath(0)), "level 1");
    EXPECT_EQ(ReadFile(LevelPath(1)), "level 0");
    EXPECT_EQ(ReadFile(LevelPath(2)), "level 2");

    app->GetMapBuffer()->WriteInt(7);
    app->SaveMapFile();
    // WriteInt adds four bytes, lowest first, after the three letters. The explicit length of 7
    // keeps the zeros in the string.
    EXPECT_EQ(ReadFile(root + "/data/level/map.lvl"), std::string("map\x07\0\0\0", 7));

    // Clearing past the last level must do nothing.
    app->ClearLevelBuffer(41);
    app->ClearLevelBuffer(3);
    EXPECT_EQ(app->GetLevelBuffer(3)->Length(), 0u);
}
}  // namespace
