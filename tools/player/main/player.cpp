// Plays levels by their plans and prints a line per level: won or not, the level clock, the
// time rating, the score and the CPU time of its steps and frames. Exits with 1 when a level
// was not won. Run:
//   build/bin/vgk_player [--draw | --draw-every N] [--trace] [--planned] [--novice] [--watch S] [--seed N]
//                        [--plans DIR] [--data DIR] [--root DIR] [--order cheap|buildings|random]
//                        [--known FILE] [--ignore-hints] [level index ...]
// --draw builds and submits every frame of a level, --draw-every N one frame in N; a level that
// draws a texture without pixels (a plain rectangle) fails, listed as known or not.
// Without indices it plays all 41 levels; --planned plays those with a plan in the folder. A
// level without a plan is played by the general strategy ("click any") for S seconds (300).
// With --novice the levels are played without their plans as a novice would: each tutorial
// hint followed as it shows, what the hints taught clicked between them, and once the chain is
// over the order of clicks (cheap unless --order says); a level whose hints a novice cannot
// get through, or that is not won in S seconds (900), fails; without indices it plays the
// tutorial levels. --ignore-hints makes the novice act on no hint.
// --root keeps the user folders (settings, profiles, log) in DIR and leaves them there, for a
// look at the saves afterwards; without it they go to a fresh temporary folder that is removed.
// --order plays every level without its plan by that order of clicks (with the worker slots
// kept busy) for S seconds (900). --known names a list of runs known to fail, one
// "<level> <order> <seed>" a line ("plan" for the plan, "*" for any): those do not fail the
// run, but one of them that wins does, so that the list only shrinks.

#include "game/framework/Tolvar.h"
#include "game/rules/TrainingChains.h"
#include "tools/player/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{

double Ms(double seconds)
{
    return seconds * 1000.0;
}

// The share in percent, or "-" without a base.
std::string Percent(double part, double whole)
{
    char text[16];
    if (whole <= 0.0)
        return "-";
    std::snprintf(text, sizeof(text), "%.0f%%", 100.0 * part / whole);
    return text;
}

void PrintTable(const std::vector<cLevelReport>& reports)
{
    std::printf("%-6s %-4s %8s %5s %5s %-7s %7s %21s %21s  %s\n", "level", "won", "clock", "gold", "idle", "rating",
                "score", "step ms mean/max", "frame ms mean/max", "note");
    const cLevelReport* busiest = nullptr;
    int won = 0;
    int gold = 0;
    for (const cLevelReport& r : reports)
    {
        std::printf("%-6s %-4s %8.1f %5s %5s %-7s %7d %10.3f/%10.3f %10.3f/%10.3f  %s\n", r.name.c_str(),
                    r.won ? "yes" : "no", static_cast<double>(r.clock),
                    Percent(static_cast<double>(r.clock), static_cast<double>(r.goldTime)).c_str(),
                    Percent(static_cast<double>(r.idle), 1.0).c_str(), RatingName(r.rating), r.score,
                    Ms(r.step.GetMean()), Ms(r.step.GetMax()), Ms(r.frame.GetMean()),
                    Ms(r.frame.GetMax()), r.stall.c_str());
        if (!r.counts.empty())
            std::printf("       last: %s\n", r.counts.c_str());
        if (!r.hintFault.empty())
            std::printf("       hints: %d shown; %s\n", r.hintsShown, r.hintFault.c_str());
        if (!r.blankDraw.empty())
            std::printf("       drawn without pixels: %s\n", r.blankDraw.c_str());
        won += r.won ? 1 : 0;
        gold += r.won && std::strcmp(RatingName(r.rating), "gold") == 0 ? 1 : 0;
        if (r.step.GetCount() && (!busiest || r.step.GetMean() + r.frame.GetMean() >
                                                  busiest->step.GetMean() + busiest->frame.GetMean()))
            busiest = &r;
    }
    std::printf("won %d of %zu, %d at gold\n", won, reports.size(), gold);
    if (busiest)
        std::printf("busiest level %s: step %.3f ms mean, %.3f ms max over %d steps; frame %.3f ms "
                    "mean, %.3f ms max over %d frames\n",
                    busiest->name.c_str(), Ms(busiest->step.GetMean()), Ms(busiest->step.GetMax()),
                    busiest->step.GetCount(), Ms(busiest->frame.GetMean()), Ms(busiest->frame.GetMax()),
                    busiest->frame.GetCount());
}
// The runs listed as known to fail: "<level> <order> <seed>", '#' starts a comment.
struct cKnownFailure
{
    std::string level, order, seed;
    bool Matches(const std::string& l, const std::string& o, const std::string& s) const
    {
        return level == l && (order == "*" || order == o) && (seed == "*" || seed == s);
    }
};

