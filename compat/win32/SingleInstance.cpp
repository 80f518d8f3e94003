// The window's channel (a Unix socket in a private runtime folder) through which a later start
// asks the running window to come to the front.
// End-to-end tests also type and click into the window through it ("key", "text", "mouse"),
// as only the same user can reach the folder.

#include "compat/win32/Utf16.h"
#include "compat/win32/WindowState.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// A client that connects and says nothing is dropped after this: any local process of the user
// can connect, and the listener must stay free to stop.
constexpr int kCommandDeadlineMilliseconds = 1000;

// Waits for fd to be readable; false on the deadline or once stopping was asked.
bool WaitReadable(HWND window, int fd, int milliseconds)
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {window->stopFd, POLLIN, 0}};
    for (;;)
    {
        const int n = poll(fds, 2, milliseconds);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 && fds[1].revents == 0 && fds[0].revents != 0;
    }
}

// One command: what the client sends before it closes, within the deadline.
ssize_t ReadCommand(HWND window, int client, char* command, size_t size)
{
    if (!WaitReadable(window, client, kCommandDeadlineMilliseconds))
        return -1;
    return recv(client, command, size, MSG_DONTWAIT);
}

// Our own folder, not reachable through a link, not open to others.
bool PrivateFolder(const std::string& path, bool create)
{
    if (create && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st{};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 0077) == 0;
}

bool SocketAddress(const std::string& className, sockaddr_un& address)
{
    const std::string dir = Win32RuntimeDir();
    if (dir.empty())
        return false;
    const std::string path = dir + "/" + className + ".window";
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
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

void Listen(HWND window)
{
    for (;;)
    {
        if (!WaitReadable(window, window->listenFd, -1))
            return;  // stopping
        const int client = accept4(window->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
        {
            if (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED)
                continue;
            return;
        }
        char command[32] = {};
        const ssize_t n = ReadCommand(window, client, command, sizeof(command) - 1);
        close(client);
        if (n <= 0)
            continue;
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
}
}  // namespace

std::string Win32RuntimeDir()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && PrivateFolder(runtime, false))
        return runtime;
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/quorvel-" +
                            std::to_string(getuid());
    return PrivateFolder(dir, true) ? dir : "";
}

void Win32StartListening(HWND window)
{
    sockaddr_un address;
    if (!SocketAddress(window->className, address))
        return;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    unlink(address.sun_path);
    const int stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(fd, 4) != 0)
    {
        if (stop >= 0)
            close(stop);
        close(fd);
        return;
    }
    window->listenFd = fd;
    window->stopFd = stop;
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
    close(window->listenFd);
    close(window->stopFd);
    window->listenFd = -1;
    window->stopFd = -1;
    sockaddr_un address;
    if (SocketAddress(window->className, address))
        unlink(address.sun_path);
}

HWND Win32ConnectRemote(const std::string& className)
{
    sockaddr_un address;
    if (!SocketAddress(className, address))
        return nullptr;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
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
