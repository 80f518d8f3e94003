// Saves that fail and saves that were killed: the cause in plain words, nothing half made left
// behind, and a start that clears what a kill left and takes in a profile the index missed.

#include "AppFixture.h"
#include "FullDisk.h"

#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "engine/gui/Console.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/Player.h"
#include "game/framework/SaveFailure.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace
{
class SaveFailureTest : public AppTest
{
protected:
    // Counts the console lines that contain the text, a line once however often the text occurs in
    // it, so a test can ask for exactly one report or for none.
    int Logged(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : g_game->GetConsole()->GetLines())
            count += line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(SaveFailureTest, TheCauseIsPutInPlainWords)
{
    (*gLocaleTable)["ErrorSaveProgress"] = "Not saved: %s.";
    (*gLocaleTable)["SaveCauseNoSpace"] = "no space left";
    (*gLocaleTable)["SaveCauseReadOnly"] = "the folder cannot be written";
    (*gLocaleTable)["SaveCauseLinked"] = "it leads elsewhere";
    // Several errors share one cause: ENOSPC, EDQUOT and EFBIG all read as no space. EIO has no
    // cause of its own here, so the system's text for it fills the %s.
    const struct
    {
        int error;
        std::string text;
    } cases[] = {{ENOSPC, "Not saved: no space left."},
                 {EDQUOT, "Not saved: no space left."},
                 {EFBIG, "Not saved: no space left."},
                 {EROFS, "Not saved: the folder cannot be written."},
                 {EACCES, "Not saved: the folder cannot be written."},
                 {ENOTDIR, "Not saved: the folder cannot be written."},
                 {ELOOP, "Not saved: it leads elsewhere."},
                 {EIO, std::string("Not saved: ") + std::strerror(EIO) + "."}};
    for (const auto& c : cases)
        EXPECT_EQ(SaveFailureText("ErrorSaveProgress", c.error), c.text) << c.error;
}

TEST_F(SaveFailureTest, AProfileThatCannotBeWrittenLeavesNoFolderAndIsNotListed)
{
    app->Init();
    // Taken before the failing saves, so that the comparison below shows the index unchanged byte
    // for byte.
    const std::string index = ReadFile(AppFile("profile/info.dat"));
    {
        // The disk is full only while this object lives; the block ends it before the last save
        // and the second NewPlayer, which need room.
        const cFullDisk full;
        EXPECT_EQ(app->NewPlayer("Cleo"), "");
        EXPECT_EQ(app->GetSaveError(), EFBIG);
        EXPECT_EQ(app->Save(), EFBIG);
    }
    EXPECT_FALSE(Exists(AppFile("profile/plr001")));
    EXPECT_EQ(app->FindPlayerId("Cleo"), "");
    EXPECT_EQ(ReadFile(AppFile("profile/info.dat")), index);
    // Once there is room again the next save goes through.
    EXPECT_EQ(app->Save(), 0);
    EXPECT_NE(app->NewPlayer("Cleo"), "");
}

TEST_F(SaveFailureTest, AFirstStartOnAFullDiskLeavesNoProfileFolder)
{
    {
        const cFullDisk full;
        app->Init();
        EXPECT_EQ(app->GetPlayer()->id, "plr000");
        // Set only in memory, since no file can be written yet; the same 4 is read back from disk
        // at the end of the test.
        app->GetPlayer()->levels[0].state = 4;
        EXPECT_EQ(app->Save(), EFBIG);
        EXPECT_FALSE(Exists(AppFile("profile/plr000")));
        EXPECT_FALSE(Exists(AppFile("profile/info.dat"))) << "the index names no profile without its file";
    }
    // An index written while the active profile is still unsaved leaves it out.
    const std::string id = app->NewPlayer("Cleo");
    cByteBuffer index;
    ASSERT_EQ(ReadBinary(&index, cFilePath(AppFile("profile/info.dat")), true), DATA_OK);
    // The first number is stepped over; the next is the count of profiles, and their ids follow.
    // Two players exist by now, but plr000 has no file, so the count is 1 and the id is Cleo's.
    index.ReadInt();
    EXPECT_EQ(index.ReadInt(), 1);
    EXPECT_EQ(index.ReadString(), id);
    EXPECT_EQ(app->Save(), 0);
    cPlayer saved("plr000");
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.levels[0].state, 4) << "the progress kept in memory";
}

TEST_F(SaveFailureTest, ASwitchWhoseSaveFailsKeepsTheCurrentPlayerAndTellsWhy)
{
    (*gLocaleTable)["ErrorSaveProgress"] = "Not saved: %s.";
    (*gLocaleTable)["SaveCauseNoSpace"] = "no space left";
    app->Init();
    const std::string other = app->NewPlayer("Cleo");
    ASSERT_NE(other, "");
    // The pointer shows that a failed switch leaves the very same object in place. The id is
    // copied because this player's file is loaded by it after the switch has put another player
    // here.
    cPlayerBase* current = app->GetPlayer();
    const std::string id = current->id;
    current->levels[0].state = 4;
    {
        const cFullDisk full;
        // Logon saves the player it is about to leave before it switches, and answers with that
        // save's error.
        EXPECT_EQ(app->Logon(other), EFBIG);
    }
    EXPECT_EQ(app->GetPlayer(), current) << "the unsaved progress stays in memory";
    EXPECT_EQ(Logged("stays logged on"), 1);
    EXPECT_EQ(app->GetPendingNotice(), "Not saved: no space left.");
    // With room again the switch saves the progress first.
    EXPECT_EQ(app->Logon(other), 0);
    EXPECT_EQ(app->GetPlayer()->id, other);
    cPlayer saved(id);
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.levels[0].state, 4);
}

