#include "tools/player/AutoPlayer.h"

#include "compat/win32/Win32Test.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/PathVariables.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "engine/render/Render.h"
#include "game/framework/LoadingWidget.h"
#include "game/framework/Middle.h"
#include "game/framework/Player.h"
#include "game/framework/ScreenFactories.h"
#include "game/framework/SplashWidget.h"
#include "game/framework/Tolvar.h"
#include "game/framework/LevelScenario.h"
#include "game/rules/Training.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/AchieveWidget.h"
#include "game/scene/MapWidget.h"
#include "game/scene/MenuWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/Object.h"
#include "tools/player/HintFollower.h"
#include "tools/player/IdleTally.h"
#include "tools/player/PlanRunner.h"

#include <GL/gl.h>

#include <chrono>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
// The manual clock counts a million ticks a second: one fixed step and a little more, so that
// every frame owes exactly one step.
constexpr int64_t kTicksPerFrame = 33334;
// Windows that wait for a key, and the key that answers each.
const struct
{
    const char* window;
    unsigned long key;
} kAnswers[] = {{"escape", 27},  {"talk", 27},   {"training", 13},
               {"finish", 13},  {"the_end", 13}, {"game_over", 27}};
// Frames between presses: a window fading out still shows, and a second Esc would open the
// escape menu (which the first answer closes again).
constexpr int kAnswerEvery = 45;
// Frames a window may wait for its answer before the level counts as stalled.
constexpr int kAnswerFramesMax = 3600;

// A hint that points at what to do next is played through; one that waits to be read is answered.
bool ModalHintShown(const cVamirWidget& level)
{
    const cTraining* step = level.GetTraining();
    return step && step->IsModal() && step->GetState() == TRAINING_SHOWN;
}

// A hint to be read takes its answer once it has been up a moment; a key before that is lost.
bool ModalHintTakesAnswer(const cVamirWidget& level)
{
    const cTraining* step = level.GetTraining();
    return step && step->TakesAnswer();
}

// Warnings of draws with a texture that has no pixels: each shows as a plain rectangle.
class cBlankDrawSink : public cLogSink
{
public:
    void WriteLog(const char* sender, const char* level, const char* format, const cFormatArg& a1,
                  const cFormatArg& a2) override
    {
        cLevelReport* report = playing ? playing() : nullptr;
        if (report && report->blankDraw.empty() && std::strcmp(sender, "cBatch") == 0 &&
            std::strcmp(level, "^5") == 0)
            report->blankDraw = Format(format, a1, a2);
    }
    void WritePrint(const char*, const cFormatArg&) override {}

    std::function<cLevelReport*()> playing;  // the level being played, if any
};

class cSession
{
public:
    explicit cSession(const cPlayOptions& options, std::vector<cLevelReport>& reports)
        : m_options(options), m_reports(reports)
    {
    }

    // Once a frame, from the current screen's draw.
    void OnFrame(const std::string& screen, vgk::cWidget* widget);
    // The played level's own step and frame, while it is played.
    cLevelReport* Playing() { return m_runner && !m_ended ? &m_reports.back() : nullptr; }
    // Whether this frame of the level is drawn.
    bool Draws() const { return m_options.drawEvery > 0 && m_frames % m_options.drawEvery == 0; }
    // The played level took a click on the object, at its part.
    void OnClicked(cObject* object, int32_t part);
    // The played level is about to take a left press: whether the player makes it.
    bool MakesPress(cBaseWidget& screen);

private:
    void OnMap();
    void OnLevel(cVamirWidget& level);
    void RecordEnd(cVamirWidget& level);
    void RecordClock(cVamirWidget& level, cLevelReport& report) const;
    void RecordIntroEnd();
    void Press(unsigned long key) { m_input.push_back({WM_KEYDOWN, key, 0, 0}); }
    void NotePressFault(cVamirWidget& level, const std::string& fault);
    // Once the game has handled the release: the click it made, or none, against the aim.
    void JudgeRelease(cBaseWidget* screen);
    bool PostNext();

