// The window's channel (a Unix socket in a private runtime folder) through which a later start
// asks the running window to come to the front.
// End-to-end tests also type and click into the window through it ("key", "text", "mouse"),
// as only the same user can reach the folder.

#include "compat/win32/Utf16.h"
#include "compat/win32/WindowState.h"

#include "compat/win32/Win32Test.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// A client that connects and says nothing is dropped after this: any local process of the user
// can connect, and the listener must stay free to stop.
constexpr auto kCommandDeadline = std::chrono::milliseconds(1000);
// Clients waited on at once; beyond it the oldest is dropped, so a flood of silent clients
// costs descriptors it cannot exhaust.
constexpr size_t kMaxClients = 128;
// A start asking a copy whose queue of connections is full gives up after this.
constexpr timeval kConnectTimeout = {1, 0};

// Names after the first in the temp folder, tried in one order by every start of the user, for
// when another user made the first one.
constexpr int kRuntimeFolderNames = 10;

// The folder the program keeps its files in and locks (Win32SetChannelFolder), else empty.
std::string g_channelFolder;

struct Client
{
    int fd;
    Clock::time_point deadline;
};

// Our own folder, not reachable through a link, not open to others.
bool PrivateFolder(const std::string& path, bool create)
{
    if (create && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st{};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 0077) == 0;
}

// The data folder this copy keeps its files in, as the system names it (its device and inode,
// or its path while it does not exist), hashed (FNV-1a) to a short part of the socket's name.
std::string DataFolderIdentity(const std::string& dataFolder)
{
    struct stat st{};
    const std::string identity = stat(dataFolder.c_str(), &st) == 0
                                     ? std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino)
                                     : dataFolder;
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : identity)
        hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof(hex), "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

bool SocketAddress(const std::string& className, sockaddr_un& address)
{
    const std::string dir = Win32RuntimeDir();
    if (dir.empty())
        return false;
    std::string dataFolder = g_channelFolder;
    if (dataFolder.empty())
        SHGetFolderPathBytes(CSIDL_APPDATA, dataFolder);
    const std::string path = Win32ChannelPath(dir, dataFolder, className);
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

// The name is free, or holds a socket that nobody listens on any more (a copy that did not end
// cleanly): then it is removed. A copy that still listens keeps its socket.
bool ClaimSocketName(const sockaddr_un& address)
{
    struct stat st{};
    if (lstat(address.sun_path, &st) != 0)
        return errno == ENOENT;
    if (!S_ISSOCK(st.st_mode))
        return false;
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0)
        return false;
    const bool abandoned =
        connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
        errno == ECONNREFUSED;
    close(probe);
    return abandoned && unlink(address.sun_path) == 0;
}

