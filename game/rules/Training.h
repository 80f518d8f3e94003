#pragma once
// A tutorial step: it waits a second and until its situation has come about, points at one
// object or control with the hint window "training", and waits until the player has done
// what it asks (a modal step: until the player acknowledges it). Then it hands back the next
// step of its chain. The played level owns the current step.

#include "engine/base/LinearTween.h"
#include "engine/base/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>

class cObject;
class cTrainingWF;

namespace vgk
{
class cCtrl;
}

enum eTrainingState
{
    TRAINING_OVER = -1,
    TRAINING_WAIT = 0,
    TRAINING_SHOWN = 1,
    TRAINING_CLOSE = 2,
};

class cTraining
{
public:
    cTraining();
    virtual ~cTraining() = default;

    virtual bool CanStart();
    virtual bool IsDone();
    // The following step of the chain, or null at its end. The caller puts it in this step's
    // place, so nothing may touch this step afterwards.
    virtual std::unique_ptr<cTraining> Next();
    // Where the arrow points and how far off it stands; false without a target.
    virtual bool GetFocus(vec2& point, float& radius);
    // The player was quicker than the step: its object took an order, is being worked at,
    // was taken or cleared. Such a step is passed over rather than flash up as the act
    // completes; a modal one also closes while it shows. A building's step tells of the
    // building, not of one order on it, and is never passed.
    virtual bool IsActionDone();
    // What the step asks for is done or under way, whatever the player did first: such a step
    // is passed over when its turn comes, and so is every done step after it. A modal step
    // explains and is passed only by IsActionDone.
    bool IsActDone();

    // One game step, the hint shown through the window function (none: only the window).
    // The successor when the step has closed and its chain goes on.
    std::unique_ptr<cTraining> Update(cTrainingWF* window);
    // The chain has ended: the level drops the step.
    void Finish() { m_finished = true; }

    int32_t GetState() const { return m_state; }
    void SetState(int32_t state) { m_state = state; }
    bool IsModal() const { return m_modal; }
    // A shown modal hint that has been up long enough to be read: only now does a key or a
    // click close it, so that a quick second press meant for the hint before does not.
    bool TakesAnswer() const;
    bool IsFinished() const { return m_finished; }
    const std::string& GetHintText() const { return m_hintText; }
    int32_t GetFlags() const { return m_flags; }
    cObject* GetTargetObject() const { return m_targetObject; }
    vgk::cCtrl* GetTargetControl() const { return m_targetControl; }
    const LinearTween& GetTimer() const { return m_timer; }

protected:
    // The display text of a locale key; a key without an entry gives an empty text.
    void SetHint(const std::string& key);
    void SetTargetObject(cObject* object) { m_targetObject = object; }
    void SetTargetControl(vgk::cCtrl* control) { m_targetControl = control; }
    void SetModal(bool modal) { m_modal = modal; }
    void SetFlags(int32_t flags) { m_flags = flags; }

private:
    void Show(cTrainingWF* window);
    // The successor of a step that is over, past the steps whose act is done; null when the
    // chain ends with this step (it may then have finished itself).
    std::unique_ptr<cTraining> NextUndone();

    std::string m_hintText;
    cObject* m_targetObject = nullptr;
    vgk::cCtrl* m_targetControl = nullptr;
    bool m_modal = false;
    int32_t m_flags;
    int32_t m_state = TRAINING_WAIT;
    LinearTween m_timer;
    bool m_finished = false;
};
