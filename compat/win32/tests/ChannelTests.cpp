// The window's channel, as other processes of the user reach it: later starts of the game, other
// copies on other data folders, and clients that connect and say nothing.
#include "cmake/TempFolder.h"
#include "compat/win32/Win32Test.h"
#include "compat/win32/WindowState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

class Channel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mkdir((m_root + "/run").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (m_root + "/run").c_str(), 1);
        if (const char* data = std::getenv("XDG_DATA_HOME"))
            m_savedDataHome = data;
        UseDataFolder("share");
        Win32Test_Reset();
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"TestClass";
        ASSERT_NE(RegisterClassW(&wc), 0);
        m_window = Create();
        ASSERT_NE(m_window, nullptr);
        Drain();
    }
    void TearDown() override
    {
        DestroyWindow(m_window);
        Win32Test_Reset();
        if (m_savedDataHome.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", m_savedDataHome.c_str(), 1);
    }

    // What a copy of the game started from here would take as its data folder.
    void UseDataFolder(const std::string& name)
    {
        std::filesystem::create_directories(m_root + "/" + name);
        setenv("XDG_DATA_HOME", (m_root + "/" + name).c_str(), 1);
    }
    static HWND Create()
    {
        return CreateWindowExW(0, u"TestClass", u"Title", WS_CAPTION, 0, 0, 320, 240, nullptr,
                               nullptr, nullptr, nullptr);
    }
    std::string SocketPath() const
    {
        std::string dataFolder;
        SHGetFolderPathBytes(CSIDL_APPDATA, dataFolder);
        return Win32ChannelPath(m_root + "/run", dataFolder, "TestClass");
    }
    void Drain()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
    }

    // A later start on the current data folder asks for a raise; the window that got it, or
    // null when none came within the time.
    HWND RaiseFromAnotherStart(std::chrono::milliseconds patience = std::chrono::seconds(5))
    {
        HWND remote = Win32ConnectRemote("TestClass");  // what FindWindowW gives in another process
        if (!remote)
            return nullptr;
        SetForegroundWindow(remote);
        const auto giveUp = Clock::now() + patience;
        MSG msg{};
        while (Clock::now() < giveUp)
        {
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            else if (msg.message == WM_COMPAT_RAISE)
                return msg.hwnd;
        }
        return nullptr;
    }

    // A client that connects and sends nothing; -1 when it could not connect within 100 ms.
    int ConnectSilently() const
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        SocketPath().copy(address.sun_path, sizeof(address.sun_path) - 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const timeval wait{0, 100000};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        {
            close(fd);
            return -1;
        }
        return fd;
    }

    HWND m_window = nullptr;
    const cTempFolder m_folder{"win32-channel"};
    const std::string m_root = m_folder.Path();
    std::string m_savedDataHome;
};

TEST_F(Channel, AnotherStartReachesTheWindowThroughIt)
{
    EXPECT_EQ(FindWindowW(u"TestClass", nullptr), m_window);
    EXPECT_EQ(FindWindowW(u"NoSuchClass", nullptr), nullptr);
    EXPECT_EQ(RaiseFromAnotherStart(), m_window);
}

// Any local process of the user can connect and say nothing: a later start must still be heard
// at once, each silent client is dropped on its own deadline, and the window still closes.
TEST_F(Channel, SilentClientsHoldUpNeitherARaiseNorEachOtherNorClosing)
{
    std::vector<int> silent;
    for (int i = 0; i < 50; ++i)
        silent.push_back(ConnectSilently());
    EXPECT_EQ(std::count(silent.begin(), silent.end(), -1), 0) << "starts found the channel full";

    const auto asked = Clock::now();
    EXPECT_EQ(RaiseFromAnotherStart(std::chrono::seconds(10)), m_window);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    EXPECT_LT(took.count(), 2000) << "the raise waited for silent clients";

    // Dropped after about a second each, all at about the same time.
    const auto dropped = Clock::now() + std::chrono::seconds(4);
    int open = 0;
    for (int fd : silent)
    {
        if (fd < 0)
            continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(dropped - Clock::now());
        pollfd p{fd, POLLIN, 0};
        char byte;
        if (poll(&p, 1, std::max<int>(0, static_cast<int>(left.count()))) != 1 || recv(fd, &byte, 1, 0) != 0)
            ++open;
    }
    EXPECT_EQ(open, 0) << "silent clients kept beyond their deadline";

    const int last = ConnectSilently();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the listener waits on it
    auto stopping = std::async(std::launch::async, [this] { Win32StopListening(m_window); });
    const bool stopped = stopping.wait_for(std::chrono::milliseconds(500)) == std::future_status::ready;
    for (int fd : silent)
        close(fd);  // frees a listener that still waits, so that the test ends either way
    close(last);
    stopping.wait();
    EXPECT_TRUE(stopped) << "closing waited for a client that sent nothing";
}

// Copies on different data folders may share a runtime folder; one on the same folder (which
// the folder's lock keeps from running) never takes the running copy's socket either.
TEST_F(Channel, EveryDataFolderKeepsItsOwnChannel)
{
    UseDataFolder("other");
    HWND other = Create();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(RaiseFromAnotherStart(), other);
    UseDataFolder("share");
    HWND same = Create();
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(RaiseFromAnotherStart(), m_window) << "a copy on the same folder took the socket";
    DestroyWindow(same);
    DestroyWindow(other);
    EXPECT_EQ(RaiseFromAnotherStart(), m_window) << "another copy's exit removed the socket";
}

// A copy that did not end cleanly leaves its socket behind; the next start replaces it.
TEST_F(Channel, ASocketNobodyListensOnIsReplaced)
{
    DestroyWindow(m_window);
    const int left = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    SocketPath().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(left, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(left);
    m_window = Create();
    ASSERT_NE(m_window, nullptr);
    EXPECT_EQ(RaiseFromAnotherStart(), m_window);
}
}  // namespace
