// The real game binary on its user folder: a closed terminal saves as SIGTERM does, a small
// file-size limit is told as a failed save, a lock held by another program is told, a relative
// HOME is never used, what the game makes is private and a hard-linked log leaves its other name
// alone.

#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class UserFolder : public ::testing::Test
{
protected:
    void SetUp() override { m_umask = umask(022); }
    void TearDown() override { umask(m_umask); }

    static mode_t ModeOf(const std::string& path)
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    cGameProcess m_game{"user-folder-e2e"};
    mode_t m_umask = 0;
};

TEST_F(UserFolder, AHangUpSavesAsSigtermDoesAndABrokenPipeEndsNothing)
{
    const std::string settings = m_game.AppPath() + "/conf/settings.lua";
    m_game.Start();
    ASSERT_TRUE(m_game.WaitForLog("Loading complete", 240));
    ASSERT_NE(access(settings.c_str(), F_OK), 0) << "the settings are written by the exit save only";
    m_game.Signal(SIGPIPE);
    EXPECT_EQ(m_game.WaitExit(2), -1) << "a broken pipe ended the game";
    m_game.Signal(SIGHUP);
    EXPECT_EQ(m_game.WaitExit(60), 0);
    EXPECT_EQ(access(settings.c_str(), F_OK), 0) << "no exit save";
}

// Under a file-size limit of a few KiB a write past it fails, and the start tells it as a save
// that failed for want of space; the limit's signal ends nothing.
TEST_F(UserFolder, ASmallFileSizeLimitIsToldAsAFailedSaveAndEndsNothing)
{
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    m_game.Start();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_TRUE(cGameProcess::WaitUntil(
        [&] { return m_game.ErrorOutput().find("will not be kept: there is no space left") != std::string::npos; }, 240,
        [&] { m_game.Send("key 32"); }))
        << m_game.ErrorOutput();
    m_game.Signal(SIGTERM);
    EXPECT_EQ(m_game.WaitExit(60), 0);
}

// Any program that can open the folder can lock it; only a copy of the game answers its channel.
TEST_F(UserFolder, ALockHeldByAnotherProgramIsToldInsteadOfEndingSilently)
{
    std::filesystem::create_directories(m_game.AppPath());
    const int holder = open(m_game.AppPath().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    m_game.Start();
    const int code = m_game.WaitExit(30);
    close(holder);
    EXPECT_EQ(code, 6);
    EXPECT_NE(m_game.ErrorOutput().find("The game's folder " + m_game.AppPath() + " is in use by another program"),
              std::string::npos)
        << m_game.ErrorOutput();
    EXPECT_FALSE(std::filesystem::exists(m_game.AppPath() + "/_log.html")) << "the holder's files are left alone";
}

// A relative HOME names a folder below wherever the game was started: none is used, and the
// start says so.
TEST_F(UserFolder, ARelativeHomeIsNeverUsedAndTheStartSaysSo)
{
    const std::string before = std::filesystem::current_path();
    std::filesystem::current_path(m_game.Root());
    m_game.Start({"XDG_DATA_HOME", "HOME=relhome"});
    std::filesystem::current_path(before);
    EXPECT_TRUE(cGameProcess::WaitUntil(
        [&] { return m_game.ErrorOutput().find("progress will not be kept") != std::string::npos; }, 240))
        << m_game.ErrorOutput();
    EXPECT_NE(m_game.ErrorOutput().find("neither XDG_DATA_HOME nor HOME"), std::string::npos) << m_game.ErrorOutput();
    m_game.Signal(SIGTERM);
    EXPECT_EQ(m_game.WaitExit(60), 0);
    EXPECT_FALSE(std::filesystem::exists(m_game.Root() + "/relhome")) << "saved below the working folder";
}

// In a data home every account can write (like /tmp), another account made the game's folder
// first: it could move the profiles away, so nothing is read from it or saved into it, and told.
TEST_F(UserFolder, AFolderAnotherUserOwnsIsNotUsedAndTheStartSaysSo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    const uid_t nobody = 65534;
    const std::string app = m_game.AppPath();
    const auto skipSplash = [&] { m_game.Send("key 32"); };
    for (const std::string& foreign : {app, m_game.DataHome() + "/Morvane"})
    {
        std::filesystem::remove_all(m_game.DataHome() + "/Morvane");
        std::filesystem::create_directories(app + "/profile");
        ASSERT_EQ(chmod(foreign.c_str(), 0777), 0);
        ASSERT_EQ(chown(foreign.c_str(), nobody, nobody), 0);
        m_game.Start();
        EXPECT_TRUE(cGameProcess::WaitUntil(
            [&] { return m_game.ErrorOutput().find("the folder " + foreign + " belongs to another user") != std::string::npos; },
            240, skipSplash))
            << m_game.ErrorOutput();
        m_game.Signal(SIGTERM);
        EXPECT_EQ(m_game.WaitExit(60), 0);
        for (const char* made : {"/_log.html", "/conf", "/profile/info.dat"})
            EXPECT_FALSE(std::filesystem::exists(app + made)) << foreign << made;
    }
    // Negative control: the same folder, the user's own, is used.
    ASSERT_EQ(chown((m_game.DataHome() + "/Morvane").c_str(), 0, 0), 0);
    m_game.Start();
    ASSERT_TRUE(m_game.WaitForLog("Loading complete", 240, skipSplash));
    m_game.Signal(SIGTERM);
    EXPECT_EQ(m_game.WaitExit(60), 0);
    EXPECT_TRUE(std::filesystem::exists(app + "/profile/info.dat"));
}

TEST_F(UserFolder, WhatTheGameMakesIsPrivateAndAnOpenFolderIsClosedAtTheStart)
{
    const std::string app = m_game.AppPath();
    m_game.Start();
    ASSERT_TRUE(m_game.WaitForLog("Loading complete", 240));
    m_game.Signal(SIGTERM);
    ASSERT_EQ(m_game.WaitExit(60), 0);
    for (const std::string& folder : {m_game.DataHome() + "/Morvane", app, app + "/conf", app + "/profile",
                                      app + "/profile/plr000"})
        EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    for (const std::string& file : {app + "/_log.html", app + "/conf/settings.lua", app + "/profile/info.dat",
                                    app + "/profile/plr000/middle.dat"})
        EXPECT_EQ(ModeOf(file), 0600u) << file;

    // An older start left it open to everyone, and a hard-link backup shares its log.
    const std::string backup = m_game.Root() + "/backup-log.html";
    cGameProcess::WriteFile(backup, "the backup");
    ASSERT_EQ(chmod(app.c_str(), 0755), 0);
    ASSERT_EQ(unlink((app + "/_log.html").c_str()), 0);
    ASSERT_EQ(link(backup.c_str(), (app + "/_log.html").c_str()), 0);
    m_game.Start();
    ASSERT_TRUE(m_game.WaitForLog("Loading complete", 240));
    m_game.Signal(SIGTERM);
    ASSERT_EQ(m_game.WaitExit(60), 0);
    EXPECT_EQ(ModeOf(app), 0700u);
    EXPECT_EQ(cGameProcess::ReadFile(backup), "the backup");
}
}  // namespace
