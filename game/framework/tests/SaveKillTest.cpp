// Saves that meet a kill or a full disk: a forked copy of the application makes a new profile,
// logs on to it, wins a level, changes the settings and saves a level record as the editor does,
// and is killed with SIGKILL at a random moment of those saves, or saves under a file-size limit.
// Every file must then be the old one or the new one, and read back; under the limit a file too
// large to fit stays the old one. A start after each kill must find no temporary file, list every
// whole profile and come back on the profile that won. SAVE_KILL_TRIALS sets the number of kills.
// A Players > Delete is killed at each of its system calls in turn.

#include "AppFixture.h"

#include "engine/base/Format.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "engine/platform/Platform.h"
#include "engine/script/SettingsFile.h"
#include "game/framework/Player.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <set>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;
using Files = std::map<std::string, std::string>;  // relative path, bytes ("" when missing)
constexpr int32_t kWon = 4;

// What a start after a kill found, as the started copy reports it.
struct StartSeen
{
    int leftovers = 0;  // temporary files before the start
    int remaining = 0;  // and after it
    std::string activeId;
    std::string activeName;
    int32_t activeState = 0;  // of level 0
    std::string listed;       // "id=name;" for each listed profile
};

int TrialCount(int standard)
{
    const char* count = std::getenv("SAVE_KILL_TRIALS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : standard;
}

int CountTemporaryFiles(const std::string& root)
{
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        count += entry.path().filename().string().find(".tmp") != std::string::npos;
    return count;
}

class SaveKillTest : public AppTest
{
protected:
    void SetUp() override
    {
        // No sound device: its thread would be copied into the forked children in any state, and
        // a child that found the mixer's lock held would wait for ever.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        m_audioDriver = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "none", 1);
        AppTest::SetUp();
        WriteFile(root + "/data/level/level000.lvl", "old level");
        app->Init();
        app->GetPlayer()->SetName("Old");
        app->Save();
        newProfile = "app/profile/plr001/middle.dat";
        old = Snapshot();
    }

    void TearDown() override
    {
        AppTest::TearDown();
        if (m_audioDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", m_audioDriver.c_str(), 1);
    }

    // The changes and their saves, in the child; after each step a reference run keeps the files.
    void ChangeAndSave(const std::function<void()>& afterStep = {})
    {
        const auto step = [&] {
            if (afterStep)
                afterStep();
        };
        app->GetPlayer()->hints = !app->GetPlayer()->hints;
        const std::string id = app->NewPlayer("New");
        step();
        // As the profile window does: a profile that could not be made is not logged on.
        if (!id.empty())
            app->Logon(id);
        step();
        app->GetPlayer()->levels[0].state = kWon;
        g_fullscreen = g_fullscreen == 1 ? 0 : 1;
        app->Save();
        step();
        cByteBuffer* level = app->GetLevelBuffer(0);
        level->Clear();
        level->WriteString("new level from the editor");
        app->SaveLevelFiles();
        step();
    }

    Files Snapshot() const
    {
        Files files;
        for (const char* path : {"app/conf/settings.lua", "app/profile/info.dat", "app/profile/plr000/middle.dat",
                                 "data/level/level000.lvl"})
            files[path] = Exists(root + "/" + path) ? ReadFile(root + "/" + path) : "";
        files[newProfile] = Exists(root + "/" + newProfile) ? ReadFile(root + "/" + newProfile) : "";
        return files;
    }

    void Restore()
    {
        std::filesystem::remove_all(root + "/app/profile/plr001");
        std::filesystem::remove_all(root + "/app/profile/plr002");
        for (const auto& file : old)
            if (!file.second.empty())
                WriteFile(root + "/" + file.first, file.second);
    }

    // Runs the saves in a child, killed killAfter after its start unless that is negative.
    // Answers the child's exit code, or minus the signal that ended it.
    int RunChild(std::chrono::microseconds killAfter, rlim_t fileSizeLimit = RLIM_INFINITY,
                 const std::function<void()>& afterStep = {})
    {
        const pid_t pid = fork();
        if (pid == 0)
        {
            if (fileSizeLimit != RLIM_INFINITY)
            {
                // A full disk: writes past the limit fail with EFBIG instead of a signal.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            ChangeAndSave(afterStep);
            _exit(0);
        }
        if (killAfter.count() >= 0)
        {
            const auto at = Clock::now() + killAfter;
            while (Clock::now() < at)
            {
            }
            kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }

    // The delete of id in a traced child, killed as it enters its point-th system call (counted from
    // just before the delete); true when it ended before that.
    bool DeleteEndedBefore(const std::string& id, int point)
    {
        const pid_t pid = fork();
        if (pid == 0)
        {
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            raise(SIGSTOP);
            app->DeletePlayer(id);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD);
        // Entry and exit stops alternate; a signal that stopped the child is passed on.
        bool entering = true;
        int entered = 0;
        int deliver = 0;
        for (;;)
        {
            ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(deliver)));
            waitpid(pid, &status, 0);
            if (WIFEXITED(status) || WIFSIGNALED(status))
                return true;
            deliver = 0;
            if (WSTOPSIG(status) != (SIGTRAP | 0x80))
            {
                deliver = WSTOPSIG(status);
                continue;
            }
            if (entering && entered++ == point)
            {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return false;
            }
            entering = !entering;
        }
    }

    // A new copy of the application starts on the files as they are, in a child of its own.
    StartSeen StartAfterKill()
    {
        StartSeen seen;
        seen.leftovers = CountTemporaryFiles(root);
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t pid = fork();
        if (pid == 0)
        {
            close(channel[0]);
            delete app;
            app = new cTolvar();
            app->Init();
            // The program's level folder is the editor's to clear, at its next save.
            std::string report = Format("%i\n%s\n%s\n%i\n", CountTemporaryFiles(root + "/app"), app->GetPlayer()->id,
                                        app->GetPlayer()->name, app->GetPlayer()->levels[0].state);
            for (const auto& profile : app->GetProfiles())
                report += profile.first + "=" + profile.second + ";";
            EXPECT_EQ(write(channel[1], report.data(), report.size()), static_cast<ssize_t>(report.size()));
            _exit(0);
        }
        close(channel[1]);
        std::string report;
        char chunk[256];
        for (ssize_t got; (got = read(channel[0], chunk, sizeof(chunk))) > 0;)
            report.append(chunk, static_cast<size_t>(got));
        close(channel[0]);
        waitpid(pid, nullptr, 0);
        std::istringstream lines(report);
        std::string remaining;
        std::string state;
        std::getline(lines, remaining);
        std::getline(lines, seen.activeId);
        std::getline(lines, seen.activeName);
        std::getline(lines, state);
        std::getline(lines, seen.listed);
        seen.remaining = std::atoi(remaining.c_str());
        seen.activeState = std::atoi(state.c_str());
        return seen;
    }

    // The start came back whole: no temporary file, the profile that won is the active one,
    // loaded from its file, and every whole profile on disk is listed under its name.
    void CheckStart(const Files& before, const StartSeen& seen, const std::string& trial)
    {
        EXPECT_EQ(seen.remaining, 0) << trial;
        const std::string& won = before.at(newProfile);
        const bool newProfileWon = !won.empty() && ReadsAsWin(won);
        if (newProfileWon)
        {
            EXPECT_EQ(seen.activeId, "plr001") << trial << ": not the profile that won";
        }
        EXPECT_TRUE(seen.activeName == "Old" || seen.activeName == "New") << trial << ": " << seen.activeName;
        EXPECT_EQ(seen.activeName == "New", seen.activeId == "plr001") << trial;
        EXPECT_NE(seen.listed.find("plr000=Old;"), std::string::npos) << trial << ": " << seen.listed;
        EXPECT_EQ(seen.listed.find("plr001=New;") != std::string::npos, !won.empty()) << trial << ": " << seen.listed;
    }

    bool ReadsAsWin(const std::string& bytes)
    {
        const std::string path = root + "/won.dat";
        WriteFile(path, bytes);
        cByteBuffer buffer;
        bool won = false;
        if (ReadBinary(&buffer, cFilePath(path), true) == DATA_OK)
        {
            cPlayer player("plr009");
            won = player.Read(buffer) && player.levels[0].state == kWon;
        }
        std::filesystem::remove(path);
        return won;
    }

    // Each file is the old or the new one and reads back; answers how many are the new ones.
    int CheckEachOldOrNew(const Files& now, const std::string& trial)
    {
        int fresh = 0;
        for (const auto& file : now)
        {
            const std::string& path = file.first;
            const bool isOld = file.second == old.at(path);
            const bool isNew = versions.at(path).count(file.second) > 0;
            EXPECT_TRUE(isOld || isNew) << trial << ": " << path << " is neither old nor new";
            fresh += isNew && !isOld;
            if (file.second.empty())
                continue;
            if (path.find("settings.lua") != std::string::npos)
                EXPECT_EQ(RunSettingsFile(cFilePath(root + "/" + path)), 0) << trial << ": " << path;
            else
            {
                cByteBuffer buffer;
                const bool checksum = path.find("/profile/") != std::string::npos;
                EXPECT_EQ(ReadBinary(&buffer, cFilePath(root + "/" + path), checksum), DATA_OK)
                    << trial << ": " << path;
            }
        }
        return fresh;
    }

    // The new files, from one run that is not interrupted, and every version a file passes
    // through on the way (a file saved twice has two); the disk is then as before.
    std::chrono::microseconds MakeNewFiles()
    {
        const std::string kept = root + "/versions";
        int steps = 0;
        const auto keep = [&] {
            const Files now = Snapshot();
            int n = 0;
            for (const auto& file : now)
                WriteFile(Format("%s/%i/%i", kept, steps, n++), file.second);
            ++steps;
        };
        const auto start = Clock::now();
        EXPECT_EQ(RunChild(std::chrono::microseconds(-1), RLIM_INFINITY, keep), 0);
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        renewed = Snapshot();
        for (const auto& file : renewed)
        {
            EXPECT_NE(file.second, old.at(file.first)) << file.first << " is not saved at all";
            versions[file.first].insert(file.second);
        }
        for (int step = 0; Exists(Format("%s/%i", kept, step)); ++step)
        {
            int n = 0;
            for (const auto& file : renewed)
                versions[file.first].insert(ReadFile(Format("%s/%i/%i", kept, step, n++)));
        }
        std::filesystem::remove_all(kept);
        Restore();
        EXPECT_EQ(Snapshot(), old);
        return took;
    }

    std::string m_audioDriver;
    std::string newProfile;
    Files old;
    Files renewed;
    std::map<std::string, std::set<std::string>> versions;
};

TEST_F(SaveKillTest, KillsDuringTheSavesLeaveOldOrNewFilesAndAStartOnTheProfileThatWon)
{
    const std::chrono::microseconds took = MakeNewFiles();
    std::mt19937 random(35);
    // Across the whole run of the saves, the start of the child included.
    std::uniform_int_distribution<long> moment(0, took.count());
    const int kills = TrialCount(30);
    // The kills that have to land between the first and the last save.
    const int enough = std::max(3, kills / 9);
    int mixed = 0;
    int leftovers = 0;
    int emptyFolders = 0;
    // A new profile's folder without its file: what a kill inside its first save leaves.
    const auto emptyProfileFolder = [&] {
        return Exists(root + "/app/profile/plr001") && !Exists(root + "/app/profile/plr001/middle.dat");
    };
    // On a loaded machine more of the kills land before or after the saves, so the trials go on
    // until enough have landed inside them.
    int trial = 0;
    for (; trial < kills || (mixed < enough && trial < 4 * kills); ++trial)
    {
        const long after = moment(random);
        RunChild(std::chrono::microseconds(after));
        const std::string name = "kill " + std::to_string(trial) + " after " + std::to_string(after) + " us";
        const Files now = Snapshot();
        const int fresh = CheckEachOldOrNew(now, name);
        mixed += fresh > 0 && fresh < static_cast<int>(old.size());
        const bool leftEmpty = emptyProfileFolder();
        emptyFolders += leftEmpty;
        const StartSeen seen = StartAfterKill();
        leftovers += seen.leftovers > 0;
        EXPECT_FALSE(emptyProfileFolder()) << name << ": the start left the empty profile folder";
        CheckStart(now, seen, name);
        Restore();
    }
    std::printf("kill trials: %d of %d kills landed between the first and the last save, %d left a "
                "temporary file and %d an empty profile folder that the next start removed\n",
                mixed, trial, leftovers, emptyFolders);
    // The moments have to reach inside the saves, not only before or after them.
    EXPECT_GE(mixed, enough) << "of " << trial << " kills, in " << took.count() << " us of saves";
}

// Once anything of the delete is on the disk, no start lists the player again, and a start
// removes what the delete left; before that, the player is there whole.
TEST_F(SaveKillTest, ADeleteKilledAtAnyOfItsSystemCallsNeverBringsThePlayerBack)
{
    const std::string id = app->NewPlayer("Gone");
    ASSERT_EQ(id, "plr001");
    const std::string profiles = root + "/app/profile";
    const std::string kept = root + "/profiles-before";
    std::filesystem::copy(profiles, kept, std::filesystem::copy_options::recursive);
    const std::string index = ReadFile(profiles + "/info.dat");
    const std::string progress = ReadFile(profiles + "/plr001/middle.dat");
    int point = 0;
    int untouchedPoints = 0;
    for (bool ended = false; !ended; ++point)
    {
        ended = DeleteEndedBefore(id, point);
        const std::string name = ended ? std::string("not killed") : "killed at call " + std::to_string(point);
        const bool untouched = ReadFile(profiles + "/info.dat") == index && Exists(profiles + "/plr001/middle.dat") &&
                               ReadFile(profiles + "/plr001/middle.dat") == progress;
        untouchedPoints += untouched;
        const StartSeen seen = StartAfterKill();
        EXPECT_EQ(seen.listed.find("plr001=Gone;") != std::string::npos, untouched) << name << ": " << seen.listed;
        if (!untouched)
        {
            EXPECT_FALSE(Exists(profiles + "/plr001")) << name;
            EXPECT_FALSE(Exists(profiles + "/" + DeletedProfileFolderName(id))) << name;
        }
        std::filesystem::remove_all(profiles);
        std::filesystem::copy(kept, profiles, std::filesystem::copy_options::recursive);
    }
    std::printf("delete kill points: %d system calls, the first %d before anything reached the disk\n", point,
                untouchedPoints);
    // The delete that ran to its end is the last "point"; the first ones change nothing yet.
    EXPECT_GT(untouchedPoints, 0);
    EXPECT_GT(point - 1, untouchedPoints) << "no kill landed inside the delete";
}

TEST_F(SaveKillTest, AFullDiskKeepsEveryOldFileThatDoesNotFit)
{
    MakeNewFiles();
    size_t largest = 0;
    for (const auto& file : renewed)
        largest = std::max(largest, file.second.size());
    std::mt19937 random(35);
    std::uniform_int_distribution<size_t> room(0, largest);
    for (int trial = 0; trial < 100; ++trial)
    {
        // The first trial has no room at all.
        const size_t limit = trial == 0 ? 0 : room(random);
        EXPECT_EQ(RunChild(std::chrono::microseconds(-1), limit), 0);
        const Files now = Snapshot();
        const std::string name = "limit " + std::to_string(limit);
        CheckEachOldOrNew(now, name);
        for (const auto& file : now)
        {
            if (renewed.at(file.first).size() > limit)
            {
                EXPECT_EQ(file.second, old.at(file.first)) << name << ": " << file.first;
            }
        }
        // A profile that could not be made leaves no folder.
        if (now.at(newProfile).empty())
        {
            EXPECT_FALSE(Exists(root + "/app/profile/plr001")) << name;
        }
        // A failed save leaves no temporary file behind.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << name << ": " << entry.path();
        }
        Restore();
    }
}
}  // namespace
