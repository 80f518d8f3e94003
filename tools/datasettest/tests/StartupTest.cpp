// The real game binary, offscreen, on the generated data folder: start-up to the menu and a clean
// shutdown leave no warning about a missing file, texture, font, sound, window or locale key.

#include "GameLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

class RealGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/dataset-game-XXXXXX";
        m_root = mkdtemp(pattern);
        mkdir((m_root + "/run").c_str(), 0700);
        m_binary = std::string(VGK_BIN_DIR) + "/quorvel";
        m_appPath = m_root + "/share/Morvane/tessik/Quorvel";
        ASSERT_EQ(access(m_binary.c_str(), X_OK), 0) << "missing " << m_binary;
    }
    void TearDown() override
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    void Start()
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
        {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "SDL_VIDEODRIVER" && name != "SDL_AUDIODRIVER" && name != "XDG_RUNTIME_DIR" &&
                name != "XDG_DATA_HOME" && name != "HOME" && name != "DISPLAY" && name != "WAYLAND_DISPLAY")
                env.push_back(entry);
        }
        env.insert(env.end(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                               "XDG_RUNTIME_DIR=" + m_root + "/run",
                               "XDG_DATA_HOME=" + m_root + "/share", "HOME=" + m_root});
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        std::string arg0 = m_binary;
        char* argv[] = {&arg0[0], nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(posix_spawn(&m_pid, m_binary.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    std::string Log() const { return ReadWholeFile(m_appPath + "/_log.html"); }

    // Types into the window through its channel; false while the window does not exist yet.
    bool Send(const std::string& command) const
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = m_root + "/run/QuorvelClass.window";
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        const bool sent = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                          write(fd, command.data(), command.size()) > 0;
        close(fd);
        return sent;
    }

    // Waits for a log line; pressing Space meanwhile skips the splash pictures.
    bool WaitForLog(const std::string& line, int seconds, bool pressSpace) const
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end)
        {
            if (Log().find(line) != std::string::npos)
                return true;
            if (pressSpace)
                Send("key 32");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    int WaitExit(int seconds)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end)
        {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    std::string m_root;
    std::string m_binary;
    std::string m_appPath;
    pid_t m_pid = 0;
};

TEST_F(RealGame, StartsToTheMenuAndEndsWithoutDataWarnings)
{
    Start();
    ASSERT_TRUE(WaitForLog("Start loading...", 90, true)) << Log();
    ASSERT_TRUE(WaitForLog("Set focus to widget with name &#39;menu&#39;.", 90, false)) << Log();
    // The started game waits while inactive: raised, it draws the menu and its first window.
    Send("raise");
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    kill(m_pid, SIGTERM);
    ASSERT_EQ(WaitExit(30), 0);

    const std::string log = Log();
    EXPECT_NE(log.find("autoexec: data set ready"), std::string::npos);
    EXPECT_EQ(DataSetWarnings(log, m_appPath, std::string(VGK_BIN_DIR) + "/data"), "");
}
}  // namespace
