#pragma once
// Carries out one level's plan on the played level, a frame at a time: it reads the level's
// state and answers what to put on the window's input next, and notes the step that stalls.

#include "engine/base/MathTypes.h"
#include "tools/player/ClickOrder.h"
#include "tools/player/LevelPlan.h"

#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

class cVamirWidget;
class cObject;

// One posted window message. A button's release carries what the press meant to land on:
// the object and its part (2 and 3: a building's slot buttons), none for a panel's control.
struct cPlayerInput
{
    cPlayerInput(unsigned message_, unsigned long wParam_, int x_, int y_, cObject* aim_ = nullptr,
                 int32_t aimPart_ = 0, std::string aimName_ = std::string())
        : message(message_), wParam(wParam_), x(x_), y(y_), aim(aim_), aimPart(aimPart_), aimName(std::move(aimName_))
    {
    }

    unsigned message;
    unsigned long wParam;
    int x;
    int y;
    cObject* aim;
    int32_t aimPart;
    std::string aimName;
};

class cPlanRunner
{
public:
    // A step waits at most this many frames beyond its level-clock limit (the clock stops in
    // talks and pauses).
    static constexpr int kSpareFrames = 1800;

    // With trace, each step done is printed with the clock and the stock.
    cPlanRunner(const cLevelPlan& plan, bool trace) : m_plan(plan), m_trace(trace) {}

    // What "click any" clicks next; the random order draws from the seed. leaveThreats: no
    // fire or raider is clicked.
    void SetClickOrder(eClickOrder order, uint32_t seed, bool leaveThreats)
    {
        m_order = order;
        m_taste.random.seed(seed);
        m_taste.leaveThreats = leaveThreats;
        m_taste.ranks.clear();
        m_taste.savingSince.clear();
    }
    // Called once a frame while the level is played and no window waits for an answer.
    void OnFrame(cVamirWidget& level, std::deque<cPlayerInput>& input);
    // What the game clicked when the button of a click of the plan came up.
    void OnRelease(cObject* clicked);
    // A click of the plan waits for its button to come up.
    bool IsClicking() const { return m_aim != nullptr; }
    bool IsDone() const { return m_next >= m_plan.GetSteps().size(); }
    bool HasStalled() const { return !m_stall.empty(); }
    const std::string& GetStall() const { return m_stall; }

private:
    bool Done(const cPlanStep& step, cVamirWidget& level);
    void Click(cVamirWidget& level, const vec2& point, cObject* aim, int32_t aimPart,
               std::deque<cPlayerInput>& input);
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
    // The level's count of orders given as the click was queued: a release on the aim that
    // the game answers with no order (a hare already taken came under the pointer) does not
    // do the step.
    int m_ordersBefore = 0;
    int m_framesReleased = 0;
    float m_startClock = 0.0f;
    int m_frames = 0;
    std::string m_stall;
    // The names of the keep steps passed so far.
    std::vector<std::string> m_kept;
    eClickOrder m_order = eClickOrder::GENERAL;
    cClickTaste m_taste;
};

// A click at the GUI point (1024 x 768, y up): moved there, then pressed and released a frame
// later, so that the hover has caught what lies there before the release makes the click. The
// release carries the aim: the object and part the press means (none for a panel's control).
void QueueClick(const vec2& guiPoint, std::deque<cPlayerInput>& input, cObject* aim = nullptr,
                int32_t aimPart = 1);
// Why a press that meant the aim's part landed wrong: on another object, or on a building's
// body instead of its slot button or the other way round. Empty when it landed as meant, on
// nothing (a moving target that left the spot), or on the body of a building whose button went
// under the press (it caught fire or was raided). For a player who leaves the threats alone,
// also any press that lands where it would answer a fire or a raid, whatever it was meant for.
std::string PressFault(const cPlayerInput& release, cObject* landed, int32_t landedPart, bool leaveThreats = false);

// The first object named so, or else of that type name; with orderable, the first of them that
// takes a click now, if any does. Null when none is there.
cObject* FindPlanObject(cVamirWidget& level, const std::string& name, bool orderable);
// The world point and part (2 or 3) of a slot button of the building that the game says a
// press would send a person to, in sight and no person on the way to it already.
bool FindFreeSlotOf(cVamirWidget& level, cObject* building, vec2& button, int32_t& part);
// The object is a game object for which the order procedure's test says "allowed".
bool TakesOrder(cVamirWidget& level, cObject* object);
// A press on the object's spot would land on it: nothing drawn over it there (the screen
// hovers it) and no panel of the GUI in front.
bool IsInSight(cVamirWidget& level, cObject* object);
// The world point a person would press to click the object: its own spot, or a point of it
// nearby still in view; its own spot when none is.
vec2 ClickSpot(cVamirWidget& level, cObject* object);
// The order procedure would give the order now (its test mode), the object is in sight and the
// stock still pays for it after the orders queued before: what a person would click now.
bool TakesClick(cVamirWidget& level, cObject* object);
