#pragma once
// The novice of the automated player: on a tutorial level it waits for each hint to show and
// then does what it asks (clicks the object or control the hint points at), and notes the
// hints in their order. It finds fault with a chain that a novice cannot get through: a hint
// left open too long, a chain not over when the level ends, a last hint that only flashed.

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

    explicit cHintFollower(bool trace) : m_trace(trace) {}

    // Called every frame the level is played, windows waiting or not: notes each hint shown.
    void Watch(cVamirWidget& level);
    // Called before the plan's turn. True when the novice acts on the shown hint this frame,
    // or waits on its target, so that the plan must wait.
    bool Act(cVamirWidget& level, std::deque<cPlayerInput>& input);
    // Once, as the level ends: the chain must be over and its last hint readable.
    void OnLevelEnd(cVamirWidget& level);
    // The objects the novice has ordered: a plan step that names one has been done.
    const std::set<cObject*>& GetOrdered() const { return m_ordered; }
    const std::vector<std::string>& GetShown() const { return m_shown; }
    const std::string& GetFault() const { return m_fault; }

private:
    void Note(cVamirWidget& level, const cTraining* step);

    bool m_trace = false;
    const cTraining* m_step = nullptr;  // the step last seen shown; compared, never touched
    const cTraining* m_awaited = nullptr;  // the step last seen waiting to show
    float m_awaitClock = 0.0f;
    float m_shownClock = 0.0f;
    float m_lastShownClock = -1.0f;
    int m_clickFrames = 0;  // frames since the novice last clicked for the shown hint
    std::set<cObject*> m_ordered;
    std::vector<std::string> m_shown;
    std::string m_fault;
};