    const cPlayOptions& m_options;
    std::vector<cLevelReport>& m_reports;
    std::deque<cPlayerInput> m_input;
    // A release posted whose click the game has not answered yet, and what it clicked.
    std::optional<cPlayerInput> m_release;
    int m_releaseFrame = 0;
    cObject* m_clicked = nullptr;
    int32_t m_clickedPart = 0;
    size_t m_next = 0;  // into m_options.levels
    bool m_loggedOn = false;
    cLevelPlan m_plan;
    std::unique_ptr<cPlanRunner> m_runner;
    std::unique_ptr<cHintFollower> m_follower;  // with novice only
    cBlankDrawSink m_blankDraws;
    cIdleTally m_idle;
    int m_ordersGiven = 0;  // the level's count when last seen
    int32_t m_playsBefore = 0;
    bool m_entered = false;  // the chosen level's screen has come
    bool m_ended = false;
    int m_frames = 0;
    int m_answerFrames = 0;  // in a row with a window waiting for its answer
    // With listen: the frames of the whole run and when it began.
    int64_t m_runFrames = 0;
    std::chrono::steady_clock::time_point m_began = std::chrono::steady_clock::now();
};

cSession* g_session = nullptr;

// What the press lands on, and the order code the object answers (0: allowed).
void TracePress(const cPlayerInput& in)
{
    auto* screen = dynamic_cast<cBaseWidget*>(g_game->GetCurrentWidget());
    auto* hovered = screen ? dynamic_cast<cGameObject*>(screen->GetHovered()) : nullptr;
    auto* level = dynamic_cast<cLevelWidget*>(screen);
    if (hovered)
        std::printf("           press at %d,%d on %s, order code %d\n", in.x, in.y, hovered->GetTypeName().c_str(),
                    level ? level->TestOrder(hovered, level->GetHoveredPart()) : hovered->CheckOrder());
    else
        std::printf("           press at %d,%d on nothing\n", in.x, in.y);
}

void cSession::NotePressFault(cVamirWidget& level, const std::string& fault)
{
    cLevelReport& report = m_reports.back();
    if (m_options.trace)
        std::printf("  %7.1f  fault   %s\n", static_cast<double>(level.GetElapsedTime()), fault.c_str());
    if (report.pressFaults++ > 0)
        return;
    char clock[32];
    std::snprintf(clock, sizeof(clock), "%.1f", static_cast<double>(level.GetElapsedTime()));
    report.pressFault = "at " + std::string(clock) + " s " + fault;
}

void cSession::OnClicked(cObject* object, int32_t part)
{
    if (!m_release)
        return;
    m_clicked = object;
    m_clickedPart = part;
}

void cSession::JudgeRelease(cBaseWidget* screen)
{
    if (!m_release || m_frames <= m_releaseFrame)
        return;
    const cPlayerInput release = *m_release;
    m_release.reset();
    if (!m_runner)
        return;
    m_runner->OnRelease(m_clicked);
    const std::string fault = PressFault(release, m_clicked, m_clickedPart, m_options.leaveThreats);
    if (auto* level = dynamic_cast<cVamirWidget*>(screen); level && !fault.empty() && !m_ended)
        NotePressFault(*level, fault);
}

// A person looks before pressing: where something else has come under the pointer since the
// choice (an animal walked over, a flame rose), the press is not made and the next choice is
// new. Asked as the game takes the press, of what it would land on then: a step may have passed
// since the press was sent, and a neighbour's flames may have risen over the spot in it. One
// who leaves the threats alone does not press where a fire or a raid has come since.
bool cSession::MakesPress(cBaseWidget& screen)
{
    if (m_input.empty() || m_input.front().message != WM_LBUTTONUP)
        return true;
    int32_t part = 0;
    cObject* under = screen.FindHoverAt(screen.GetCursorWorldPos(), part);
    const std::string withheld = PressFault(m_input.front(), under, part, m_options.leaveThreats);
    if (withheld.empty())
        return true;
    if (m_options.trace)
        std::printf("           withheld: %s\n", withheld.c_str());
    m_input.pop_front();
    if (m_runner)
        m_runner->OnRelease(nullptr);
    if (!m_ended && !m_reports.empty())
        ++m_reports.back().pressesWithheld;
    return false;
}

