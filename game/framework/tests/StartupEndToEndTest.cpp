// The real game binary, offscreen, over a small data folder of its own: start-up reaches the
// menu with its log lines in order, and the shutdown saves the profile, index and settings.

#include <filesystem>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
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

// The log's text without markup, with the quote entity the log writes.
std::string PlainLog(const std::string& html)
{
    std::string out;
    bool inTag = false;
    for (char c : html)
    {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            out.push_back(c);
    }
    for (size_t pos; (pos = out.find("&#39;")) != std::string::npos;)
        out.replace(pos, 5, "'");
    return out;
}

class StartupEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/framework-e2e-XXXXXX";
        root = mkdtemp(pattern);
        for (const char* folder : {"/run", "/share", "/bin", "/bin/data", "/bin/data/conf",
                                   "/bin/data/gui", "/bin/data/level"})
            mkdir((root + folder).c_str(), 0700);
        // The game finds its data beside its executable: a copy of the binary gets ours.
        const std::string original = ReadFile(std::string(VGK_BIN_DIR) + "/quorvel");
        ASSERT_FALSE(original.empty()) << "missing " << VGK_BIN_DIR << "/quorvel";
        binary = root + "/bin/quorvel";
        WriteFile(binary, original);
        chmod(binary.c_str(), 0700);
        WriteFile(root + "/bin/data/conf/autoexec.lua", "print('autoexec ran')\n");
        WriteFile(root + "/bin/data/conf/locale_en.lua", "english = true\n");
        WriteFile(root + "/bin/data/gui/main.lua", "function FillWindow(w) end\n");
        WriteFile(root + "/bin/data/level/map.lvl", "map");
        appPath = root + "/share/Morvane/tessik/Quorvel";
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
                name != "WAYLAND_DISPLAY")
                env.push_back(entry);
        }
        env.push_back("SDL_VIDEODRIVER=offscreen");
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back("XDG_RUNTIME_DIR=" + root + "/run");
        env.push_back("XDG_DATA_HOME=" + root + "/share");
        env.push_back("HOME=" + root);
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
        while (Clock::now() < end)
        {
            if (PlainLog(ReadFile(appPath + "/_log.html")).find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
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
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    std::string root;
    std::string binary;
    std::string appPath;
    pid_t pid = 0;
};

TEST_F(StartupEndToEnd, StartsInOrderToTheMenuAndSavesAtShutdown)
{
    Start();
    ASSERT_TRUE(WaitForLog("Set focus to widget with name 'menu'.", 30));
    kill(pid, SIGTERM);
    ASSERT_EQ(WaitExit(20), 0);

    const std::string log = PlainLog(ReadFile(appPath + "/_log.html"));
    const char* const lines[] = {
        "cMiddle: Start game initialization...",
        "cTolvar: Start game initialization...",
        "cTolvar: Show splash screen...",
        "cMiddle: End splash screen",
        "cMiddle: Start loading...",
        "cMiddle: Loading complete. Finish game initialization...",
        "cMiddle: Found 0 Player profiles",
        "cMiddle: Switch to player ''",
        "cMiddle: Logon player with id 'plr000'",
        "autoexec ran",
        "cGame: Set focus to widget with name 'menu'.",
    };
    size_t at = 0;
    for (const char* line : lines)
    {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << log;
        at = found + 1;
    }

    EXPECT_EQ(ReadFile(appPath + "/profile/info.dat").size(), 30u);
    EXPECT_EQ(ReadFile(appPath + "/profile/plr000/middle.dat").size(), 1655u);
    const std::string settings = ReadFile(appPath + "/conf/settings.lua");
    EXPECT_NE(settings.find("soundVolume=0.500000\nmusicVolume=0.500000\ncurrentLocale='en'\n"),
              std::string::npos)
        << settings;

    // The next start finds the profile it left.
    Start();
    ASSERT_TRUE(WaitForLog("Found 1 Player profiles", 30));
    ASSERT_TRUE(WaitForLog("Switch to player 'plr000'", 5));
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(20), 0);
}
}  // namespace
