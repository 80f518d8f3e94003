// Damaged or hostile profile files: never a crash, a hang, or a file touched outside the
// profile folder; the game goes on with a fresh profile.

#include "AppFixture.h"

#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "game/framework/Player.h"

#include <dirent.h>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace
{
// One index record: WriteIndex stores the id first and the name after it, each as its own string.
struct Entry
{
    std::string id;
    std::string name;
};

// SetUp only prepares the disk. Each test plants its files and then calls Init itself, because
// Init is what reads them.
class HostileProfileTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // A witness outside the profile folder: if a delete or save strays there, its text changes
        // or it is gone.
        WriteFile(root + "/outside/keep.txt", "keep");
        WriteFile(root + "/app/profile/.made", "");
    }

    // Writes next number, count, id and name pairs, then the active id. The count is separate from
    // the entries so that a test can claim more records than it writes.
    void WriteIndex(int32_t next, int32_t count, const std::vector<Entry>& entries,
                    const std::string& active)
    {
        cByteBuffer buffer;
        buffer.WriteInt(next);
        buffer.WriteInt(count);
        for (const Entry& e : entries)
        {
            buffer.WriteString(e.id);
            buffer.WriteString(e.name);
        }
        buffer.WriteString(active);
        ASSERT_EQ(WriteBinary(&buffer, cFilePath(AppFile("profile/info.dat")), true), DATA_OK);
    }

    // Only "plr" folders and the index may appear under the profile folder.
    void ExpectOnlyProfileFolders()
    {
        EXPECT_EQ(ReadFile(root + "/outside/keep.txt"), "keep");
        DIR* dir = opendir(AppFile("profile").c_str());
        ASSERT_NE(dir, nullptr);
        while (dirent* entry = readdir(dir))
        {
            const std::string name = entry->d_name;
            if (name == "." || name == ".." || name == ".made" || name == "info.dat")
                continue;
            // Any name that fails the id check means that an id from the index became a path as it
            // stood.
            EXPECT_TRUE(IsValidPlayerId(name)) << name;
        }
        closedir(dir);
    }
};

TEST_F(HostileProfileTest, BadChecksumStartsEmpty)
{
    // The length 14 is given because the text holds zero bytes, which would otherwise end it
    // early. After the four leading bytes come next number 1, count 0 and an empty active id. The
    // fresh profile is plr000 and not plr001, so the stored next number was not used either.
    WriteFile(AppFile("profile/info.dat"), std::string("\x01\x02\x03\x04\x01\0\0\0\0\0\0\0\0\0", 14));
    app->Init();
    EXPECT_EQ(app->GetPlayer()->id, "plr000");
    EXPECT_EQ(app->GetProfiles().size(), 1u);
}

TEST_F(HostileProfileTest, ProfileCountLargerThanTheFileIsRejectedAtOnce)
{
    // The count claims 2147483647 records and one follows. The fresh id is plr000, not plr005: a
    // rejected index gives up its next number along with its records.
    WriteIndex(5, 0x7FFFFFFF, {{"plr001", "Ann"}}, "plr001");
    app->Init();
    EXPECT_EQ(app->GetPlayer()->id, "plr000") << "a fresh profile";
    EXPECT_EQ(app->GetProfiles().size(), 1u);
    // Here the count is honest and only the next number is bad; -4 is read as 0.
    WriteIndex(-4, 0, {}, "");
    app->ReadProfileIndex();
    EXPECT_EQ(app->GetNextPlayerNumber(), 0);
}

TEST_F(HostileProfileTest, IdsThatAreNotProfileNamesAreDropped)
{
    const std::vector<Entry> entries = {
        {"..", "up"}, {"", "empty"}, {"/", "root"}, {"../outside", "out"}, {"plr001/../..", "x"},
        {"plr002", "Bea"}};
    // The count matches the six entries, so the ids alone are at fault and plr002 must survive its
    // neighbours.
    WriteIndex(3, static_cast<int32_t>(entries.size()), entries, "../outside");
    app->Init();
    EXPECT_EQ(app->GetProfiles().count("plr002"), 1u);
    for (const Entry& e : entries)
        if (e.id != "plr002")
        {
            EXPECT_EQ(app->GetProfiles().count(e.id), 0u) << e.id;
            EXPECT_NE(app->DeletePlayer(e.id), 0) << e.id;
        }
    // The next number 3 came from a readable index, so it is kept and names the fresh profile.
    EXPECT_EQ(app->GetPlayer()->id, "plr003") << "a fresh profile for the bad active id";
    app->Save();
    ExpectOnlyProfileFolders();
}

