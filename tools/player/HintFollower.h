#pragma once
// The novice of the automated player: on a tutorial level it plays from what the screen shows,
// without a plan. It waits for each hint to show and then does what it asks (clicks the object
// or control the hint points at; a hint to be read that asks for a click at an object must not
// be refused), and notes the hints in their order; between hints it clicks
// what it has learned from them (objects of a kind a hint pointed at or named, the worker
// slots once a hint showed one) when they take an order and the stock pays. Once the chain is over, the
// player's order of clicks goes on. It finds fault with a chain that a novice cannot get
// through: a hint left open too long, a hint over before it could be read, a chain not over
// when the level ends, a last hint that only flashed.

#include "tools/player/PlanRunner.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

class cTraining;

class cHintFollower
{
public:
    // A hint open this long of level clock without being done is a step the novice cannot do.
    static constexpr float kOpenSecondsMax = 180.0f;
    // A hint shown for less than this before the level ends could not be read.
    static constexpr float kReadSeconds = 3.0f;
    // A novice does nothing on a tutorial level before its next hint has had this long to show.
    static constexpr float kAwaitSeconds = 2.0f;
    // A novice reads a shown hint this long before doing what it asks; a hint that is over
    // sooner, closed by the game, flashed by unread.
    static constexpr float kGlanceSeconds = 1.0f;

    // With ignoreHints the novice reads the hints but never acts on them: a control that shows
    // the hints carry the run.
    // With answerAtOnce a hint to be read counts as read the moment it shows.
    cHintFollower(bool trace, bool ignoreHints, bool answerAtOnce = false)
        : m_trace(trace), m_ignoreHints(ignoreHints), m_answerAtOnce(answerAtOnce)
    {
    }

    // Called every frame the level is played, windows waiting or not: notes each hint shown.
    void Watch(cVamirWidget& level);
    // Called before the order of clicks has its turn. True when the novice acts on the shown
    // hint or on what it has learned this frame, or waits on the hint's target.
    bool Act(cVamirWidget& level, std::deque<cPlayerInput>& input);
    // The tutorial is over: no step waits or shows any more.
    static bool IsChainOver(const cVamirWidget& level);
    // Once, as the level ends: the chain must be over and its last hint readable.
    void OnLevelEnd(cVamirWidget& level);
    // The shown hint has been read: a modal one may be answered.
    bool HasRead(const cVamirWidget& level) const;
    const std::vector<std::string>& GetShown() const { return m_shown; }
    const std::string& GetFault() const { return m_fault; }

private:
    void Note(cVamirWidget& level, const cTraining* step);
    // The hint noted last is over: it must have shown long enough to be read.
    void NoteClosed(const cVamirWidget& level);
    // Between hints: a free slot once slots were shown, else what PickLearned finds.
    bool ActLearned(cVamirWidget& level, std::deque<cPlayerInput>& input);
    // Of a kind the hints or goals asked for; else what its refusal asks for first: what gives
    // the stock its price lacks, or a barrier when its way is blocked.
    cObject* PickLearned(cVamirWidget& level, const std::vector<cObject*>& all) const;
    bool IsWanted(cObject* object) const;
    // A hint to be read that asks for a click on its object: once read, the click must be one
    // the game takes, or one the stock holds back.
    void CheckModalClick(cVamirWidget& level, const cTraining& step);

    bool m_trace = false;
    bool m_ignoreHints = false;
    bool m_answerAtOnce = false;
    const cTraining* m_step = nullptr;  // the step last seen shown; compared, never touched
    bool m_stepOpen = false;             // m_step was still shown at the last look
    const cTraining* m_awaited = nullptr;  // the step last seen waiting to show
    float m_awaitClock = 0.0f;
    float m_shownClock = 0.0f;
    float m_lastShownClock = -1.0f;
    int m_clickFrames = 0;  // frames since the novice last clicked for the shown hint
    bool m_modalClicked = false;  // the shown modal hint's click was checked
    std::set<std::string> m_learnedKinds;  // the type names of what hints pointed at or named
    std::set<int32_t> m_goalTypes;         // the world types the goals count
    bool m_slotsLearned = false;
    int m_learnedFrames = 0;  // frames since the novice last clicked between hints
    std::vector<std::string> m_shown;
    std::string m_fault;
};
