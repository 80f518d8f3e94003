// Profile files that cannot be read: kept, logged and told, never written over; pipes do not
// hang the start; a damaged index brings back the player who played last; a profile folder a
// kill left empty goes at the next start.

#include "AppFixture.h"

#include "engine/files/tests/WithoutFileRights.h"
#include "engine/gui/Console.h"
#include "engine/gui/LocaleTable.h"
#include "engine/script/Script.h"
#include "game/framework/Player.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utime.h>

namespace
{
class UnreadProfileTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        (*gLocaleTable)["ErrorProfileUnread"] = "Unread: %s, kept as %s in %s.";
        (*gLocaleTable)["ErrorProfileIndexUnread"] = "No list, kept as %s in %s.";
        (*gLocaleTable)["ErrorProfileUnreadStays"] = "Unread: %s, it stays: %s.";
        (*gLocaleTable)["SaveCauseLinked"] = "linked";
    }

    int Logged(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : g_game->GetConsole()->GetLines())
            count += line.find(text) != std::string::npos;
        return count;
    }

    // A first start, and a player with progress on level 2.
    void StartWithProgress(const std::string& name)
    {
        app->Init();
        app->GetPlayer()->SetName(name);
        app->GetPlayer()->levels[1].state = 1;
        ASSERT_EQ(app->Save(), 0);
    }

    void Restart()
    {
        delete app;
        app = new cTolvar();
        app->Init();
    }

    // A new start whose settings file place puts in.
    void StartOnSettings(const std::function<void(const std::string&)>& place)
    {
        delete app;
        delete game;
        std::filesystem::remove_all(AppFile("conf"));
        std::filesystem::create_directories(AppFile("conf"));
        place(AppFile("conf/settings.lua"));
        game = new cGame();
        app = new cTolvar();
        (*gLocaleTable)["ErrorSettingsUnread"] = "Settings unread, kept as %s in %s.";
        (*gLocaleTable)["ErrorSettingsUnreadStays"] = "Settings unread, it stays: %s.";
        (*gLocaleTable)["ErrorSettingsLinked"] = "Settings linked, kept as %s in %s.";
        (*gLocaleTable)["SaveCauseReadOnly"] = "read-only";
        (*gLocaleTable)["ErrorSaveAtStart"] = "Not kept: %s.";
        app->Init();
        app->Save();
    }

    static std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    // The names in a folder that start with prefix.
    static std::vector<std::string> Named(const std::string& folder, const std::string& prefix)
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(folder.c_str()))
        {
            while (dirent* entry = readdir(dir))
                if (std::string(entry->d_name).rfind(prefix, 0) == 0)
                    names.push_back(folder + "/" + entry->d_name);
            closedir(dir);
        }
        return names;
    }
};

TEST_F(UnreadProfileTest, AFlippedBitKeepsTheFileAsideTellsWhoAndNeverWritesOverIt)
{
    StartWithProgress("Ann");
    const std::string file = AppFile("profile/plr000/middle.dat");
    const std::string good = ReadFile(file);
    // In the checksum, in the name, in the last level record.
    for (size_t at : {size_t{1}, size_t{9}, good.size() - 6})
    {
        std::string damaged = good;
        damaged[at] ^= 0x10;
        WriteFile(file, damaged);
        for (const std::string& kept : Named(AppFile("profile/plr000"), "middle.dat.damaged-"))
            unlink(kept.c_str());
        Restart();

        const std::vector<std::string> kept = Named(AppFile("profile/plr000"), "middle.dat.damaged-");
        ASSERT_EQ(kept.size(), 1u) << at;
        EXPECT_EQ(ReadFile(kept[0]), damaged) << at;
        EXPECT_EQ(app->GetPendingNotice(), "Unread: Ann, kept as " + Name(kept[0]) + " in profile/plr000.") << at;
        EXPECT_GE(Logged("Profile 'plr000' could not be read: "), 1) << at;
        app->Save();
        EXPECT_EQ(ReadFile(kept[0]), damaged) << at;
    }
    // Negative control: a whole file is read, kept in place and told nothing.
    WriteFile(file, good);
    Restart();
    EXPECT_EQ(app->GetPlayer()->levels[1].state, 1);
    EXPECT_EQ(app->GetPendingNotice(), "");
    EXPECT_EQ(Named(AppFile("profile/plr000"), "middle.dat.damaged-").size(), 1u);
}

