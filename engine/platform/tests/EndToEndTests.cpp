// The real game binary, headless: start, frames, SIGTERM, a second start, minimising.

#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

class GameProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(access(cGameProcess::Binary().c_str(), X_OK), 0) << "missing " << cGameProcess::Binary();
    }

    // The window exists once its channel does.
    bool WaitForWindow(int seconds)
    {
        return cGameProcess::WaitUntil([&] { return access(m_game.WindowChannel().c_str(), F_OK) == 0; },
                                       seconds);
    }

    // The splash and loading screens run while the window is inactive; a started game waits.
    bool WaitForStartUp(int seconds) { return m_game.WaitForLog("Loading complete", seconds); }

    // Per thread (by id): nanoseconds on a processor and nanoseconds ready to run but waiting
    // for one, as the scheduler counts them.
    using ThreadTimes = std::map<std::string, std::pair<double, double>>;
    static ThreadTimes Times(pid_t pid)
    {
        ThreadTimes times;
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        {
            std::ifstream in(task.path() / "schedstat");
            double running = 0.0, waiting = 0.0;
            if (in >> running >> waiting)
                times[task.path().filename().string()] = {running, waiting};
        }
        return times;
    }

    // Shares of one processor over the interval, summed over the threads: the time they ran,
    // and the time they ran or were ready to. A loaded machine moves time from running to
    // waiting: unpaced frames keep threads ready most of the time (on a loaded machine the
    // sum was seen as low as 0.84, the hand-offs to the rasteriser's threads are not all
    // counted), a waiting loop only wakes now and then.
    struct cShare
    {
        double running = 0.0;
        double wanting = 0.0;
    };
    static cShare Share(pid_t pid, int milliseconds)
    {
        const ThreadTimes before = Times(pid);
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        const ThreadTimes after = Times(pid);
        const double nanoseconds = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        cShare share;
        // A thread started in between counts from nothing.
        for (const auto& [thread, times] : after)
        {
            const auto earlier = before.find(thread);
            const auto from = earlier == before.end() ? std::pair<double, double>() : earlier->second;
            share.running += (times.first - from.first) / nanoseconds;
            share.wanting += (times.first - from.first + times.second - from.second) / nanoseconds;
        }
        return share;
    }
    static bool Busy(pid_t pid, int milliseconds) { return Share(pid, milliseconds).wanting > 0.5; }
    // A minimised copy may still finish a frame or two before it waits: a second that used
    // under the bound, before the time is up.
    static bool SettlesBelow(pid_t pid, double bound, int seconds)
    {
        return cGameProcess::WaitUntil([&] { return Share(pid, 1000).running < bound; }, seconds, {}, 0);
    }

    pid_t StartUnpaced() { return m_game.Start({}, cGameProcess::Binary(), {"-unpaced"}); }

    cGameProcess m_game{"platform-e2e"};
};

TEST_F(GameProcess, RunsFramesAndEndsWithZeroOnSigterm)
{
    const pid_t game = StartUnpaced();
    ASSERT_TRUE(WaitForWindow(60));
    ASSERT_FALSE(Times(game).empty()) << "no scheduler times in /proc";
    EXPECT_TRUE(Busy(game, 700)) << "no frames ran";
    m_game.Signal(game, SIGTERM);
    EXPECT_EQ(m_game.WaitExit(game, 60), 0);
    // The shutdown ran: the window took its channel away.
    EXPECT_NE(access(m_game.WindowChannel().c_str(), F_OK), 0);
}

// The allocator follows the device's rasteriser: under Mesa's software one (forced here) the
// game keeps two scenes' worth of freed memory for the next frame.
TEST_F(GameProcess, UnderASoftwareRasteriserTheHeapKeepsTwoScenes)
{
    m_game.Start({"LIBGL_ALWAYS_SOFTWARE=1"}, cGameProcess::Binary(), {"-unpaced"});
    EXPECT_TRUE(m_game.WaitForLog("up to 64 MB of freed heap top is kept", 60)) << m_game.LogText();
    m_game.Signal(SIGTERM);
    EXPECT_EQ(m_game.WaitExit(60), 0);
}

