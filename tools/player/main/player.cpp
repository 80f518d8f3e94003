// Plays levels by their plans and prints a line per level: won or not, the level clock, the
// time rating, the score and the CPU time of its steps and frames. Exits with 1 when a level
// was not won. Run with --help for the options.
// --draw builds and submits every frame of a level, --draw-every N one frame in N; a level that
// draws a texture without pixels (a plain rectangle) fails, listed as known or not.
// Without indices it plays all 41 levels; --planned plays those with a plan in the folder. A
// level without a plan is played by the general strategy ("click any") for S seconds (300).
// With --novice the levels are played without their plans as a novice would: each tutorial
// hint followed as it shows, what the hints taught clicked between them, and once the chain is
// over the order of clicks (cheap unless --order says); a level whose hints a novice cannot
// get through, or that is not won in S seconds (900), fails; without indices it plays the
// tutorial levels. --ignore-hints makes the novice act on no hint; --answer-at-once makes it
// answer a hint to be read from the frame it shows on, every frame until it closes.
// --root keeps the user folders (settings, profiles, log) in DIR and leaves them there, for a
// look at the saves afterwards; without it they go to a fresh temporary folder that is removed.
// --order plays every level without its plan by that order of clicks (with the worker slots
// kept busy) for S seconds (900); "shuffled" draws a priority list of the kinds from the seed.
// --late-start S clicks nothing before S s of level clock. --leave-threats makes the order click
// no fire and no raider, and fails a level won at gold so (order "leaving" in the known list).
// --no-clicks clicks nothing and watches each level to its time limit, failing one won by then
// (order "waiting"). --known names a list of runs known
// to fail, one "<level> <order> <seed> <reason>" a line ("plan" for the plan, "*" for any; the
// reason: words the run's failure note shows): those do not fail the run, but one of them that
// wins or fails otherwise does, so that the list only shrinks. --check-runs FILE plays nothing
// and fails when an entry names none of the runs listed there ("<order> <seed> <level>").
// --table FILE also writes each level's "<level> <won> <clock> <gold time>" there, in tenths of a
// second.
// --max-idle P fails a level whose idle share (the clock in gaps over 10 s without an order)
// is over P percent, so that a level with long waits is seen as the fault it is.
// --listen plays at the pace of the wall clock with the audio driver the environment names, so
// that SDL_AUDIODRIVER=disk records the run as a player hears it, and prints when each level
// starts, in seconds since the run began.

#include "game/framework/LevelScenario.h"
#include "game/framework/Tolvar.h"
#include "game/rules/TrainingChains.h"
#include "tools/player/AutoPlayer.h"

#include <algorithm>
#include <cctype>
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
const char kUsage[] =
    "usage: vgk_player [--draw | --draw-every N] [--trace] [--listen] [--planned] [--novice] [--ignore-hints]\n"
    "                  [--answer-at-once]\n"
    "                  [--watch S] [--seed N] [--late-start S] [--leave-threats] [--no-clicks]\n"
    "                  [--plans DIR] [--data DIR] [--root DIR]\n"
    "                  [--order cheap|buildings|random|shuffled] [--known FILE [--check-runs FILE]]\n"
    "                  [--table FILE] [--max-idle PERCENT] [level index ...]\n"
    "Plays the levels (all 41 without indices) by their plans, or by an order of clicks, and\n"
    "prints a line per level; exits with 1 when a level was not won. See tools/player in the README.\n";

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
        if (r.pressFaults > 0)
            std::printf("       presses off their aim: %d, the first %s\n", r.pressFaults, r.pressFault.c_str());
        if (r.pressesWithheld > 0)
            std::printf("       presses withheld, something else under the pointer: %d\n", r.pressesWithheld);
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
// The table's level, won, clock and gold time columns, for the checks that compare runs.
bool WriteTable(const std::vector<cLevelReport>& reports, const std::string& path)
{
    std::ofstream out(path);
    for (const cLevelReport& r : reports)
        out << r.name << ' ' << (r.won ? "yes" : "no") << ' ' << static_cast<int>(r.clock * 10.0f + 0.5f) << ' '
            << static_cast<int>(r.goldTime * 10.0f + 0.5f) << '\n';
    if (!out)
        std::fprintf(stderr, "cannot write the table to %s\n", path.c_str());
    return static_cast<bool>(out);
}

// The runs listed as known to fail: "<level> <order> <seed> <reason>", "*" for any level,
// order or seed; the reason is words of the run's failure note, which must show them. '#'
// starts a comment.
struct cKnownFailure
{
    std::string level, order, seed, reason;
    int line = 0;
    static bool Fits(const std::string& pattern, const std::string& value)
    {
        return pattern == "*" || value == "*" || pattern == value;
    }
    bool Names(const std::string& l, const std::string& o, const std::string& s) const
    {
        return Fits(level, l) && Fits(order, o) && Fits(seed, s);
    }
};