TEST_F(SaveFailureTest, AProfileFolderThatCannotBeMadeIsLoggedWithItsCause)
{
    app->Init();
    // The profile folder's place is taken by a file: the real cause is that, not a missing file.
    std::filesystem::remove_all(AppFile("profile"));
    // With a file where the parent folder should be, making plr001 below it fails with ENOTDIR. No
    // later step may report a missing file instead, hence the check that the text of ENOENT is
    // nowhere in the log.
    WriteFile(AppFile("profile"), "not a folder");
    EXPECT_EQ(app->NewPlayer("Cleo"), "");
    EXPECT_EQ(app->GetSaveError(), ENOTDIR);
    EXPECT_EQ(Logged(std::string("Can't save profile 'plr001': its folder cannot be made: ") + std::strerror(ENOTDIR)), 1);
    EXPECT_EQ(Logged(std::strerror(ENOENT)), 0);
}

TEST_F(SaveFailureTest, AStartClearsWhatKilledSavesLeftAndTakesInAWholeUnlistedProfile)
{
    app->Init();
    app->GetPlayer()->SetName("Ann");
    // Puts the name into plr000's file, which is copied next; that is why plr004 turns up as
    // "Ann".
    app->Save();
    // A profile saved whole by a save killed before the index, and one killed inside its file.
    WriteFile(AppFile("profile/plr004/middle.dat"), ReadFile(AppFile("profile/plr000/middle.dat")));
    WriteFile(AppFile("profile/plr005/middle.dat"), "half");
    // Each name ends in .tmp and six letters or digits, the pattern a start clears. The notes.tmp
    // below lacks those six characters and must survive.
    const std::vector<std::string> leftovers = {"profile/info.dat.tmpa1B2c3", "profile/plr000/middle.dat.tmpZZ09yx",
                                                "conf/settings.lua.tmpQwErTy"};
    for (const std::string& leftover : leftovers)
        WriteFile(AppFile(leftover), "half");
    WriteFile(root + "/data/level/level003.lvl.tmp0A0a0A", "half");
    WriteFile(AppFile("profile/notes.tmp"), "mine");

    delete app;
    app = new cTolvar();
    app->Init();
    for (const std::string& leftover : leftovers)
        EXPECT_FALSE(Exists(AppFile(leftover))) << leftover;
    EXPECT_TRUE(Exists(root + "/data/level/level003.lvl.tmp0A0a0A")) << "the editor is off: the program's folder is left alone";
    EXPECT_TRUE(Exists(AppFile("profile/notes.tmp"))) << "not a name the writer makes";
    app->SaveLevelFiles();
    EXPECT_FALSE(Exists(root + "/data/level/level003.lvl.tmp0A0a0A")) << "the editor's next save clears it";
    EXPECT_EQ(app->GetPlayer()->id, "plr000");
    EXPECT_EQ(app->GetProfiles().at("plr004"), "Ann");
    // Counted, not looked up with at(), which would throw for an id that is not listed.
    EXPECT_EQ(app->GetProfiles().count("plr005"), 0u);
    EXPECT_EQ(Logged("Profile 'plr004' was not in the profile index and is taken in"), 1);
}
// A start on a folder it cannot write tells once why, before the menu; a start that can, nothing.
TEST_F(SaveFailureTest, AStartThatCannotSaveSaysSoOnceAndWhy)
{
    // As the superuser the game runs as "nobody" on folders of the superuser's.
    const bool super = geteuid() == 0;
    const uid_t nobody = 65534;
    const struct
    {
        const char* what;
        std::function<void()> spoil;
        bool asNobody;
    } cases[] = {
        {"a file in place of the game's folder", [&] { WriteFile(root + "/app", "x"); }, false},
        {"a file in place of the profile folder", [&] { WriteFile(AppFile("profile"), "x"); }, false},
        {"a folder the game cannot write",
         [&] {
             WriteFile(AppFile("conf/settings.lua"), "runWindowed=true\n");
             mkdir(AppFile("profile").c_str(), 0755);
             if (!super)
                 chmod(AppFile("").c_str(), 0555);
         },
         super},
    };
    if (super)
    {
        // Only the top folder changes owner. What the cases create later, still as the superuser,
        // stays the superuser's, so "nobody" can read it but not write it.
        ASSERT_EQ(chown(root.c_str(), nobody, nobody), 0);
    }
    for (const auto& c : cases)
    {
        delete app;
        std::filesystem::remove_all(root + "/app");
        // Spoiled after the old application is gone and before the new one is made, so that the
        // whole start meets the damage.
        c.spoil();
        app = new cTolvar();
        (*gLocaleTable)["ErrorSaveAtStart"] = "Not kept: %s.";
        (*gLocaleTable)["SaveCauseReadOnly"] = "read-only";
        if (c.asNobody)
        {
            // Only the effective user changes, so the process can become the superuser again
            // below, as it must before the next case removes and creates folders.
            ASSERT_EQ(seteuid(nobody), 0);
        }
        app->Init();
        const std::string notice = app->GetPendingNotice();
        if (c.asNobody)
        {
            ASSERT_EQ(seteuid(0), 0);
        }
        // A folder left at 0555 would not let an ordinary owner remove what is in it, and the next
        // remove_all would fail.
        chmod(AppFile("").c_str(), 0755);
        EXPECT_EQ(notice, "Not kept: read-only.") << c.what;
    }
    // Negative control: a folder the game can write.
    delete app;
    std::filesystem::remove_all(root + "/app");
    app = new cTolvar();
    app->Init();
    EXPECT_EQ(app->GetPendingNotice(), "");
}
}  // namespace