TEST_F(GameProcess, MinimisedGameWaitsUntilASecondStartRaisesIt)
{
    const pid_t first = StartUnpaced();
    ASSERT_TRUE(WaitForWindow(60));
    ASSERT_TRUE(WaitForStartUp(240));

    ASSERT_TRUE(m_game.Send("minimize"));
    EXPECT_TRUE(SettlesBelow(first, 0.15, 20)) << "frames kept running while minimised";

    const pid_t second = m_game.Start();
    EXPECT_EQ(m_game.WaitExit(second, 60), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(Busy(first, 700)) << "the first copy was not raised";

    m_game.Signal(first, SIGTERM);
    EXPECT_EQ(m_game.WaitExit(first, 60), 0);
}

TEST_F(GameProcess, ASecondCopyOnTheSameUserFolderEndsWhateverItsRuntimeFolder)
{
    const std::string otherRuntime = m_game.Root() + "/other-run";
    mkdir(otherRuntime.c_str(), 0700);
    const struct
    {
        const char* what;
        std::vector<std::string> first;
        std::vector<std::string> second;
    } cases[] = {
        {"another runtime folder", {}, {"XDG_RUNTIME_DIR=" + otherRuntime}},
    };
    // The log of the copy before would tell of a start that has not happened yet.
    const auto startFirst = [&](const std::vector<std::string>& environment) {
        unlink((m_game.AppPath() + "/_log.html").c_str());
        return m_game.Start(environment);
    };
    for (const auto& c : cases)
    {
        const pid_t first = startFirst(c.first);
        ASSERT_TRUE(m_game.WaitForLog("Loading complete", 240)) << c.what;
        // It cannot reach the first copy's window to raise it: it ends and says why (code 6).
        const pid_t second = m_game.Start(c.second);
        EXPECT_EQ(m_game.WaitExit(second, 30), 6) << c.what << ": the second copy runs on";
        EXPECT_NE(m_game.ErrorOutput().find("is in use by another program"), std::string::npos) << c.what;
        EXPECT_EQ(m_game.WaitExit(first, 0), -1) << c.what << ": the first copy runs on";
        m_game.Signal(first, SIGTERM);
        EXPECT_EQ(m_game.WaitExit(first, 60), 0) << c.what;
    }
    // Negative control: on another user folder a second copy runs.
    const pid_t first = startFirst({});
    ASSERT_TRUE(m_game.WaitForLog("Loading complete", 240));
    const pid_t other = m_game.Start({"XDG_RUNTIME_DIR=" + otherRuntime, "XDG_DATA_HOME=" + m_game.Root() + "/share2"});
    EXPECT_EQ(m_game.WaitExit(other, 5), -1) << m_game.ErrorOutput();
    m_game.Signal(other, SIGTERM);
    m_game.Signal(first, SIGTERM);
    EXPECT_EQ(m_game.WaitExit(other, 60), 0);
    EXPECT_EQ(m_game.WaitExit(first, 60), 0);
}

// Without XDG_RUNTIME_DIR, another user made the channel's folder in the shared temp folder
// first; and a later start reaches the game's folder through a link below its data folder. Both
// times the second start raises the first, and the first tells the folder it passed over.
TEST_F(GameProcess, ASecondStartRaisesTheFirstPastAForeignTempFolderAndThroughALink)
{
    const std::string sharedTmp = m_game.Root() + "/tmp";
    mkdir(sharedTmp.c_str(), 0755);
    const std::string foreign = sharedTmp + "/quorvel-" + std::to_string(getuid());
    mkdir(foreign.c_str(), 0777);
    chmod(foreign.c_str(), 0777);
    const std::string linkedHome = m_game.Root() + "/share2";
    mkdir(linkedHome.c_str(), 0700);
    ASSERT_EQ(symlink((m_game.DataHome() + "/Morvane").c_str(), (linkedHome + "/Morvane").c_str()), 0);
    const std::vector<std::string> environment = {"XDG_RUNTIME_DIR", "TMPDIR=" + sharedTmp};
    const pid_t first = m_game.Start(environment);
    // Told once its window listens.
    EXPECT_TRUE(cGameProcess::WaitUntil(
        [&] {
            return m_game.ErrorOutput().find("The folder " + foreign + " belongs to another user or is open to others") !=
                   std::string::npos;
        },
        240))
        << m_game.ErrorOutput();
    for (const std::vector<std::string>& second : {environment, {"XDG_RUNTIME_DIR", "TMPDIR=" + sharedTmp,
                                                                 "XDG_DATA_HOME=" + linkedHome}})
    {
        const pid_t pid = m_game.Start(second);
        EXPECT_EQ(m_game.WaitExit(pid, 30), 0) << second.back() << "\n" << m_game.ErrorOutput();
    }
    EXPECT_EQ(m_game.WaitExit(first, 0), -1) << "the first copy runs on";
    m_game.Signal(first, SIGTERM);
    EXPECT_EQ(m_game.WaitExit(first, 60), 0);
}

TEST_F(GameProcess, NothingPutInTheUserFolderLetsASecondCopyRun)
{
    const std::string lock = m_game.AppPath() + "/instance.lock";
    const std::string outside = m_game.Root() + "/outside";
    cGameProcess::WriteFile(outside, "keep");
    const struct
    {
        const char* what;
        std::function<int()> make;
    } cases[] = {
        {"a folder", [&] { return mkdir(lock.c_str(), 0755); }},
        {"a link", [&] { return symlink(outside.c_str(), lock.c_str()); }},
        {"a pipe", [&] { return mkfifo(lock.c_str(), 0600); }},
    };
    std::filesystem::create_directories(m_game.AppPath());
    for (const auto& c : cases)
    {
        std::filesystem::remove(lock);
        ASSERT_EQ(c.make(), 0) << c.what;
        unlink((m_game.AppPath() + "/_log.html").c_str());
        const pid_t first = m_game.Start();
        ASSERT_TRUE(m_game.WaitForLog("Loading complete", 240)) << c.what;
        const pid_t second = m_game.Start();
        EXPECT_EQ(m_game.WaitExit(second, 30), 0) << c.what << ": the second copy runs on";
        EXPECT_EQ(m_game.WaitExit(first, 0), -1) << c.what << ": the first copy ended";
        m_game.Signal(first, SIGTERM);
        EXPECT_EQ(m_game.WaitExit(first, 60), 0) << c.what;
    }
    EXPECT_EQ(cGameProcess::ReadFile(outside), "keep");
}

// Any local process of the user can connect to the window's channel and say nothing.
TEST_F(GameProcess, ASilentClientOnTheWindowChannelDoesNotHoldUpTheExit)
{
    m_game.Start();
    ASSERT_TRUE(WaitForStartUp(240));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    m_game.WindowChannel().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    m_game.Signal(SIGTERM);
    const int code = m_game.WaitExit(20);
    close(silent);
    EXPECT_EQ(code, 0) << "the exit waited for the silent client";
}

// Saves go to the user's data folder or nowhere, never beside the program; when nowhere, the
// start says so.
TEST_F(GameProcess, AnUnusableDataHomeGivesWayToLocalShareAndNeverToTheProgramsFolder)
{
    const std::string bin = m_game.Root() + "/bin";
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(cGameProcess::Binary(), bin + "/quorvel");
    ASSERT_EQ(symlink((std::string(VGK_BIN_DIR) + "/data").c_str(), (bin + "/data").c_str()), 0);
    const std::string file = m_game.Root() + "/a-file";
    cGameProcess::WriteFile(file, "x");
    const std::string localShare = m_game.Root() + "/.local/share/Morvane/tessik/Quorvel";

    m_game.Start({"XDG_DATA_HOME=" + file + "/share"}, bin + "/quorvel");
    EXPECT_TRUE(cGameProcess::WaitUntil(
        [&] { return cGameProcess::ReadFile(localShare + "/_log.html").find("Loading complete") != std::string::npos; }, 240))
        << "no log in " << localShare;
    m_game.Signal(SIGTERM);
    EXPECT_EQ(m_game.WaitExit(60), 0);
    EXPECT_EQ(access((localShare + "/conf/settings.lua").c_str(), F_OK), 0);
    EXPECT_EQ(m_game.ErrorOutput().find("will not be kept"), std::string::npos) << m_game.ErrorOutput();

    // Neither the data home nor the home can hold a folder.
    m_game.Start({"XDG_DATA_HOME=" + file + "/share", "HOME=" + file + "/home"}, bin + "/quorvel");
    EXPECT_TRUE(cGameProcess::WaitUntil([&] { return m_game.ErrorOutput().find("will not be kept") != std::string::npos; }, 240))
        << m_game.ErrorOutput();
    m_game.Signal(SIGTERM);
    EXPECT_EQ(m_game.WaitExit(60), 0);
    EXPECT_FALSE(std::filesystem::exists(bin + "/Morvane")) << "saved beside the program";
}

TEST_F(GameProcess, AUserFolderWhoseNameIsNotUtf8IsUsedAsItIs)
{
    const std::string home = m_game.Root() + "/we\\ird\xff";
    m_game.Start({"XDG_DATA_HOME=" + home});
    const std::string appPath = home + "/Morvane/tessik/Quorvel";
    EXPECT_TRUE(cGameProcess::WaitUntil([&] { return access((appPath + "/_log.html").c_str(), F_OK) == 0; }, 60))
        << "no log in " << appPath;
    m_game.Signal(SIGTERM);
    EXPECT_EQ(m_game.WaitExit(60), 0);
    EXPECT_EQ(access((appPath + "/conf/settings.lua").c_str(), F_OK), 0);
}

TEST_F(GameProcess, AMissingDataFolderIsToldAndEndsTheStart)
{
    // The game beside an empty folder: it looks for its data beside itself.
    const std::string binary = m_game.Root() + "/bin/quorvel";
    std::filesystem::create_directories(m_game.Root() + "/bin");
    std::filesystem::copy_file(cGameProcess::Binary(), binary);
    m_game.Start({}, binary);
    EXPECT_EQ(m_game.WaitExit(30), 5);
    EXPECT_NE(m_game.ErrorOutput().find("data folder " + m_game.Root() + "/bin/data is missing"), std::string::npos)
        << m_game.ErrorOutput();
    EXPECT_EQ(m_game.CountLog("not found on disk"), 0);
}

// A data folder without its scripts or its window layouts would show a menu without buttons.
TEST_F(GameProcess, AnIncompleteDataFolderNamesWhatIsMissingAndEndsTheStart)
{
    const std::string binary = m_game.Root() + "/bin/quorvel";
    std::filesystem::create_directories(m_game.Root() + "/bin/data");
    std::filesystem::copy_file(cGameProcess::Binary(), binary);
    const struct
    {
        const char* made;
        const char* told;
    } cases[] = {
        {nullptr, "conf/ and gui/ are missing"},
        {"conf", "gui/ is missing"},
        {"gui", "conf/ is missing"},
    };
    for (const auto& c : cases)
    {
        for (const char* part : {"conf", "gui"})
            std::filesystem::remove_all(m_game.Root() + "/bin/data/" + part);
        if (c.made)
            std::filesystem::create_directories(m_game.Root() + "/bin/data/" + c.made);
        m_game.Start({}, binary);
        EXPECT_EQ(m_game.WaitExit(30), 5) << c.told;
        EXPECT_NE(m_game.ErrorOutput().find("data folder " + m_game.Root() + "/bin/data is incomplete: " + c.told),
                  std::string::npos)
            << m_game.ErrorOutput();
    }
}
}  // namespace