bool ReadKnownFailures(const std::string& path, std::vector<cKnownFailure>& known)
{
    std::ifstream in(path);
    if (!in)
    {
        std::fprintf(stderr, "cannot read the known failures in %s\n", path.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        std::istringstream words(line.substr(0, line.find('#')));
        cKnownFailure entry;
        entry.line = number;
        if (!(words >> entry.level))
            continue;
        std::getline(words >> entry.order >> entry.seed >> std::ws, entry.reason);
        while (!entry.reason.empty() && std::isspace(static_cast<unsigned char>(entry.reason.back())))
            entry.reason.pop_back();
        if (entry.reason.empty())
        {
            std::fprintf(stderr, "%s:%d: a known failure needs its level, order, seed and reason\n", path.c_str(),
                         number);
            return false;
        }
        known.push_back(entry);
    }
    return true;
}

// What a run that did not get through says of why: the stall, the hints, a press off its aim,
// the waits.
std::string FailureNote(const cLevelReport& r, const std::string& idleFault)
{
    return r.stall + " " + r.hintFault + " " + r.pressFault + " " + idleFault;
}

// "idle 78% over 60%" when the level's idle share is over the bound (none below 0), else empty.
std::string IdleFault(const cLevelReport& r, double maxIdlePercent)
{
    const double percent = 100.0 * static_cast<double>(r.idle);
    if (maxIdlePercent < 0.0 || percent <= maxIdlePercent)
        return std::string();
    return "idle " + Percent(percent, 100.0) + " over " + Percent(maxIdlePercent, 100.0);
}

// What a run is held to: a win; or, for a player who clicks nothing, no win within the time
// limit; or, for one who leaves the threats alone, no gold.
enum class eHeldTo
{
    WIN,
    NO_WIN,
    NO_GOLD,
};

// Why a run of a player who should not win fails: empty when it did not win as it should not.
std::string UnearnedWin(const cLevelReport& r, eHeldTo heldTo)
{
    const bool gold = r.won && std::strcmp(RatingName(r.rating), "gold") == 0;
    char clock[32];
    std::snprintf(clock, sizeof(clock), "%.1f", static_cast<double>(r.clock));
    if (heldTo == eHeldTo::NO_WIN && r.won)
        return std::string("won by waiting in ") + clock + " s";
    if (heldTo == eHeldTo::NO_GOLD && gold)
        return std::string("won at gold with the threats left alone in ") + clock + " s";
    return std::string();
}

// The exit code: 1 when a level failed and no entry names the run with that reason, or an
// entry names it and it did not fail.
int Verdict(const std::vector<cLevelReport>& reports, const std::vector<cKnownFailure>& known,
            const std::string& order, const std::string& seed, const std::string& knownPath,
            double maxIdlePercent, eHeldTo heldTo)
{
    int code = 0;
    for (const cLevelReport& r : reports)
    {
        if (heldTo != eHeldTo::WIN)
        {
            cLevelReport held = r;
            held.stall = UnearnedWin(r, heldTo);
            held.won = held.stall.empty();
            if (!held.won)
                std::printf("%s by %s on seed %s: %s\n", r.name.c_str(), order.c_str(), seed.c_str(),
                            held.stall.c_str());
            code |= Verdict({held}, known, order, seed, knownPath, maxIdlePercent, eHeldTo::WIN);
            continue;
        }
        const cKnownFailure* listed = nullptr;
        for (const cKnownFailure& entry : known)
            if (!listed && entry.Names(r.name, order, seed))
                listed = &entry;
        const std::string idleFault = IdleFault(r, maxIdlePercent);
        if (!idleFault.empty())
            std::printf("%s by %s on seed %s waits too long: %s\n", r.name.c_str(), order.c_str(), seed.c_str(),
                        idleFault.c_str());
        const bool failed = !r.won || !r.hintFault.empty() || r.pressFaults > 0 || !idleFault.empty();
        const bool asListed =
            listed && failed && FailureNote(r, idleFault).find(listed->reason) != std::string::npos;
        if (asListed)
            std::printf("%s fails by %s on seed %s: a known failure (%s)\n", r.name.c_str(), order.c_str(),
                        seed.c_str(), listed->reason.c_str());
        else if (listed && failed)
            std::printf("%s failed by %s on seed %s, but not as %s:%d says (\"%s\")\n", r.name.c_str(), order.c_str(),
                        seed.c_str(), knownPath.c_str(), listed->line, listed->reason.c_str());
        else if (listed)
            std::printf("%s won by %s on seed %s: take it off the known failures in %s:%d\n", r.name.c_str(),
                        order.c_str(), seed.c_str(), knownPath.c_str(), listed->line);
        if (failed != asListed || (listed && !asListed) || !r.blankDraw.empty())
            code = 1;
    }
    return code;
}

// Every entry names at least one of the runs, "<order> <seed> <level>" a line ("*" for any):
// an entry that names none would never be tried. Answers the exit code.
int CheckKnownAgainstRuns(const std::vector<cKnownFailure>& known, const std::string& knownPath,
                          const std::string& runsPath)
{
    std::ifstream in(runsPath);
    if (!in)
    {
        std::fprintf(stderr, "cannot read the runs in %s\n", runsPath.c_str());
        return 2;
    }
    std::vector<cKnownFailure> runs;
    cKnownFailure run;
    while (in >> run.order >> run.seed >> run.level)
        runs.push_back(run);
    int code = 0;
    for (const cKnownFailure& entry : known)
    {
        bool named = false;
        for (const cKnownFailure& each : runs)
            named = named || entry.Names(each.level, each.order, each.seed);
        if (!named)
        {
            std::printf("%s:%d: %s %s %s names no run that is played\n", knownPath.c_str(), entry.line,
                        entry.level.c_str(), entry.order.c_str(), entry.seed.c_str());
            code = 1;
        }
    }
    std::printf("%zu known failures checked against %zu runs\n", known.size(), runs.size());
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
    std::string runsPath;  // with --known: check each entry names one of these runs, and play nothing
    std::string tablePath;  // also writes "<level> <won> <clock>" a line there
    double maxIdlePercent = -1.0;  // below 0: no bound on the idle share
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--draw")
            options.drawEvery = 1;
        else if (arg == "--draw-every" && i + 1 < argc)
            options.drawEvery = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--listen")
            options.listen = true;
        else if (arg == "--planned")
            planned = true;
        else if (arg == "--novice")
            options.novice = true;
        else if (arg == "--ignore-hints")
            options.ignoreHints = true;
        else if (arg == "--answer-at-once")
            options.answerAtOnce = true;
        else if (arg == "--leave-threats")
            options.leaveThreats = true;
        else if (arg == "--no-clicks")
            options.noClicks = true;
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
                std::fprintf(stderr, "not an order: %s (cheap, buildings, random or shuffled)\n", argv[i]);
                return 2;
            }
        }
        else if (arg == "--known" && i + 1 < argc)
            knownPath = argv[++i];
        else if (arg == "--check-runs" && i + 1 < argc)
            runsPath = argv[++i];
        else if (arg == "--table" && i + 1 < argc)
            tablePath = argv[++i];
        else if (arg == "--max-idle" && i + 1 < argc)
            maxIdlePercent = std::max(0.0, std::atof(argv[++i]));
        else if (arg == "--late-start" && i + 1 < argc)
            options.lateStart = static_cast<float>(std::max(0.0, std::atof(argv[++i])));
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
            if (end == argv[i] || *end != '\0' || index < 0 || index >= ScenarioLevelCount())
            {
                std::fprintf(stderr, "not a level index or option: %s\n%s", argv[i], kUsage);
                return 2;
            }
            options.levels.push_back(static_cast<int>(index));
        }
    }
    if ((options.byOrder || options.novice) && !watchGiven)
        options.watchSeconds = 900;
    std::vector<cKnownFailure> known;
    if (!knownPath.empty() && !ReadKnownFailures(knownPath, known))
        return 2;
    if (!runsPath.empty())
        return CheckKnownAgainstRuns(known, knownPath, runsPath);
    if (options.levels.empty() && options.novice)
        for (int index = 0; index < ScenarioLevelCount(); ++index)
            if (HasTutorial(LevelName(index)))
                options.levels.push_back(index);
    if (options.levels.empty())
        for (int index = 0; index < ScenarioLevelCount(); ++index)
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
    if (!tablePath.empty() && !WriteTable(reports, tablePath))
        return 2;
    if (code != 0)
        return code;
    const std::string order = options.noClicks       ? "waiting"
                              : options.leaveThreats ? "leaving"
                              : options.novice       ? "novice"
                              : options.byOrder      ? ClickOrderName(options.order)
                                                     : "plan";
    const eHeldTo heldTo = options.noClicks ? eHeldTo::NO_WIN : options.leaveThreats ? eHeldTo::NO_GOLD : eHeldTo::WIN;
    return Verdict(reports, known, order, std::to_string(options.seed), knownPath, maxIdlePercent, heldTo);
}
