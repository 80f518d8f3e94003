#include "tools/player/HintFollower.h"

#include "engine/base/FixedStep.h"
#include "engine/gui/Ctrl.h"
#include "game/rules/Training.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/OrderStatus.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace
{
// Frames between the novice's clicks on one hint's target.
constexpr int kClickEvery = 30;

std::string Quoted(const cTraining* step)
{
    return "\"" + step->GetHintText() + "\"";
}

// The word a player calls a kind by: "tree" for "tree00", "stone" for "stone_big00".
std::string KindWord(const std::string& typeName)
{
    const size_t end = typeName.find_first_of("_0123456789");
    return typeName.substr(0, end);
}

// The text names the word as a whole word, in any case.
bool Names(const std::string& text, const std::string& word)
{
    if (word.size() < 3)
        return false;
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
    {
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
        const size_t after = at + word.size();
        // "trees" names the tree too.
        const bool endsWord = after >= lower.size() || !std::isalpha(static_cast<unsigned char>(lower[after])) ||
                              (lower[after] == 's' && (after + 1 >= lower.size() ||
                                                       !std::isalpha(static_cast<unsigned char>(lower[after + 1]))));
        if (startsWord && endsWord)
            return true;
    }
    return false;
}
}  // namespace

void cHintFollower::Note(cVamirWidget& level, const cTraining* step)
{
    m_step = step;
    m_modalClicked = false;
    m_stepOpen = true;
    // Seen a frame after the game showed it: a modal hint's timer has run since its show.
    m_shownClock = level.GetElapsedTime() - (step->IsModal() ? step->GetTimer().value : 0.0f);
    m_lastShownClock = m_shownClock;
    m_clickFrames = kClickEvery;
    m_shown.push_back(step->GetHintText());
    // What the hint names, the novice clicks from now on.
    std::vector<cObject*> all;
    level.FindObjectsOfType(all, OBJ_GAME_OBJECT, -1);
    for (cObject* object : all)
        if (Names(step->GetHintText(), KindWord(object->GetTypeName())))
            m_learnedKinds.insert(object->GetTypeName());
    if (m_trace)
        std::printf("  %7.1f  hint    %s\n", static_cast<double>(m_shownClock), Quoted(step).c_str());
}

void cHintFollower::NoteClosed(const cVamirWidget& level)
{
    m_stepOpen = false;
    const float seconds = level.GetElapsedTime() - m_shownClock;
    if (m_trace)
        std::printf("  %7.1f  closed  after %.1f s\n", static_cast<double>(level.GetElapsedTime()),
                    static_cast<double>(seconds));
    // Both clocks are sums of steps: half a step's slack keeps a hint up for exactly a second read.
    if (seconds + kFixedStep / 2.0f >= kGlanceSeconds || !m_fault.empty())
        return;
    char shown[32];
    std::snprintf(shown, sizeof(shown), "%.1f", static_cast<double>(seconds));
    m_fault = "hint " + std::to_string(m_shown.size()) + " \"" + m_shown.back() + "\" showed only " + shown +
              " s before it closed";
}

bool cHintFollower::HasRead(const cVamirWidget& level) const
{
    return m_stepOpen && level.GetTraining() == m_step &&
           (m_answerAtOnce || level.GetElapsedTime() - m_shownClock >= kGlanceSeconds);
}

void cHintFollower::Watch(cVamirWidget& level)
{
    const cTraining* step = level.GetTraining();
    const bool shown = step && step->GetState() == TRAINING_SHOWN;
    if (m_stepOpen && (!shown || step != m_step))
        NoteClosed(level);
    if (!shown || !m_fault.empty())
        return;
    if (step != m_step)
        Note(level, step);
    if (step->IsModal())
        CheckModalClick(level, *step);
    if (level.GetElapsedTime() - m_shownClock > kOpenSecondsMax)
        m_fault = "hint " + std::to_string(m_shown.size()) + " " + Quoted(step) + " was not done in " +
                  std::to_string(static_cast<int>(kOpenSecondsMax)) + " s";
}

