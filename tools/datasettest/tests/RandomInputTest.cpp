// The real game binary, offscreen, fed random keys, text and mouse input through its window channel
// for a bounded time (VGK_RANDOM_INPUT_SECONDS, 20 by default; VGK_RANDOM_INPUT_SEED repeats a run).
// A clean exit (the input found Exit and its Yes) starts the game again; any other end fails, and
// so does a sanitizer report. Resident memory of each run is printed every minute; from the fifth
// minute on it must stay flat.

#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace
{
constexpr int kSettledMinute = 5;

long EnvNumber(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// Resident set in KiB, 0 when the process is gone.
long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

class cRandomInput
{
public:
    explicit cRandomInput(unsigned seed) : m_random(seed) {}

    std::string Next()
    {
        const int kind = Pick(0, 99);
        if (kind < 30)
            return "key " + std::to_string(Key());
        if (kind < 40)
            return "text " + Text();
        const std::string at = std::to_string(Pick(0, 1023)) + " " + std::to_string(Pick(0, 767));
        if (kind < 70)
            return "mouse move " + at;
        return (kind < 85 ? "mouse down " : "mouse up ") + at;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Mostly the keys a keyboard sends, now and then any code.
    int Key()
    {
        static const int keys[] = {8, 9, 13, 27, 32, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28,
                                   0x2D, 0x2E, '0', '9', 'A', 'Q', 'Z', 0x70, 0x71, 0x7B, 0x10, 0x11,
                                   0xBA, 0xBC, 0xBE, 0xC0, 0x60, 0x69};
        if (Pick(0, 9) == 0)
            return Pick(1, 255);
        return keys[Pick(0, sizeof(keys) / sizeof(keys[0]) - 1)];
    }
    // A few characters: printable ASCII, marks the name field refuses, and some beyond ASCII.
    std::string Text()
    {
        static const char* const extra[] = {"\xC3\xA9", "\xD0\xAF", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "%s", "<b>", "'"};
        std::string text;
        for (int n = Pick(1, 4); n > 0; --n)
        {
            if (Pick(0, 4) == 0)
                text += extra[Pick(0, sizeof(extra) / sizeof(extra[0]) - 1)];
            else
                text += static_cast<char>(Pick(0x21, 0x7E));
        }
        return text;
    }

    std::mt19937 m_random;
};

// The screens and windows that took the focus in the log, once each.
std::set<std::string> Focused(const std::string& log)
{
    const std::string line = "Set focus to widget with name '";
    std::set<std::string> names;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
    {
        const size_t from = at + line.size();
        names.insert(log.substr(from, log.find('\'', from) - from));
    }
    return names;
}

std::string SanitizerReports(const std::string& folder)
{
    std::string reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        reports += cGameProcess::ReadFile(entry.path().string());
    return reports;
}
}  // namespace

TEST(RandomInput, TheGameSurvivesRandomKeysTextAndClicks)
{
    using Clock = std::chrono::steady_clock;
    ASSERT_EQ(access(cGameProcess::Binary().c_str(), X_OK), 0) << "missing " << cGameProcess::Binary();
    const long seconds = EnvNumber("VGK_RANDOM_INPUT_SECONDS", 20);
    const unsigned seed = static_cast<unsigned>(EnvNumber("VGK_RANDOM_INPUT_SEED", std::random_device{}()));
    std::printf("random input: seed %u, %ld s\n", seed, seconds);
    cRandomInput input(seed);

    cGameProcess game("dataset-random");
    cGameProcess::WriteFile(game.AppPath() + "/conf/settings.lua",
                            "runWindowed=true\nsoundVolume=0\nmusicVolume=0\ncurrentLocale='en'\n");
    const std::string reports = game.Root() + "/sanitizer";
    std::filesystem::create_directories(reports);
    // Leaks stay unchecked as in CI's sanitizer pass: the GL driver's allocations outlive its report.
    const std::vector<std::string> env = {"LANG=C", "LC_ALL", "ASAN_OPTIONS=detect_leaks=0:log_path=" + reports + "/asan",
                                          "UBSAN_OPTIONS=print_stacktrace=1:log_path=" + reports + "/ubsan"};

    const auto end = Clock::now() + std::chrono::seconds(seconds);
    int starts = 0;
    long sent = 0;
    while (Clock::now() < end)
    {
        const pid_t pid = game.Start(env);
        ASSERT_NE(pid, 0);
        ++starts;
        const auto started = Clock::now();
        long settled = 0;
        int minute = 0;
        int exit = -1;
        while (Clock::now() < end)
        {
            exit = game.WaitExit(pid, 0);
            if (exit >= 0)
                break;
            if (game.Send(input.Next()))
                ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            const auto age = std::chrono::duration_cast<std::chrono::minutes>(Clock::now() - started).count();
            if (age > minute)
            {
                minute = static_cast<int>(age);
                const long kib = ResidentKiB(pid);
                std::printf("random input: run %d minute %d resident %ld KiB\n", starts, minute, kib);
                std::fflush(stdout);
                // Flat once the screens and sounds are in: from the fifth minute on, within a
                // tenth of that minute's figure.
                if (minute == kSettledMinute)
                    settled = kib;
                if (minute >= kSettledMinute)
                {
                    EXPECT_LE(kib, settled + settled / 10) << "run " << starts << " minute " << minute;
                }
            }
        }
        if (exit < 0)
        {
            const long kib = ResidentKiB(pid);
            std::printf("random input: run %d ended by the clock, resident %ld KiB\n", starts, kib);
            game.Signal(pid, SIGTERM);
            exit = game.WaitExit(pid, 60);
        }
        std::string seen;
        for (const std::string& name : Focused(game.LogText()))
            seen += " " + name;
        std::printf("random input: run %d focused%s\n", starts, seen.c_str());
        std::fflush(stdout);
        ASSERT_EQ(exit, 0) << "run " << starts << " seed " << seed << "\n" << SanitizerReports(reports)
                           << game.LogText().substr(game.LogText().size() > 4000 ? game.LogText().size() - 4000 : 0);
        ASSERT_EQ(SanitizerReports(reports), "") << "seed " << seed;
    }
    std::printf("random input: %d starts, %ld inputs\n", starts, sent);
}
