// Start-up of the real game on the generated data set, offscreen: seconds from launch to the menu,
// the loading frames' count and mean cost (from the game's log), the resident memory and the CPU
// used over 10 s at the idle menu. Beside them, in the same run, a bare frame (clear and present
// only) on the same device. Run by hand:
//   SDL_VIDEODRIVER=offscreen bench_startup [path of quorvel]   (default: the build's bin/quorvel)
// Two runs: one plays the splash pictures (their scripted seconds are taken off), one skips them
// with a key press as a player would.

#include "compat/d3d8/RasteriserThreads.h"
#include "compat/win32/Win32.h"
#include "compat/win32/Win32Test.h"
#include "engine/render/D3D8Device.h"
#include "engine/render/Render.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <spawn.h>
#include <string>
#include <system_error>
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

// The seconds of the pictures in conf/splash.lua.
const double kSplashSeconds = 2.5 + 3.0;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Send(const std::string& channel, const char* command)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    channel.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
    {
        const ssize_t written = write(fd, command, std::char_traits<char>::length(command));
        (void)written;
    }
    close(fd);
}

long ResidentKilobytes(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// User and system seconds the process has used so far.
double CpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name's closing parenthesis: state is field 3, utime 14, stime 15.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14)
            ticks += std::stoull(field);
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The game's own line once loading ends: "Unpaced frames: N, X ms each on average."
bool ReadLoadingFrames(const std::string& log, int* frames, double* milliseconds)
{
    const std::string key = "Unpaced frames: ";
    const size_t at = log.find(key);
    return at != std::string::npos &&
           std::sscanf(log.c_str() + at + key.size(), "%d, %lf", frames, milliseconds) == 2;
}

struct cRun
{
    double seconds = -1.0;
    long residentKb = -1;
    int loadingFrames = 0;
    double loadingFrameMs = 0.0;
    double idleCpuShare = -1.0;  // of one core, at the menu
};

// The game's folders of one run; a leftover is reported, never fatal to the measurement.
void RemoveRoot(const std::string& root)
{
    std::error_code error;
    std::filesystem::remove_all(root, error);
    if (error)
        std::fprintf(stderr, "bench_startup: cannot remove %s: %s\n", root.c_str(), error.message().c_str());
}

cRun Measure(const std::string& binary, bool skipSplash, bool measureIdle)
{
    cRun run;
    char pattern[] = "/tmp/bench-startup-XXXXXX";
    if (!mkdtemp(pattern))
        return run;
    const std::string root = pattern;
    mkdir((root + "/run").c_str(), 0700);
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
                           "XDG_RUNTIME_DIR=" + root + "/run", "XDG_DATA_HOME=" + root + "/share",
                           "HOME=" + root});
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

    pid_t pid = 0;
    const auto start = Clock::now();
    const bool spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned)
    {
        RemoveRoot(root);
        return run;
    }

    const std::string folder = root + "/share/Morvane/tessik/Quorvel";
    const std::string log = folder + "/_log.html";
    // Named after the game's folder as the game names it, so only once the game has made it.
    std::string channel;
    const auto end = start + std::chrono::seconds(120);
    while (Clock::now() < end)
    {
        channel = Win32ChannelPath(root + "/run", folder, "QuorvelClass");
        const std::string text = ReadFile(log);
        if (text.find("Set focus to widget with name &#39;menu&#39;.") != std::string::npos)
        {
            run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            break;
        }
        if (skipSplash && text.find("Start loading...") == std::string::npos)
            Send(channel, "key 32");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (run.seconds >= 0.0)
    {
        // Raised, the menu draws its first frames; then its memory is what a player has.
        Send(channel, "raise");
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        run.residentKb = ResidentKilobytes(pid);
        ReadLoadingFrames(ReadFile(log), &run.loadingFrames, &run.loadingFrameMs);
        if (measureIdle)
        {
            const double cpuBefore = CpuSeconds(pid);
            const auto idleStart = Clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(10));
            run.idleCpuShare = (CpuSeconds(pid) - cpuBefore) /
                               std::chrono::duration<double>(Clock::now() - idleStart).count();
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    RemoveRoot(root);
    return run;
}
// Milliseconds a frame that only clears and presents costs on the engine's own device, 1024 x 768.
double BareFrameMilliseconds(int frames)
{
    static const char16_t kClass[] = u"vgk_bench_startup";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, kClass, u"bench_startup", WS_POPUP, 0, 0, 1024, 768, nullptr,
                                  nullptr, nullptr, nullptr);
    CreateRender();
    DX8SetDeviceWindow(window);
    double milliseconds = -1.0;
    if (window && DX8Create() && DX8CreateDevice())
    {
        // Two colours in turn: the device does not draw again a frame that repeats the last.
        const auto frame = [](int i) {
            Begin();
            g_d3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET, i % 2 ? 0xFF204060 : 0xFF604020, 1.0f, 0);
            End();
            SwapBuffers();
        };
        for (int i = 0; i < 10; ++i)
            frame(i);
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i)
            frame(i);
        milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    }
    DX8ReleaseDevice();
    DX8Destroy();
    g_render->FreeDevice();
    delete g_render;
    g_render = nullptr;
    DestroyWindow(window);
    return milliseconds;
}
}  // namespace

int main(int argc, char** argv)
{
    std::string binary = argc > 1 ? argv[1] : "";
    if (binary.empty())
    {
        // The benchmarks build into <build>/tools/bench, the game into <build>/bin.
        const std::string self = argv[0];
        binary = self.substr(0, self.rfind('/') + 1) + "../../bin/quorvel";
    }
    if (access(binary.c_str(), X_OK) != 0)
    {
        std::fprintf(stderr, "no game at %s\n", binary.c_str());
        return 1;
    }
    // The bare frame's device threads as the game's does.
    LimitRasteriserThreads();
    const cRun played = Measure(binary, false, false);
    const cRun skipped = Measure(binary, true, true);
    const double bareMs = BareFrameMilliseconds(300);
    std::printf("splash played: %.2f s to the menu, %.2f s without the pictures' %.1f s, %.1f MB resident\n",
                played.seconds, played.seconds - kSplashSeconds, kSplashSeconds, played.residentKb / 1024.0);
    std::printf("splash skipped: %.2f s to the menu, %.1f MB resident\n", skipped.seconds,
                skipped.residentKb / 1024.0);
    std::printf("loading: %d frames, %.2f ms each; bare frame (clear and present) %.2f ms; ratio %.2f\n",
                skipped.loadingFrames, skipped.loadingFrameMs, bareMs,
                bareMs > 0.0 ? skipped.loadingFrameMs / bareMs : 0.0);
    std::printf("idle menu: %.1f %% of one core over 10 s\n", skipped.idleCpuShare * 100.0);
    return played.seconds < 0.0 || skipped.seconds < 0.0 ? 1 : 0;
}