bool cSession::PostNext()
{
    JudgeRelease(dynamic_cast<cBaseWidget*>(g_game->GetCurrentWidget()));
    while (!m_input.empty())
    {
        const cPlayerInput in = m_input.front();
        m_input.pop_front();
        if (in.message == 0)
            return true;  // a frame with nothing
        if (m_options.trace && in.message == WM_LBUTTONDOWN)
            TracePress(in);
        auto* screen = dynamic_cast<cBaseWidget*>(g_game->GetCurrentWidget());
        // The release makes the click when the game handles it, on what lies under the pointer
        // then (a flame may have moved since this frame): it is judged by the click the game made.
        if (in.message == WM_LBUTTONUP && m_runner && screen)
        {
            m_release = in;
            m_releaseFrame = m_frames;
            m_clicked = nullptr;
            m_clickedPart = 0;
        }
        if (in.message != WM_KEYDOWN)
            Win32Test_SetCursorClientPos(in.x, in.y);
        const LPARAM position = MAKELPARAM(static_cast<uint32_t>(in.x), static_cast<uint32_t>(in.y));
        PostMessageW(g_hWnd, in.message, in.wParam, in.message == WM_KEYDOWN ? 1 : position);
        return true;
    }
    return false;
}

void cSession::OnFrame(const std::string& screen, vgk::cWidget* widget)
{
    Win32Test_AdvanceClock(kTicksPerFrame);
    if (m_options.listen)
        std::this_thread::sleep_until(m_began + std::chrono::microseconds(++m_runFrames * kTicksPerFrame));
    g_game->m_runWhileInactive = true;
    ++m_frames;
    if (!m_blankDraws.playing && g_log)
    {
        m_blankDraws.playing = [this] { return Playing(); };
        g_log->AddSink(&m_blankDraws);
    }
    if (PostNext())
        return;
    if (screen == "splash" && m_frames % 10 == 0)
        Press(32);
    else if (screen == "menu" && static_cast<cBaseWidget*>(widget)->GetMode() == MODE_GAME &&
             !m_loggedOn)
    {
        m_loggedOn = true;
        // A profile that could not be saved is not made: the run goes on with the first one.
        const std::string id = g_middle->NewPlayer("Player");
        if (!id.empty())
            g_middle->Logon(id);
        g_middle->ChangeScreen("map", "menu");
    }
    else if (screen == "map" && static_cast<cBaseWidget*>(widget)->GetMode() == MODE_GAME)
        OnMap();
    else if (screen == "level")
        OnLevel(*static_cast<cVamirWidget*>(widget));
}

// The seconds of clock a level is watched to its time limit; one without a limit, as long as
// the player watches.
int WatchedToTheLimit(const std::string& name, int watchSeconds)
{
    const LevelScenario* row = FindLevelScenario(name);
    if (!row || row->goldTime <= 0.0f)
        return watchSeconds;
    return static_cast<int>(TimeLimitFor(row->goldTime));
}