bool cHintFollower::IsChainOver(const cVamirWidget& level)
{
    const cTraining* step = level.GetTraining();
    return !step || step->IsFinished() || step->GetState() == TRAINING_OVER;
}

bool cHintFollower::IsWanted(cObject* object) const
{
    return m_learnedKinds.count(object->GetTypeName()) || m_goalTypes.count(object->GetTypeId());
}

// What the stock lacks of the object's price, as the refusal tells it: below 0 where short.
cResources Shortfall(cVamirWidget& level, cObject* object)
{
    return level.GetStock().Shortfall(static_cast<cGameObject*>(object)->GetPrice());
}

// The object's hint shows it gives some kind of what is missing.
bool Gives(cObject* object, const cResources& missing)
{
    const cResources profit = static_cast<cGameObject*>(object)->GetProfit();
    for (size_t kind = 0; kind < missing.amounts.size() && kind < profit.amounts.size(); ++kind)
        if (missing.amounts[kind] < 0 && profit.amounts[kind] > 0)
            return true;
    return false;
}

int32_t OrderCode(cVamirWidget& level, cObject* object)
{
    return object->IsKindOf(OBJ_GAME_OBJECT) ? level.TestOrder(static_cast<cGameObject*>(object), 1) : ORDER_NOTHING_TO_DO;
}

// What a novice clicks towards the wanted object, from the refusal its hint shows: the stock
// is short (an object whose hint shows it gives that), or the way is blocked (a barrier); so
// on for what those refuse, up to depth steps back.
cObject* PickToward(cVamirWidget& level, cObject* wanted, const std::vector<cObject*>& all, int depth)
{
    const int32_t code = OrderCode(level, wanted);
    if (code != ORDER_NEED_MORE && code != ORDER_PATH_BLOCKED)
        return nullptr;
    const cResources missing = code == ORDER_NEED_MORE ? Shortfall(level, wanted) : cResources();
    for (cObject* object : all)
    {
        const bool helps = code == ORDER_NEED_MORE ? object != wanted && Gives(object, missing)
                                                   : object->IsKindOf(OBJ_BARRIER);
        if (!helps)
            continue;
        if (TakesClick(level, object))
            return object;
        if (depth > 0)
            if (cObject* before = PickToward(level, object, all, depth - 1))
                return before;
    }
    return nullptr;
}

cObject* cHintFollower::PickLearned(cVamirWidget& level, const std::vector<cObject*>& all) const
{
    for (cObject* object : all)
        if (IsWanted(object) && TakesClick(level, object))
            return object;
    for (cObject* wanted : all)
        if (IsWanted(wanted))
            if (cObject* object = PickToward(level, wanted, all, 2))
                return object;
    return nullptr;
}

bool cHintFollower::ActLearned(cVamirWidget& level, std::deque<cPlayerInput>& input)
{
    if (++m_learnedFrames < kClickEvery || !input.empty())
        return false;
    std::vector<cObject*> all;
    level.FindObjectsOfType(all, OBJ_GAME_OBJECT, -1);
    vec2 button;
    int32_t part = 0;
    for (cObject* object : all)
        if (m_slotsLearned && FindFreeSlotOf(level, object, button, part))
        {
            m_learnedFrames = 0;
            QueueClick(level.WorldToScreen(button), input, object, part);
            return true;
        }
    cObject* object = PickLearned(level, all);
    if (!object)
        return false;
    m_learnedFrames = 0;
    if (m_trace)
        std::printf("  %7.1f  learned %s\n", static_cast<double>(level.GetElapsedTime()), object->GetTypeName().c_str());
    QueueClick(level.WorldToScreen(ClickSpot(level, object)), input, object);
    return true;
}