TEST_F(HostileProfileTest, DeletingASymlinkedProfileLeavesItsTarget)
{
    WriteIndex(2, 2, {{"plr000", "Ann"}, {"plr001", "Bob"}}, "plr000");
    // The link stands where the folder of plr001 would be. That profile is not the active one, so
    // the delete is not refused for that reason.
    ASSERT_EQ(symlink((root + "/outside").c_str(), AppFile("profile/plr001").c_str()), 0);
    app->Init();
    app->DeletePlayer("plr001");
    EXPECT_EQ(ReadFile(root + "/outside/keep.txt"), "keep");
    EXPECT_EQ(app->GetProfiles().count("plr001"), 0u);
}

// A linked profile folder: its players are neither listed nor deleted through the link.
TEST_F(HostileProfileTest, NoPlayerIsReadOrDeletedThroughALinkedProfileFolder)
{
    const std::string outside = root + "/outside/profile";
    WriteIndex(3, 3, {{"plr000", "Ann"}, {"plr001", "Bob"}, {"plr002", "Cid"}}, "plr000");
    for (const char* id : {"plr000", "plr001", "plr002"})
    {
        // The players are saved while the profile folder is still a real one, so the files that
        // must survive exist before the link does.
        cPlayer player(id);
        ASSERT_EQ(player.Save(), 0) << id;
    }
    // The move takes the index and the player folders along; the link then puts them all back
    // under the old path.
    std::filesystem::rename(AppFile("profile"), outside);
    ASSERT_EQ(symlink(outside.c_str(), AppFile("profile").c_str()), 0);

    app->Init();
    // The loop runs over a copy, since DeletePlayer removes entries from the application's own map
    // and would invalidate the iterator.
    for (const auto& profile : std::map<std::string, std::string>(app->GetProfiles()))
        if (profile.first != app->GetPlayer()->id)
            app->DeletePlayer(profile.first);
    app->Save();
    EXPECT_EQ(app->GetProfiles().count("plr001"), 0u) << "listed through the link";
    for (const char* id : {"plr000", "plr001", "plr002"})
        EXPECT_TRUE(std::filesystem::exists(outside + "/" + id + "/middle.dat")) << id;
    EXPECT_TRUE(std::filesystem::exists(outside + "/info.dat"));
}

TEST_F(HostileProfileTest, DamagedProfileKeepsTheDefaultsAndTheListedName)
{
    // Each count claims more than the file holds.
    struct Case
    {
        const char* what;
        std::vector<int32_t> ints;  // after name, reserved, hints, score base
    };
    // Valid values lead up to the bad count, so each case reaches a later part of the reader. In
    // "level list" the counts 0, 0 and 1 are followed by seven words of one level record, and the
    // huge number is the count of its first list.
    const Case cases[] = {
        {"progress count", {0x7FFFFFFF}},
        {"negative progress count", {-1}},
        {"value count", {0, 0x40000000}},
        {"level count", {0, 0, 0x7FFFFFFF}},
        {"level list", {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0x7FFFFFFF}},
        {"new flags", {0, 0, 0, 7, 0x7FFFFFFF}},
    };
    WriteIndex(1, 1, {{"plr000", "Ann"}}, "plr000");
    WriteFile(AppFile("profile/plr000/.made"), "");
    for (const Case& c : cases)
    {
        cByteBuffer buffer;
        // Name and hints differ from what is expected below: "Mallory" against the listed "Ann",
        // hints off against the default on. Values read before the damage must not stay in the
        // player.
        buffer.WriteString("Mallory");
        buffer.WriteInt(0);
        buffer.WriteByte(0);
        buffer.WriteInt(0);
        for (int32_t v : c.ints)
            buffer.WriteInt(v);
        ASSERT_EQ(WriteBinary(&buffer, cFilePath(AppFile("profile/plr000/middle.dat")), true),
                  DATA_OK);
        // A new application for each case, so that no player loaded for the case before can hide a
        // bad load.
        delete app;
        app = new cTolvar();
        app->Init();
        cPlayer* player = app->GetPlayer();
        EXPECT_EQ(player->name, "Ann") << c.what;
        EXPECT_TRUE(player->hints) << c.what;
        EXPECT_EQ(player->levels.size(), 41u) << c.what;
        EXPECT_EQ(player->levels[0].state, 1) << c.what;
    }
}

TEST_F(HostileProfileTest, StoredCurrentLevelIsClampedOnLoad)
{
    WriteIndex(1, 1, {{"plr000", "Ann"}}, "plr000");
    app->Init();
    for (int stored : {99, -3, 17})
    {
        // Setting the field directly goes round the limits of SetCurrentLevel.
        app->GetPlayer()->currentLevel = stored;
        app->GetPlayer()->Save();
        // A second player object reads the file, so the value checked comes from Load: 99 gives
        // 40, -3 gives 0 and 17 stays.
        cPlayer read("plr000");
        ASSERT_TRUE(read.Load());
        EXPECT_EQ(read.currentLevel, std::min(std::max(stored, 0), 40)) << stored;
    }
}
}  // namespace
