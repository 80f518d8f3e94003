// The real game binary, headless: start, frames, SIGTERM, a second start, minimising.

#include <filesystem>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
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

class GameProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/platform-e2e-XXXXXX";
        m_root = mkdtemp(pattern);
        m_runtime = m_root + "/run";
        mkdir(m_runtime.c_str(), 0700);
        m_binary = std::string(VGK_BIN_DIR) + "/quorvel";
        ASSERT_EQ(access(m_binary.c_str(), X_OK), 0) << "missing " << m_binary;
    }
    void TearDown() override
    {
        for (pid_t pid : m_running)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::filesystem::remove_all(m_root);
    }

    pid_t Start()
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
        env.push_back("SDL_VIDEODRIVER=offscreen");
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back("XDG_RUNTIME_DIR=" + m_runtime);
        env.push_back("XDG_DATA_HOME=" + m_root + "/data");
        env.push_back("HOME=" + m_root);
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
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, m_binary.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(rc, 0);
        m_running.push_back(pid);
        return pid;
    }

    // Exit code, or -1 when the process did not end in time.
    int WaitExit(pid_t pid, int seconds)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end)
        {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
            {
                m_running.erase(std::find(m_running.begin(), m_running.end(), pid));
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    std::string WindowChannel() const { return m_runtime + "/QuorvelClass.window"; }

    // The window exists once its channel does.
    bool WaitForWindow(int seconds)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end)
        {
            if (access(WindowChannel().c_str(), F_OK) == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The splash and loading screens run while the window is inactive; a started game waits.
    bool WaitForStartUp(int seconds)
    {
        const std::string log = m_root + "/data/Morvane/tessik/Quorvel/_log.html";
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end)
        {
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (text.find("Loading complete") != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static long CpuTicks(pid_t pid)
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; fields >> field; ++i)
        {
            if (i == 14)
                utime = std::stol(field);
            if (i == 15)
            {
                stime = std::stol(field);
                break;
            }
        }
        return utime + stime;
    }

    // Share of one processor the process used over the interval: frames run flat out, a
    // waiting loop uses next to nothing.
    static double CpuShare(pid_t pid, int milliseconds)
    {
        const long before = CpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        const long used = CpuTicks(pid) - before;
        return static_cast<double>(used) / sysconf(_SC_CLK_TCK) / (milliseconds / 1000.0);
    }

    void SendToWindow(const char* command)
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = WindowChannel();
        ASSERT_LT(path.size(), sizeof(address.sun_path));
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_GT(write(fd, command, std::char_traits<char>::length(command)), 0);
        close(fd);
    }

    std::string m_root;
    std::string m_runtime;
    std::string m_binary;
    std::vector<pid_t> m_running;
};

TEST_F(GameProcess, RunsFramesAndEndsWithZeroOnSigterm)
{
    const pid_t game = Start();
    ASSERT_TRUE(WaitForWindow(30));
    EXPECT_GT(CpuShare(game, 700), 0.25);
    kill(game, SIGTERM);
    EXPECT_EQ(WaitExit(game, 20), 0);
    // The shutdown ran: the window took its channel away.
    EXPECT_NE(access(WindowChannel().c_str(), F_OK), 0);
}

TEST_F(GameProcess, MinimisedGameWaitsUntilASecondStartRaisesIt)
{
    const pid_t first = Start();
    ASSERT_TRUE(WaitForWindow(30));
    ASSERT_TRUE(WaitForStartUp(60));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // past the start-mode tick

    SendToWindow("minimize");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LT(CpuShare(first, 1000), 0.15) << "frames kept running while minimised";

    const pid_t second = Start();
    EXPECT_EQ(WaitExit(second, 20), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GT(CpuShare(first, 700), 0.25) << "the first copy was not raised";

    kill(first, SIGTERM);
    EXPECT_EQ(WaitExit(first, 20), 0);
}
}  // namespace