void cHintFollower::CheckModalClick(cVamirWidget& level, const cTraining& step)
{
    cObject* target = step.GetTargetObject();
    if (m_modalClicked || !target || step.GetHintText().compare(0, 6, "Click ") != 0 ||
        level.GetElapsedTime() - m_shownClock < kGlanceSeconds)
        return;
    // A hint that asks for a click, read while the game refuses that click for a reason the
    // stock cannot mend, tells the novice to do what cannot be done yet.
    m_modalClicked = true;
    const int32_t code = OrderCode(level, target);
    if (m_trace)
        std::printf("  %7.1f  asked   a click on %s, order code %i\n", static_cast<double>(level.GetElapsedTime()),
                    target->GetTypeName().c_str(), code);
    if (code != ORDER_ALLOWED && code != ORDER_NEED_MORE)
        m_fault = "hint " + std::to_string(m_shown.size()) + " " + Quoted(&step) +
                  " asks for a click that is refused (order code " + std::to_string(code) + ")";
}

bool cHintFollower::Act(cVamirWidget& level, std::deque<cPlayerInput>& input)
{
    if (m_ignoreHints || !m_fault.empty())
        return false;
    // The goal panel names what the level counts.
    const cTaskList& tasks = level.GetTasks();
    for (size_t i = 0; i < tasks.GetCount(); ++i)
        if (tasks.Get(i).type != 0)
            m_goalTypes.insert(tasks.Get(i).type);
    cTraining* step = level.GetTraining();
    if (step && step->GetState() == TRAINING_WAIT && !step->IsFinished())
    {
        if (step != m_awaited)
        {
            m_awaited = step;
            m_awaitClock = level.GetElapsedTime();
        }
        // The next hint has a moment to show before the novice goes on by itself.
        return level.GetElapsedTime() - m_awaitClock < kAwaitSeconds || ActLearned(level, input);
    }
    if (!step || step != m_step || step->GetState() != TRAINING_SHOWN || step->IsModal() || !input.empty())
        return false;
    // The novice reads the hint before doing what it asks.
    if (level.GetElapsedTime() - m_shownClock < kGlanceSeconds)
        return true;
    // A click at most every kClickEvery frames, so that the last one's order is queued first.
    auto clickAt = [&](const vec2& guiPoint, cObject* aim, int32_t part) {
        if (++m_clickFrames < kClickEvery)
            return;
        m_clickFrames = 0;
        QueueClick(guiPoint, input, aim, part);
    };
    if (cObject* target = step->GetTargetObject())
    {
        // A hint at a building whose slot buttons show asks for a villager to be put to work.
        vec2 button;
        int32_t part = 0;
        if (FindFreeSlotOf(level, target, button, part))
        {
            m_slotsLearned = true;
            clickAt(level.WorldToScreen(button), target, part);
            return true;
        }
        m_learnedKinds.insert(target->GetTypeName());
        if (!TakesClick(level, target))
            return ActLearned(level, input);
        clickAt(level.WorldToScreen(ClickSpot(level, target)), target, 1);
        return true;
    }
    if (vgk::cCtrl* control = step->GetTargetControl())
    {
        const rect area = control->GetRect();
        clickAt(vec2{area.x + area.w / 2.0f, area.y + area.h / 2.0f}, nullptr, 0);
        return true;
    }
    return ActLearned(level, input);
}

void cHintFollower::OnLevelEnd(cVamirWidget& level)
{
    if (!m_fault.empty())
        return;
    cTraining* step = level.GetTraining();
    const float clock = level.GetElapsedTime();
    // The level's end freezes the chain where it stands: a hint done by the act that won
    // stays open, and the step's own condition says it asks for nothing more.
    const bool doneByTheWin = step && step == m_step && step->GetState() == TRAINING_SHOWN && step->IsDone();
    if (step && !step->IsFinished() && !doneByTheWin)
    {
        const char* how = step->GetState() == TRAINING_WAIT ? "had not shown" : "was still open";
        m_fault = "the level ended while hint " + std::to_string(m_shown.size() + (step == m_step ? 0 : 1)) +
                  " " + Quoted(step) + " " + how;
    }
    else if (m_lastShownClock < 0.0f)
        m_fault = "no hint showed";
    else if (clock - m_lastShownClock < kReadSeconds)
    {
        char seconds[32];
        std::snprintf(seconds, sizeof(seconds), "%.1f", static_cast<double>(clock - m_lastShownClock));
        m_fault = "the last hint \"" + m_shown.back() + "\" showed only " + seconds + " s before the level ended";
    }
}