// Back on the map: the level just played is over; the next is chosen as its point would be
// and Enter plays it.
void cSession::OnMap()
{
    if (m_runner && !m_entered)
    {
        if (m_frames % 30 == 0)
            Press(13);
        return;
    }
    if (m_runner)
    {
        // A level such as the intro leaves for the map in the step that ends it.
        RecordIntroEnd();
        m_runner.reset();
        ++m_next;
    }
    cPlayer* player = g_tolvar->GetPlayer();
    while (m_next < m_options.levels.size())
    {
        const int index = m_options.levels[m_next];
        cByteBuffer* buffer = g_middle->GetLevelBuffer(static_cast<unsigned>(index));
        m_reports.emplace_back();
        cLevelReport& report = m_reports.back();
        report.name = LevelName(index);
        report.present = buffer && buffer->Length() > 0 && player &&
                         static_cast<size_t>(index) < player->levels.size();
        const std::string path = m_options.planFolder + "/" + report.name + ".plan";
        std::string error;
        if (!report.present)
            report.stall = "the data set has no level " + report.name;
        else if (m_options.noClicks)
            m_plan.Parse("until won within " + std::to_string(WatchedToTheLimit(report.name, m_options.watchSeconds)),
                         error);
        else if (m_options.byOrder || m_options.novice)
            m_plan.Parse("slots\nclick any within " + std::to_string(m_options.watchSeconds), error);
        else if (access(path.c_str(), F_OK) != 0)
        {
            // Without a plan the general strategy plays it, for a bounded time.
            m_plan.Parse("click any within " + std::to_string(m_options.watchSeconds), error);
            report.planless = true;
        }
        else if (!m_plan.Load(path, error))
            report.stall = error;
        if (report.present && report.stall.empty())
        {
            player->levels[static_cast<size_t>(index)].state =
                std::max<int32_t>(player->levels[static_cast<size_t>(index)].state, 1);
            player->currentLevel = index;
            m_playsBefore = player->levels[static_cast<size_t>(index)].plays;
            m_runner = std::make_unique<cPlanRunner>(m_plan, m_options.trace);
            m_release.reset();
            if (m_options.byOrder || m_options.novice)
                m_runner->SetClickOrder(m_options.order, m_options.seed, m_options.leaveThreats);
            m_idle = cIdleTally();
            m_ordersGiven = 0;
            m_follower.reset();
            if (m_options.novice)
            {
                m_follower = std::make_unique<cHintFollower>(m_options.trace, m_options.ignoreHints,
                                                             m_options.answerAtOnce);
            }
            // The time of day seeds the game; a fixed seed makes each level's run repeat.
            g_middle->SetSeed(m_options.seed);
            m_ended = false;
            m_entered = false;
            m_frames = 0;
            m_answerFrames = 0;
            return;
        }
        ++m_next;
    }
    if (m_frames % 30 == 0)
        PlatformCommand("exit");
}

// The stock and each goal's count: what a level not won was short of.
std::string CountsOf(cVamirWidget& level)
{
    static const char* const kStock[] = {"food", "wood", "money", "gas"};
    std::string counts;
    for (int kind = 0; kind < 4; ++kind)
        counts += std::string(kind ? " " : "") + kStock[kind] + " " + std::to_string(level.GetResource(kind));
    const cTaskList& tasks = level.GetTasks();
    for (size_t i = 0; i < tasks.GetCount(); ++i)
    {
        const cTask& task = tasks.Get(i);
        counts += "; goal " + std::to_string(i + 1) + " " + task.textKey + " " + std::to_string(task.current) + "/" +
                  std::to_string(task.target);
    }
    return counts;
}

void cSession::RecordClock(cVamirWidget& level, cLevelReport& report) const
{
    report.clock = level.GetElapsedTime();
    const LevelScenario* row = FindLevelScenario(report.name);
    report.goldTime = row ? row->goldTime : 0.0f;
    report.idle = m_idle.GetShare(report.clock);
}

void cSession::RecordEnd(cVamirWidget& level)
{
    if (!level.HasLevelEnded() || m_ended)
        return;
    cLevelReport& report = m_reports.back();
    m_ended = true;
    report.won = level.GetLoseText().empty();
    RecordClock(level, report);
    report.rating = report.won ? level.GetTimeRating() : 0;
    report.score = report.won ? level.GetScore() : 0;
    if (!report.won)
    {
        report.stall = "the level was lost: " + level.GetLoseText();
        report.counts = CountsOf(level);
    }
    if (m_follower)
    {
        m_follower->OnLevelEnd(level);
        report.hintsShown = static_cast<int>(m_follower->GetShown().size());
        report.hintFault = m_follower->GetFault();
    }
}