bool ReadKnownFailures(const std::string& path, std::vector<cKnownFailure>& known)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line.substr(0, line.find('#')));
        cKnownFailure entry;
        if (words >> entry.level >> entry.order >> entry.seed)
            known.push_back(entry);
    }
    return true;
}

// The exit code: 1 when a level was not won and is not a known failure, or is one and won.
int Verdict(const std::vector<cLevelReport>& reports, const std::vector<cKnownFailure>& known,
            const std::string& order, const std::string& seed, const std::string& knownPath)
{
    int code = 0;
    for (const cLevelReport& r : reports)
    {
        bool listed = false;
        for (const cKnownFailure& entry : known)
            listed = listed || entry.Matches(r.name, order, seed);
        const bool failed = !r.won || !r.hintFault.empty();
        if (failed && listed)
            std::printf("%s not won by %s on seed %s: a known failure\n", r.name.c_str(), order.c_str(), seed.c_str());
        else if (!failed && listed)
            std::printf("%s won by %s on seed %s: take it off the known failures in %s\n", r.name.c_str(),
                        order.c_str(), seed.c_str(), knownPath.c_str());
        if (failed != listed || !r.blankDraw.empty())
            code = 1;
    }
    return code;
}
}  // namespace

int main(int argc, char** argv)
{
    cPlayOptions options;
    options.planFolder = VGK_PLAN_DIR;
    bool planned = false;
    bool watchGiven = false;
    std::string knownPath;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--draw")
            options.drawEvery = 1;
        else if (arg == "--draw-every" && i + 1 < argc)
            options.drawEvery = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--planned")
            planned = true;
        else if (arg == "--novice")
            options.novice = true;
        else if (arg == "--ignore-hints")
            options.ignoreHints = true;
        else if (arg == "--watch" && i + 1 < argc)
        {
            options.watchSeconds = std::max(1, std::atoi(argv[++i]));
            watchGiven = true;
        }
        else if (arg == "--order" && i + 1 < argc)
        {
            options.byOrder = true;
            if (!ParseClickOrder(argv[++i], options.order))
            {
                std::fprintf(stderr, "not an order: %s (cheap, buildings or random)\n", argv[i]);
                return 2;
            }
        }
        else if (arg == "--known" && i + 1 < argc)
            knownPath = argv[++i];
        else if (arg == "--seed" && i + 1 < argc)
            options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--root" && i + 1 < argc)
            options.root = argv[++i];
        else if ((arg == "--plans" || arg == "--data") && i + 1 < argc)
            (arg == "--plans" ? options.planFolder : options.staticPath) = argv[++i];
        else
        {
            char* end = nullptr;
            const long index = std::strtol(argv[i], &end, 10);
            if (end == argv[i] || *end != '\0' || index < 0 || index >= kLevelCount)
            {
                std::fprintf(stderr, "not a level index or option: %s\n", argv[i]);
                return 2;
            }
            options.levels.push_back(static_cast<int>(index));
        }
    }
    if ((options.byOrder || options.novice) && !watchGiven)
        options.watchSeconds = 900;
    std::vector<cKnownFailure> known;
    if (!knownPath.empty() && !ReadKnownFailures(knownPath, known))
    {
        std::fprintf(stderr, "cannot read the known failures in %s\n", knownPath.c_str());
        return 2;
    }
    if (options.levels.empty() && options.novice)
        for (int index = 0; index < kLevelCount; ++index)
            if (HasTutorial(LevelName(index)))
                options.levels.push_back(index);
    if (options.levels.empty())
        for (int index = 0; index < kLevelCount; ++index)
            if (!planned || std::filesystem::exists(options.planFolder + "/" + LevelName(index) + ".plan"))
                options.levels.push_back(index);
    const bool keepRoot = !options.root.empty();
    char pattern[] = "/tmp/vgk-player-XXXXXX";
    if (!keepRoot && !mkdtemp(pattern))
        return 2;
    if (!keepRoot)
        options.root = pattern;
    std::vector<cLevelReport> reports;
    const int code = RunPlayer(options, reports);
    if (!keepRoot)
        std::filesystem::remove_all(options.root);
    PrintTable(reports);
    if (code != 0)
        return code;
    const std::string order = options.novice ? "novice" : options.byOrder ? ClickOrderName(options.order) : "plan";
    return Verdict(reports, known, order, std::to_string(options.seed), knownPath);
}
