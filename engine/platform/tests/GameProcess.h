#pragma once
// The real game binary as a child process in a temporary root of its own: offscreen and silent,
// with private runtime, data and home folders; its log read as plain text, its window reached
// through the channel the platform stand-in listens on. The destructor kills what still runs
// and removes the root.

#include "cmake/TempFolder.h"
#include "compat/win32/Win32Test.h"
#include "engine/files/tests/HtmlLogText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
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

class cGameProcess
{
public:
    using Clock = std::chrono::steady_clock;

    // The root is /tmp/<name>-XXXXXX, removed once the game started in it has ended.
    explicit cGameProcess(const std::string& name) : m_folder(name), m_root(m_folder.Path())
    {
        mkdir(RuntimeFolder().c_str(), 0700);
        mkdir(DataHome().c_str(), 0700);
    }
    ~cGameProcess()
    {
        for (pid_t pid : m_running)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    cGameProcess(const cGameProcess&) = delete;
    cGameProcess& operator=(const cGameProcess&) = delete;

    static std::string Binary() { return std::string(VGK_BIN_DIR) + "/quorvel"; }
    const std::string& Root() const { return m_root; }
    std::string RuntimeFolder() const { return m_root + "/run"; }
    std::string DataHome() const { return m_root + "/share"; }
    std::string AppPath() const { return DataHome() + "/Morvane/tessik/Quorvel"; }
    // Named after the game's folder as the game names it: ask once the game has made it.
    std::string WindowChannel() const { return Win32ChannelPath(RuntimeFolder(), AppPath(), "QuorvelClass"); }

    // Each "NAME=value" of the extra environment replaces the inherited or default one; a bare "NAME"
    // only removes it. Standard output goes to /dev/null, standard error to ErrorOutput().
    // Returns 0 when the binary did not start.
    pid_t Start(const std::vector<std::string>& extra = {}, const std::string& binary = Binary(),
                std::vector<std::string> arguments = {})
    {
        std::vector<std::string> own = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        "XDG_RUNTIME_DIR=" + RuntimeFolder(),
                                        "XDG_DATA_HOME=" + DataHome(), "HOME=" + m_root,
                                        "DISPLAY", "WAYLAND_DISPLAY"};
        const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
        for (const std::string& entry : extra)
            own.erase(std::remove_if(own.begin(), own.end(),
                                     [&](const std::string& o) { return nameOf(o) == nameOf(entry); }),
                      own.end());
        own.insert(own.end(), extra.begin(), extra.end());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
        {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (std::none_of(own.begin(), own.end(),
                             [&](const std::string& o) { return o.substr(0, o.find('=')) == name; }))
                env.push_back(entry);
        }
        for (const std::string& entry : own)
            if (entry.find('=') != std::string::npos)
                env.push_back(entry);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        arguments.insert(arguments.begin(), binary);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(&argument[0]);
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, ErrorFile().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0)
        {
            ADD_FAILURE() << "cannot start " << binary;
            return 0;
        }
        m_running.push_back(pid);
        m_last = pid;
        return pid;
    }

    // The last started process while it runs, 0 once it has ended or never started.
    pid_t Pid() const
    {
        return std::find(m_running.begin(), m_running.end(), m_last) != m_running.end() ? m_last : 0;
    }

    // Never signals pid 0: that would reach the test's own process group.
    bool Signal(int signal) const { return Signal(Pid(), signal); }
    static bool Signal(pid_t pid, int signal) { return pid > 0 && kill(pid, signal) == 0; }

    // Exit code (128 + signal when killed), or -1 when the process did not end in time.
    int WaitExit(int seconds) { return WaitExit(Pid(), seconds); }
    int WaitExit(pid_t pid, int seconds)
    {
        const auto running = std::find(m_running.begin(), m_running.end(), pid);
        if (running == m_running.end())
            return -1;
        // Looks at least once: 0 seconds polls.
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        for (;;)
        {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
            {
                m_running.erase(running);
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (Clock::now() >= end)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string ErrorFile() const { return m_root + "/stderr.txt"; }
    std::string ErrorOutput() const { return ReadFile(ErrorFile()); }
    std::string LogHtml() const { return ReadFile(AppPath() + "/_log.html"); }
    std::string LogText() const { return PlainText(LogHtml()); }

    // The log's lines for a screen taking the focus and for a game window opening.
    static std::string FocusLine(const std::string& screen)
    {
        return "Set focus to widget with name '" + screen + "'.";
    }
    static std::string OpenLine(const std::string& window) { return "Open window with name '" + window + "'."; }

    // How often the log holds the text.
    int CountLog(const std::string& text) const
    {
        const std::string log = LogText();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++count;
        return count;
    }

    // Looks at least once, then every poll until the time is up, running `meanwhile` between.
    static bool WaitUntil(const std::function<bool()>& done, int seconds,
                          const std::function<void()>& meanwhile = {}, int pollMilliseconds = 20)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        for (;;)
        {
            if (done())
                return true;
            if (Clock::now() >= end)
                return false;
            if (meanwhile)
                meanwhile();
            std::this_thread::sleep_for(std::chrono::milliseconds(pollMilliseconds));
        }
    }
    bool WaitForLog(const std::string& text, int seconds, const std::function<void()>& meanwhile = {},
                    int pollMilliseconds = 20) const
    {
        return WaitUntil([&] { return LogText().find(text) != std::string::npos; }, seconds, meanwhile,
                         pollMilliseconds);
    }
    // Until the log holds the text at least `count` times.
    bool WaitForCount(const std::string& text, int count, int seconds) const
    {
        return WaitUntil([&] { return CountLog(text) >= count; }, seconds);
    }

    // Does the action, then waits up to `patience` seconds for it to be done; again until the
    // time is up. For input that a window still fading in or out may take from the one meant.
    static bool Retry(const std::function<void()>& action, const std::function<bool()>& done, int seconds,
                      int patience = 4)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        for (;;)
        {
            action();
            if (WaitUntil(done, patience))
                return true;
            if (Clock::now() >= end)
                return false;
        }
    }

    // One command through the window's channel; false while the window does not exist.
    bool Send(const std::string& command) const
    {
        const std::string path = WindowChannel();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof(address.sun_path))
            return false;
        path.copy(address.sun_path, path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        const bool sent = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                          write(fd, command.data(), command.size()) == static_cast<ssize_t>(command.size());
        close(fd);
        return sent;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes the missing folders on the way.
    static void WriteFile(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string PlainText(const std::string& html) { return HtmlLogText(html); }

private:
    const cTempFolder m_folder;
    const std::string m_root;
    std::vector<pid_t> m_running;
    pid_t m_last = 0;
};