// "key <virtual key>": a press and release of the key, as the keyboard would post them.
void PostKey(HWND window, const char* number)
{
    char* end = nullptr;
    const long key = std::strtol(number, &end, 10);
    if (end == number || key < 1 || key > 255)
        return;
    Win32PostFromThread(window, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
    Win32PostFromThread(window, WM_KEYUP, static_cast<WPARAM>(key), 1);
}

// "text <UTF-8>": one character message per UTF-16 unit, as text input posts them.
void PostText(HWND window, const char* text)
{
    for (char16_t unit : Win32Utf8ToUtf16(text))
        Win32PostFromThread(window, WM_CHAR, unit, 1);
}

// "mouse move|down|up <x> <y>": the pointer or the left button at a client pixel.
void PostMouse(HWND window, const char* command)
{
    UINT message = 0;
    if (std::strncmp(command, "move ", 5) == 0)
        message = WM_MOUSEMOVE;
    else if (std::strncmp(command, "down ", 5) == 0)
        message = WM_LBUTTONDOWN;
    else if (std::strncmp(command, "up ", 3) == 0)
        message = WM_LBUTTONUP;
    else
        return;
    const char* at = std::strchr(command, ' ') + 1;
    char* end = nullptr;
    const long x = std::strtol(at, &end, 10);
    if (end == at || x < 0 || x > 0xFFFF)
        return;
    at = end;
    const long y = std::strtol(at, &end, 10);
    if (end == at || y < 0 || y > 0xFFFF)
        return;
    Win32MoveChannelPointer(static_cast<int>(x), static_cast<int>(y));
    Win32PostFromThread(window, message, 0,
                        MAKELPARAM(static_cast<uint32_t>(x), static_cast<uint32_t>(y)));
}

// Carries out one command.
void Dispatch(HWND window, const char* command)
{
    if (std::strncmp(command, "raise", 5) == 0)
        Win32PostFromThread(window, WM_COMPAT_RAISE, 0, 0);
    else if (std::strncmp(command, "minimize", 8) == 0)
        Win32PostFromThread(window, WM_COMPAT_MINIMIZE, 0, 0);
    else if (std::strncmp(command, "key ", 4) == 0)
        PostKey(window, command + 4);
    else if (std::strncmp(command, "text ", 5) == 0)
        PostText(window, command + 5);
    else if (std::strncmp(command, "mouse ", 6) == 0)
        PostMouse(window, command + 6);
}

// One command: what the client has sent once it is readable.
void Serve(HWND window, int client)
{
    char command[32] = {};
    const ssize_t n = recv(client, command, sizeof(command) - 1, MSG_DONTWAIT);
    close(client);
    if (n > 0)
        Dispatch(window, command);
}

// Takes every waiting connection; false when the listening socket fails.
bool AcceptAll(HWND window, std::vector<Client>& clients)
{
    for (;;)
    {
        const int client = accept4(window->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return errno == EAGAIN || errno == EINTR || errno == ECONNABORTED;
        if (clients.size() == kMaxClients)
        {
            close(clients.front().fd);
            clients.erase(clients.begin());
        }
        clients.push_back({client, Clock::now() + kCommandDeadline});
    }
}

// Milliseconds until the first client's deadline, rounded up; -1 without clients.
int MillisecondsToFirstDeadline(const std::vector<Client>& clients)
{
    if (clients.empty())
        return -1;
    const auto left = clients.front().deadline - Clock::now();
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// Every client at once, each until its own deadline (clients come in order of their deadlines).
void Listen(HWND window)
{
    std::vector<Client> clients;
    std::vector<pollfd> fds;
    for (;;)
    {
        const auto now = Clock::now();
        while (!clients.empty() && clients.front().deadline <= now)
        {
            close(clients.front().fd);
            clients.erase(clients.begin());
        }
        fds.assign({{window->stopFd, POLLIN, 0}, {window->listenFd, POLLIN, 0}});
        for (const Client& client : clients)
            fds.push_back({client.fd, POLLIN, 0});
        const int n = poll(fds.data(), fds.size(), MillisecondsToFirstDeadline(clients));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || fds[0].revents != 0)
            break;  // stopping
        std::vector<Client> waiting;
        for (size_t i = 0; i < clients.size(); ++i)
        {
            if (fds[i + 2].revents != 0)
                Serve(window, clients[i].fd);
            else
                waiting.push_back(clients[i]);
        }
        clients.swap(waiting);
        if (fds[1].revents != 0 && !AcceptAll(window, clients))
            break;
    }
    for (const Client& client : clients)
        close(client.fd);
}
}  // namespace

std::string Win32RuntimeDir(std::string* passedOver)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && PrivateFolder(runtime, false))
        return runtime;
    const char* tmp = std::getenv("TMPDIR");
    const std::string first = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/quorvel-" +
                              std::to_string(getuid());
    for (int n = 0; n < kRuntimeFolderNames; ++n)
    {
        const std::string dir = n == 0 ? first : first + "-" + std::to_string(n);
        if (PrivateFolder(dir, true))
            return dir;
        struct stat st{};
        if (n == 0 && passedOver && lstat(first.c_str(), &st) == 0)
            *passedOver = first;
    }
    return "";
}

void Win32SetChannelFolder(const std::string& folder)
{
    g_channelFolder = folder;
}

std::string Win32ChannelPath(const std::string& runtimeFolder, const std::string& dataFolder,
                             const std::string& className)
{
    return runtimeFolder + "/" + className + "-" + DataFolderIdentity(dataFolder) + ".window";
}

void Win32StartListening(HWND window)
{
    sockaddr_un address;
    if (!SocketAddress(window->className, address) || !ClaimSocketName(address))
        return;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    const int stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    struct stat bound{};
    if (stop < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        lstat(address.sun_path, &bound) != 0 || listen(fd, SOMAXCONN) != 0)
    {
        if (bound.st_ino != 0)
            unlink(address.sun_path);
        if (stop >= 0)
            close(stop);
        close(fd);
        return;
    }
    window->listenFd = fd;
    window->stopFd = stop;
    window->channelDevice = bound.st_dev;
    window->channelInode = bound.st_ino;
    window->listener = std::thread(Listen, window);
}

void Win32StopListening(HWND window)
{
    if (window->listenFd < 0)
        return;
    // Wakes the listener whether it waits for a client or for a client's command.
    const uint64_t one = 1;
    const ssize_t written = write(window->stopFd, &one, sizeof(one));
    (void)written;
    window->listener.join();
    // Only the socket this window made: another copy may have put its own in its place.
    sockaddr_un address;
    struct stat st{};
    if (SocketAddress(window->className, address) && lstat(address.sun_path, &st) == 0 &&
        st.st_dev == window->channelDevice && st.st_ino == window->channelInode)
        unlink(address.sun_path);
    close(window->listenFd);
    close(window->stopFd);
    window->listenFd = -1;
    window->stopFd = -1;
}

HWND Win32ConnectRemote(const std::string& className)
{
    sockaddr_un address;
    if (!SocketAddress(className, address))
        return nullptr;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeout, sizeof(kConnectTimeout)) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        close(fd);
        return nullptr;
    }
    HWND remote = new Win32Window;
    remote->className = className;
    remote->remoteFd = fd;
    return remote;
}

// The handle of another process's window serves one request.
void Win32SendRemote(HWND window, const char* command)
{
    const ssize_t written = write(window->remoteFd, command, std::strlen(command));
    (void)written;
    close(window->remoteFd);
    delete window;
}
