#pragma once
// Carries out one level's plan on the played level, a frame at a time: it reads the level's
// state and answers what to put on the window's input next, and notes the step that stalls.

#include "engine/base/MathTypes.h"
#include "tools/player/ClickOrder.h"
#include "tools/player/LevelPlan.h"

#include <deque>
#include <random>
#include <string>
#include <vector>

class cVamirWidget;
class cObject;

// One posted window message.
struct cPlayerInput
{
    unsigned message;
    unsigned long wParam;
    int x;
    int y;
};

class cPlanRunner
{
public:
    // A step waits at most this many frames beyond its level-clock limit (the clock stops in
    // talks and pauses).
    static constexpr int kSpareFrames = 1800;

    // With trace, each step done is printed with the clock and the stock.
    cPlanRunner(const cLevelPlan& plan, bool trace) : m_plan(plan), m_trace(trace) {}

    // What "click any" clicks next; the random order draws from the seed.
    void SetClickOrder(eClickOrder order, uint32_t seed)
    {
        m_order = order;
        m_random.seed(seed);
    }
    // Called once a frame while the level is played and no window waits for an answer.
    void OnFrame(cVamirWidget& level, std::deque<cPlayerInput>& input);
    // What the screen hovers as the button of a click of the plan comes up.
    void OnRelease(cObject* hovered);
    // A click of the plan waits for its button to come up.
    bool IsClicking() const { return m_aim != nullptr; }
    bool IsDone() const { return m_next >= m_plan.GetSteps().size(); }
    bool HasStalled() const { return !m_stall.empty(); }
    const std::string& GetStall() const { return m_stall; }

private:
    bool Done(const cPlanStep& step, cVamirWidget& level);
    void Click(cVamirWidget& level, const vec2& point, std::deque<cPlayerInput>& input);
    void Begin(cVamirWidget& level);
    void Finish(cVamirWidget& level, const char* what);

    const cLevelPlan& m_plan;
    bool m_trace = false;
    size_t m_next = 0;
    bool m_begun = false;
    bool m_keepSlots = false;
    // A click step's object until its button has come up: a moving target may have left the
    // spot, and a click beside it does not do the step.
    cObject* m_aim = nullptr;
    bool m_released = false;
    bool m_hit = false;
    float m_startClock = 0.0f;
    int m_frames = 0;
    std::string m_stall;
    // The names of the keep steps passed so far.
    std::vector<std::string> m_kept;
    eClickOrder m_order = eClickOrder::GENERAL;
    std::mt19937 m_random;
};

// A click at the GUI point (1024 x 768, y up): moved there, then pressed and released a frame
// later, so that the hover has caught what lies there before the release makes the click.
void QueueClick(const vec2& guiPoint, std::deque<cPlayerInput>& input);

// The first object named so, or else of that type name; with orderable, the first of them that
// takes a click now, if any does. Null when none is there.
cObject* FindPlanObject(cVamirWidget& level, const std::string& name, bool orderable);
// The world point of the building's free worker slot button in sight that no person is on
// the way to, when a person waits in the base to take it.
bool FindFreeSlotOf(cVamirWidget& level, cObject* building, vec2& button);
// The object is a game object whose order code is "allowed".
bool TakesOrder(cObject* object);
// A press on the object's spot would land on it: nothing drawn over it there (the screen
// hovers it) and no panel of the GUI in front.
bool IsInSight(cVamirWidget& level, cObject* object);
// The world point a person would press to click the object: its own spot, or a point of it
// nearby still in view; its own spot when none is.
vec2 ClickSpot(cVamirWidget& level, cObject* object);
// Takes an order, is in sight and the stock still pays for it after the orders queued before:
// what a person would click now.
bool TakesClick(cVamirWidget& level, cObject* object);
