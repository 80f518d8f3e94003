// The real game binary, offscreen, on the real data set: the first start asks for a name,
// the menu follows, the options change the volumes and the display form, and exit asks first.

#include <filesystem>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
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

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

void Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// A GUI point (y up, 1024 x 768) as a client pixel of the 1024 x 768 offscreen window.
struct cPoint
{
    int x;
    int y;
};
cPoint Client(int guiX, int guiY)
{
    return {guiX, 768 - guiY};
}

class MainWFEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/framework-menu-e2e-XXXXXX";
        root = mkdtemp(pattern);
        binary = std::string(VGK_BIN_DIR) + "/quorvel";
        ASSERT_EQ(access(binary.c_str(), X_OK), 0) << "missing " << binary;
        ASSERT_EQ(access((std::string(VGK_BIN_DIR) + "/data/gui/main.lua").c_str(), R_OK), 0);
        appPath = root + "/share/Morvane/tessik/Quorvel";
        for (const std::string& folder :
             {root + "/run", root + "/share", root + "/share/Morvane", root + "/share/Morvane/tessik",
              appPath, appPath + "/conf"})
            mkdir(folder.c_str(), 0700);
        // Windowed, so the pointer's pixels are known until the options switch to full screen.
        WriteFile(appPath + "/conf/settings.lua",
                  "runWindowed=true\nsoundVolume=0.5\nmusicVolume=0.5\ncurrentLocale='en'\n");
    }
    void TearDown() override
    {
        if (pid > 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::filesystem::remove_all(root);
    }

    void Start()
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
        {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "SDL_VIDEODRIVER" && name != "SDL_AUDIODRIVER" && name != "XDG_RUNTIME_DIR" &&
                name != "XDG_DATA_HOME" && name != "HOME" && name != "DISPLAY" &&
                name != "WAYLAND_DISPLAY" && name != "LANG" && name != "LC_ALL")
                env.push_back(entry);
        }
        env.push_back("SDL_VIDEODRIVER=offscreen");
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back("XDG_RUNTIME_DIR=" + root + "/run");
        env.push_back("XDG_DATA_HOME=" + root + "/share");
        env.push_back("HOME=" + root);
        env.push_back("LANG=C");
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        std::string arg0 = binary;
        char* argv[] = {&arg0[0], nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    bool WaitForLog(const std::string& text, int seconds)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        for (;;)
        {
            if (ReadFile(appPath + "/_log.html").find(text) != std::string::npos)
                return true;
            if (Clock::now() >= end)
                return false;
            Pause(20);
        }
    }

    // One command through the window's channel, as the platform stand-in reads it.
    void Send(const std::string& command)
    {
        const std::string path = root + "/run/QuorvelClass.window";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.size(), sizeof(address.sun_path));
        path.copy(address.sun_path, path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << command;
        ASSERT_EQ(write(fd, command.c_str(), command.size()), static_cast<ssize_t>(command.size()));
        close(fd);
        Pause(30);
    }
    void Key(int key) { Send("key " + std::to_string(key)); }
    void Mouse(const char* kind, cPoint p)
    {
        Send(std::string("mouse ") + kind + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    void Click(cPoint p)
    {
        Mouse("move", p);
        Mouse("down", p);
        Mouse("up", p);
    }
    void Drag(cPoint from, cPoint to)
    {
        Mouse("move", from);
        Mouse("down", from);
        Mouse("move", to);
        Mouse("up", to);
    }

    int WaitExit(int seconds)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end)
        {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
            {
                pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            Pause(20);
        }
        return -1;
    }

    static double Setting(const std::string& settings, const std::string& key)
    {
        const size_t at = settings.find(key + "=");
        return at == std::string::npos ? -1.0 : std::atof(settings.c_str() + at + key.size() + 1);
    }

    std::string root;
    std::string binary;
    std::string appPath;
    pid_t pid = 0;
};
}  // namespace

TEST_F(MainWFEndToEnd, FirstStartNamesThePlayerSetsOptionsAndLeavesAfterAsking)
{
    Start();
    ASSERT_TRUE(WaitForLog("Switch to player", 120)) << "start-up did not finish";
    Pause(1500);

    // "profile_new" is open with the default name in its entry, which has the focus.
    for (int i = 0; i < 8; ++i)
        Key(8);
    Send("text Al-e/x:");
    Key(13);
    Pause(1200);

    // The menu: its options.
    Click(Client(512, 272));
    Pause(1200);
    // Sound from 0.5 to 0.2, music from 0.5 to 0.9, then full screen.
    Drag(Client(512, 478), Client(404, 478));
    Drag(Client(512, 394), Client(656, 394));
    Click(Client(348, 332));
    Pause(600);
    // Back to the menu, Esc asks, Enter answers Yes.
    Key(27);
    Pause(1200);
    Key(27);
    Pause(1200);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "ended without asking";
    Key(13);
    EXPECT_EQ(WaitExit(20), 0);

    const std::string index = ReadFile(appPath + "/profile/info.dat");
    EXPECT_NE(index.find("Alex"), std::string::npos) << "the typed name is the profile's";
    EXPECT_EQ(index.find("Al-e"), std::string::npos);
    EXPECT_EQ(index.find("Player"), std::string::npos);
    const std::string settings = ReadFile(appPath + "/conf/settings.lua");
    EXPECT_NE(settings.find("runWindowed=false"), std::string::npos) << settings;
    EXPECT_NEAR(Setting(settings, "soundVolume"), 0.2, 0.01) << settings;
    EXPECT_NEAR(Setting(settings, "musicVolume"), 0.9, 0.01) << settings;
}