TEST_F(UnreadProfileTest, ADamagedFileInALinkedProfileFolderStaysWhereItIsAndIsToldSo)
{
    StartWithProgress("Ann");
    const std::string outside = AppFile("../outside-plr000");
    ASSERT_EQ(rename(AppFile("profile/plr000").c_str(), outside.c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), AppFile("profile/plr000").c_str()), 0);
    WriteFile(outside + "/middle.dat", "damaged");
    Restart();
    app->Save();

    EXPECT_EQ(ReadFile(outside + "/middle.dat"), "damaged");
    EXPECT_TRUE(Named(outside, "middle.dat.").empty());
    EXPECT_EQ(app->GetPendingNotice(), "Unread: Ann, it stays: linked.");
}

TEST_F(UnreadProfileTest, AFolderOfAnotherUserIsNotWrittenOverWhenItOpensLater)
{
    StartWithProgress("Ann");
    const std::string folder = AppFile("profile/plr000");
    const std::string good = ReadFile(folder + "/middle.dat");
    // The profile's folder belongs to another user (0700). As the superuser the game runs as
    // "nobody" on a folder of the superuser's; otherwise the folder is closed to its owner.
    const bool super = geteuid() == 0;
    const uid_t nobody = 65534;
    for (const char* path : {"", "/app", "/app/conf", "/app/conf/settings.lua", "/app/profile",
                             "/app/profile/info.dat", "/app/_log.html"})
    {
        if (super)
        {
            ASSERT_EQ(chown((root + path).c_str(), nobody, nobody), 0) << path;
        }
    }
    const auto runAs = [&](uid_t user) {
        if (super)
        {
            ASSERT_EQ(seteuid(user), 0);
        }
    };
    const auto setMode = [&](mode_t mode) {
        runAs(0);
        ASSERT_EQ(chmod(folder.c_str(), mode), 0);
        runAs(nobody);
    };
    runAs(nobody);
    setMode(super ? 0700 : 0);
    Restart();
    const int closedSave = app->Save();
    // The folder becomes writable while the game runs.
    setMode(0777);
    const int openSave = app->Save();
    runAs(0);

    EXPECT_NE(closedSave, 0) << "the folder cannot be written yet";
    EXPECT_EQ(openSave, 0);
    // Told as it was at the start: the file could not be moved aside yet.
    EXPECT_EQ(app->GetPendingNotice().find("Unread: Ann, it stays: "), 0u) << app->GetPendingNotice();
    const std::vector<std::string> kept = Named(folder, "middle.dat.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), good) << "the real progress is kept";
}

TEST_F(UnreadProfileTest, PipesInPlaceOfTheProfileFilesDoNotHangTheStart)
{
    StartWithProgress("Ann");
    for (const std::string& fifo : {AppFile("profile/plr000/middle.dat"), AppFile("profile/info.dat")})
    {
        unlink(fifo.c_str());
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // Should the start wait on the pipe, a writer opens it after a while to let it go on.
        std::atomic<bool> started{false};
        std::atomic<bool> released{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 100 && !started; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            while (!started)
            {
                const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                {
                    released = true;
                    close(writer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        const std::string refused = "File " + fifo + " is not a regular file and is not opened";
        const int before = Logged(refused);
        Restart();
        started = true;
        watchdog.join();
        EXPECT_FALSE(released) << fifo << ": the start waited on it";
        EXPECT_EQ(Logged(refused) - before, 1) << fifo;
        // Kept aside, and the file is written again.
        app->Save();
        struct stat info;
        ASSERT_EQ(lstat(fifo.c_str(), &info), 0) << fifo;
        EXPECT_TRUE(S_ISREG(info.st_mode)) << fifo;
    }
}

TEST_F(UnreadProfileTest, ADamagedIndexIsKeptToldAndThePlayerWhoPlayedLastGoesOn)
{
    StartWithProgress("Ann");
    const std::string bob = app->NewPlayer("Bob");
    const std::string cleo = app->NewPlayer("Cleo");
    ASSERT_EQ(bob, "plr001");
    app->Logon(bob);
    app->Save();
    // Bob saved last; Cleo's file is older than his although her id is higher.
    const utimbuf older{1000, 1000};
    utime(AppFile("profile/plr000/middle.dat").c_str(), &older);
    utime(AppFile("profile/" + cleo + "/middle.dat").c_str(), &older);
    std::string index = ReadFile(AppFile("profile/info.dat"));
    index[index.size() - 2] ^= 1;
    WriteFile(AppFile("profile/info.dat"), index);

    Restart();
    EXPECT_EQ(app->GetPlayer()->id, bob);
    EXPECT_EQ(app->GetProfiles().size(), 3u);
    const std::vector<std::string> kept = Named(AppFile("profile"), "info.dat.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), index);
    EXPECT_EQ(app->GetPendingNotice(), "No list, kept as " + Name(kept[0]) + " in profile.");
    EXPECT_EQ(Logged("The profile index is damaged and kept as " + kept[0]), 1);

    // Negative control: a whole index is read and told nothing.
    Restart();
    EXPECT_EQ(app->GetPlayer()->id, bob);
    EXPECT_EQ(app->GetPendingNotice(), "");
}

TEST_F(UnreadProfileTest, AProfileFolderAKillLeftEmptyIsRemovedAtTheNextStart)
{
    StartWithProgress("Ann");
    // Killed after the folder was made, and killed inside the first write.
    mkdir(AppFile("profile/plr001").c_str(), 0755);
    WriteFile(AppFile("profile/plr002/middle.dat.tmpAbC123"), "half");
    WriteFile(AppFile("profile/plr003/notes.txt"), "mine");
    Restart();
    EXPECT_FALSE(Exists(AppFile("profile/plr001")));
    EXPECT_FALSE(Exists(AppFile("profile/plr002")));
    EXPECT_TRUE(Exists(AppFile("profile/plr003/notes.txt"))) << "a folder with anything else stays";
    EXPECT_EQ(Logged("Removed the empty profile folder"), 2);
    EXPECT_EQ(app->NewPlayer("Bob"), "plr001") << "the id is free again";
}
// A typo would otherwise lose every setting: the file is kept beside, the box says where, and
// the exit writes the defaults in its place.
TEST_F(UnreadProfileTest, ABrokenSettingsFileIsKeptBesideAndTold)
{
    const std::string settings = AppFile("conf/settings.lua");
    for (const char* text : {"runWindowed=true\nsoundVolume=0.5\nmusicVolume=0.5\ncurrentLocale='en\n",
                             "runWindowed=true\nwhile true do end\n", "runWindowed=true\n"})
    {
        StartOnSettings([&](const std::string& path) { WriteFile(path, text); });

        const std::vector<std::string> kept = Named(AppFile("conf"), "settings.lua.damaged-");
        if (std::string(text) == "runWindowed=true\n")
        {
            // Negative control: a whole file is run, kept in place and told nothing.
            EXPECT_TRUE(kept.empty());
            EXPECT_EQ(app->GetPendingNotice(), "");
            continue;
        }
        ASSERT_EQ(kept.size(), 1u) << text;
        EXPECT_EQ(ReadFile(kept[0]), text);
        EXPECT_EQ(app->GetPendingNotice(), "Settings unread, kept as " + Name(kept[0]) + " in conf.") << text;
        EXPECT_NE(ReadFile(settings).find("runWindowed="), std::string::npos) << "the defaults are written";
    }
}
// A pipe in place of the settings would keep every change from being saved, run after run.
TEST_F(UnreadProfileTest, ASettingsFileThatIsAPipeIsMovedAsideAndTold)
{
    const std::string settings = AppFile("conf/settings.lua");
    StartOnSettings([](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); });

    const std::vector<std::string> kept = Named(AppFile("conf"), "settings.lua.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_fifo(kept[0]));
    EXPECT_EQ(app->GetPendingNotice(), "Settings unread, kept as " + Name(kept[0]) + " in conf.");
    EXPECT_NE(ReadFile(settings).find("runWindowed="), std::string::npos) << "the settings are saved again";
}
// A dotfile manager's link is not read through, nor lost: the link itself is kept beside and the
// box says it was a link; its target keeps what it holds.
TEST_F(UnreadProfileTest, ALinkedSettingsFileIsKeptBesideAsALinkAndTold)
{
    const std::string target = AppFile("../dotfiles-settings.lua");
    const std::string text = "runWindowed=true\nsoundVolume=0.25\n";
    WriteFile(target, text);
    StartOnSettings([&](const std::string& path) { ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0); });

    const std::vector<std::string> kept = Named(AppFile("conf"), "settings.lua.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(kept[0]));
    EXPECT_EQ(std::filesystem::read_symlink(kept[0]), target);
    EXPECT_EQ(ReadFile(target), text);
    EXPECT_EQ(app->GetPendingNotice(), "Settings linked, kept as " + Name(kept[0]) + " in conf.");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(AppFile("conf/settings.lua"))));
    EXPECT_EQ(GetRunWindowed(), false) << "nothing is read through the link";
}
// Another user's settings file, or one closed to its owner: kept beside and told as a damaged
// one is, never read as missing and written over; where it cannot be moved, told so.
TEST_F(UnreadProfileTest, AnUnreadableSettingsFileIsKeptBesideAndTold)
{
    const std::string text = "runWindowed=true\nsoundVolume=0.25\n";
    {
        cWithoutFileRights asAUser;
        StartOnSettings([&](const std::string& path) {
            WriteFile(path, text);
            ASSERT_EQ(chmod(path.c_str(), 0), 0);
        });
    }
    const std::vector<std::string> kept = Named(AppFile("conf"), "settings.lua.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), text);
    EXPECT_EQ(app->GetPendingNotice(), "Settings unread, kept as " + Name(kept[0]) + " in conf.");
    EXPECT_NE(ReadFile(AppFile("conf/settings.lua")).find("runWindowed="), std::string::npos) << "saved again";

    // A folder it cannot be moved out of: it stays, and the box says why.
    {
        cWithoutFileRights asAUser;
        StartOnSettings([&](const std::string& path) {
            WriteFile(path, text);
            ASSERT_EQ(chmod(path.c_str(), 0), 0);
            ASSERT_EQ(chmod(AppFile("conf").c_str(), 0500), 0);
        });
    }
    chmod(AppFile("conf").c_str(), 0700);
    chmod(AppFile("conf/settings.lua").c_str(), 0600);
    EXPECT_NE(app->GetPendingNotice().find("Settings unread, it stays: read-only."), std::string::npos)
        << app->GetPendingNotice();
    EXPECT_EQ(ReadFile(AppFile("conf/settings.lua")), text) << "never written over";
}

// A players' folder, or the game's folder, that cannot be looked into: nothing of any player can
// be read, so the start tells why progress is not kept and names no made-up player.
TEST_F(UnreadProfileTest, AFolderThatCannotBeReadIsToldWithItsCauseAndNoId)
{
    StartWithProgress("Ann");
    (*gLocaleTable)["ErrorSaveAtStart"] = "Not kept: %s.";
    (*gLocaleTable)["SaveCauseReadOnly"] = "read-only";
    for (const std::string& folder : {AppFile("profile"), AppFile("")})
    {
        std::string notice;
        testing::internal::CaptureStderr();
        ASSERT_EQ(chmod(folder.c_str(), 0), 0);
        {
            cWithoutFileRights asAUser;
            Restart();
            notice = app->GetPendingNotice();
        }
        const std::string error = testing::internal::GetCapturedStderr();
        chmod(folder.c_str(), 0700);
        EXPECT_EQ(notice.find("plr0"), std::string::npos) << folder << ": " << notice;
        EXPECT_NE(notice.find("Not kept: read-only."), std::string::npos) << folder << ": " << notice;
        EXPECT_NE(error.find(notice), std::string::npos) << folder << ": not on standard error: " << error;
    }
}

// Saves refuse a player folder that is a link and nothing is read through it: the player is told
// at the start, by name, not after losing a level.
TEST_F(UnreadProfileTest, APlayerFolderThatIsALinkIsToldAtTheStart)
{
    StartWithProgress("Ann");
    const std::string outside = root + "/outside";
    std::filesystem::rename(AppFile("profile/plr000"), outside);
    ASSERT_EQ(symlink(outside.c_str(), AppFile("profile/plr000").c_str()), 0);
    delete app;
    app = new cTolvar();
    (*gLocaleTable)["ErrorSaveAtStart"] = "Not kept: %s.";
    (*gLocaleTable)["SaveCauseLinked"] = "linked";
    testing::internal::CaptureStderr();
    app->Init();
    EXPECT_EQ(app->GetPendingNotice(), "Unread: Ann, it stays: linked.");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Unread: Ann, it stays: linked."), std::string::npos)
        << "a box without a line on standard error";
    EXPECT_EQ(app->GetPlayer()->levels[1].state, 0) << "the progress outside is not read";

    // Negative control: the same folder in its place.
    std::filesystem::remove(AppFile("profile/plr000"));
    std::filesystem::rename(outside, AppFile("profile/plr000"));
    Restart();
    EXPECT_EQ(app->GetPendingNotice(), "");
}
// A name from a file draws in the same boxes as a typed one: cut to the same length.
TEST_F(UnreadProfileTest, ALongNameReadFromTheFilesIsCutAsATypedOneIs)
{
    StartWithProgress("Ann");
    const std::string longName = "\xC3\x89" + std::string(17000, 'W');  // "É" and W's
    app->GetPlayer()->SetName(longName);
    ASSERT_EQ(app->Save(), 0);
    Restart();
    const std::string cut = "\xC3\x89" + std::string(kMaxPlayerNameLength - 1, 'W');
    EXPECT_EQ(app->GetPlayer()->name, cut);
    EXPECT_EQ(app->GetProfiles().at("plr000"), cut);
    EXPECT_EQ(app->GetPlayer()->levels[1].state, 1) << "the rest of the profile is read as it was";
}
}  // namespace
