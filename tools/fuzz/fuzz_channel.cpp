// The window channel's command reader: each input is one connection's bytes, sent to a window
// of the window-system stand-in through its socket as another process sends them. A "raise"
// sent behind it marks the input's end: the channel reads its connections in order, so once
// that raise is out of the queue, everything the input posted has been drained.
#include "compat/win32/Win32.h"
#include "compat/win32/Win32Test.h"
#include "compat/win32/WindowState.h"
#include "tools/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// The reader takes at most 31 bytes of a connection; a little more shows it drops the rest.
constexpr size_t kMaxSent = 64;

std::string ChannelPath()
{
    std::string dataFolder;
    SHGetFolderPathBytes(CSIDL_APPDATA, dataFolder);
    return Win32ChannelPath(FuzzFolder(), dataFolder, "FuzzClass");
}

HWND MakeWindow()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("XDG_RUNTIME_DIR", FuzzFolder().c_str(), 1);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"FuzzClass";
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(0, u"FuzzClass", u"Fuzz", WS_CAPTION, 0, 0, 320, 240, nullptr, nullptr,
                                  nullptr, nullptr);
    if (!window)
        std::abort();
    return window;
}

void Send(const uint8_t* data, size_t size)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = ChannelPath();
    // The window does not listen on a path that does not fit either.
    if (path.size() >= sizeof(address.sun_path))
        std::abort();
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        std::abort();
    if (size > 0)
        send(fd, data, size, MSG_NOSIGNAL);
    close(fd);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HWND const window = MakeWindow();
    (void)window;
    Send(data, size < kMaxSent ? size : kMaxSent);
    static const uint8_t raise[] = {'r', 'a', 'i', 's', 'e'};
    Send(raise, sizeof(raise));
    // The input may be a raise itself.
    int raises = size >= 5 && std::memcmp(data, raise, 5) == 0 ? 2 : 1;
    while (raises > 0)
    {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            WaitMessage();
            continue;
        }
        if (message.message == WM_COMPAT_RAISE)
            --raises;
        DispatchMessageW(&message);
    }
    return 0;
}