// The intro ends without a results window and is gone before a frame shows it ended: its
// record counts the play and the map has opened the next level.
void cSession::RecordIntroEnd()
{
    cPlayer* player = g_tolvar->GetPlayer();
    const size_t index = static_cast<size_t>(m_options.levels[m_next]);
    if (m_ended || !player || index != 0 || player->levels.size() < 2)
        return;
    cLevelReport& report = m_reports.back();
    m_ended = true;
    report.won = player->levels[0].plays > m_playsBefore && player->levels[1].state > 0;
    report.rating = report.won ? RATING_NO_LIMIT : 0;
}

void cSession::OnLevel(cVamirWidget& level)
{
    if (!m_runner || level.GetMode() != MODE_GAME)
        return;
    if (!m_entered && m_options.listen)
    {
        std::printf("level %s starts at %.2f s of the run\n", m_reports.back().name.c_str(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - m_began).count());
        std::fflush(stdout);
    }
    m_entered = true;
    cLevelReport& report = m_reports.back();
    // Only a click that gave an order ends a wait.
    if (level.GetOrdersGiven() != m_ordersGiven && !m_ended)
    {
        m_ordersGiven = level.GetOrdersGiven();
        m_idle.OnOrder(level.GetElapsedTime());
    }
    if (m_follower && !m_ended)
        m_follower->Watch(level);
    RecordEnd(level);
    cGUI* gui = g_game->GetGUI();
    for (const auto& answer : kAnswers)
        if (gui->IsWndShown(answer.window) &&
            (answer.window != std::string("training") || (ModalHintShown(level) && (!m_follower || m_follower->HasRead(level)))))
        {
            const bool training = answer.window == std::string("training");
            const bool atOnce = m_options.answerAtOnce && training;
            if (atOnce || (m_frames % kAnswerEvery == 0 && (!training || ModalHintTakesAnswer(level))))
            {
                if (m_options.trace)
                    std::printf("  %7.1f  answer  %s with key %lu\n", static_cast<double>(level.GetElapsedTime()),
                                answer.window, answer.key);
                Press(answer.key);
            }
            // A window that no key closes must not hold the level for good.
            if (++m_answerFrames > kAnswerFramesMax)
            {
                if (!m_ended)
                {
                    report.clock = level.GetElapsedTime();
                    report.stall = std::string("the ") + answer.window + " window did not close";
                    m_ended = true;
                }
                m_answerFrames = 0;
                g_middle->ChangeScreen("map", "level");
            }
            return;
        }
    m_answerFrames = 0;
    if (m_ended)
        return;
    if (m_follower && !m_runner->IsClicking() && m_follower->Act(level, m_input))
        return;
    // A novice plays by the order of clicks only once the tutorial is over.
    const bool novicePlays = m_follower && !cHintFollower::IsChainOver(level);
    if (!novicePlays && level.GetElapsedTime() >= m_options.lateStart)
        m_runner->OnFrame(level, m_input);
    const bool hintFault = m_follower && !m_follower->GetFault().empty();
    const bool noviceLate = m_follower && level.GetElapsedTime() > static_cast<float>(m_options.watchSeconds);
    if (hintFault || noviceLate || m_runner->HasStalled() || (m_runner->IsDone() && !level.HasLevelEnded()))
    {
        RecordClock(level, report);
        report.counts = CountsOf(level);
        report.stall = m_runner->HasStalled() ? m_runner->GetStall()
                       : hintFault            ? "the novice gave up"
                       : noviceLate           ? "the novice did not win in " + std::to_string(m_options.watchSeconds) + " s"
                                              : "the plan ended before the level";
        if (report.planless)
            report.stall = "no plan: the general strategy did not win in " + std::to_string(m_options.watchSeconds) + " s";
        if (m_options.byOrder)
            report.stall = std::string("order ") + ClickOrderName(m_options.order) + " did not win in " +
                           std::to_string(m_options.watchSeconds) + " s";
        if (m_follower)
        {
            report.hintsShown = static_cast<int>(m_follower->GetShown().size());
            report.hintFault = m_follower->GetFault();
        }
        m_ended = true;
        g_middle->ChangeScreen("map", "level");
    }
}

template <class Screen>
class cDriven : public Screen
{
public:
    using Screen::Screen;
    void Draw() override
    {
        Screen::Draw();
        // A software renderer would queue frames without bound.
        glFinish();
        g_session->OnFrame(Screen::GetName(), this);
    }
};

class cPlayedLevel : public cVamirWidget
{
public:
    void Step() override
    {
        cLevelReport* report = g_session->Playing();
        const double start = cCpuTally::ThreadSeconds();
        cVamirWidget::Step();
        if (report && GetMode() == MODE_GAME)
            report->step.Add(cCpuTally::ThreadSeconds() - start);
    }
    int OnGameEvent(int event, intptr_t data) override
    {
        if (event == WEVT_MOUSEDOWN && data == 0 && GetMode() == MODE_GAME && !g_session->MakesPress(*this))
            return 0;
        return cVamirWidget::OnGameEvent(event, data);
    }
    int OnObjectClicked(cObject* object) override
    {
        g_session->OnClicked(object, GetHoveredPart());
        return cVamirWidget::OnObjectClicked(object);
    }
    void Draw() override
    {
        if (g_session->Draws())
        {
            cLevelReport* report = g_session->Playing();
            const double start = cCpuTally::ThreadSeconds();
            cVamirWidget::Draw();
            if (report && GetMode() == MODE_GAME)
                report->frame.Add(cCpuTally::ThreadSeconds() - start);
            glFinish();
        }
        g_session->OnFrame(GetName(), this);
    }
};

const cPlayOptions* g_options = nullptr;

cPlatformApp* CreateApp()
{
    if (!g_options->staticPath.empty())
        SetPathVariable(PATHVAR_STATIC, g_options->staticPath);
    return CreateTolvarApp();
}
}  // namespace

const char* RatingName(int rating)
{
    switch (rating)
    {
    case RATING_GOLD:
        return "gold";
    case RATING_SILVER:
        return "silver";
    case RATING_BRONZE:
        return "bronze";
    case RATING_NO_LIMIT:
        return "none";
    default:
        return "-";
    }
}

std::string LevelName(int index)
{
    char name[8];
    std::snprintf(name, sizeof(name), "%03d", index);
    return name;
}

int RunPlayer(const cPlayOptions& options, std::vector<cLevelReport>& reports)
{
    cSession session(options, reports);
    g_session = &session;
    g_options = &options;
    const std::string& root = options.root;
    mkdir(root.c_str(), 0700);
    mkdir((root + "/run").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
    setenv("HOME", root.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", options.listen ? 0 : 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Win32Test_UseManualClock(true);

    SetScreenFactory("splash", []() -> vgk::cWidget* { return new cDriven<cSplashWidget>(g_middle); });
    SetScreenFactory("loading", []() -> vgk::cWidget* { return new cDriven<cLoadingWidget>(g_middle); });
    SetScreenFactory("menu", []() -> vgk::cWidget* { return new cDriven<cMenuWidget>(); });
    SetScreenFactory("map", []() -> vgk::cWidget* { return new cDriven<cMapWidget>(); });
    SetScreenFactory("level", []() -> vgk::cWidget* { return new cPlayedLevel(); });
    SetScreenFactory("achieve", []() -> vgk::cWidget* { return new cAchieveWidget(); });
    SetPlatformAppFactory(CreateApp);
    const int code = WinMain(nullptr, nullptr, nullptr, 1);
    // A level the run never reached is reported too.
    for (size_t i = reports.size(); i < options.levels.size(); ++i)
    {
        reports.emplace_back();
        reports.back().name = LevelName(options.levels[i]);
        reports.back().stall = "the run ended before the level";
    }
    g_session = nullptr;
    return code;
}
