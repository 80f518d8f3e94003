#pragma once
// One worker slot of a building: the round button over it, the person inside and the
// work and rest cycle that pays the building's resource to whoever takes it.

#include "engine/base/MathTypes.h"
#include "game/framework/SpriteAnim.h"
#include "game/scene/Resources.h"

class cBatch;
class cBuild;
class cPerson;

enum BuildSlotState
{
    SLOT_OFF = 0,
    SLOT_FREE = 1,
    SLOT_WORKING = 2,
    SLOT_RESTING = 3,
};

class cWorkerSlot
{
public:
    cWorkerSlot();

    void LoadSprites(cBuild* building);
    // One 1/30 s step of the work or rest phase.
    void Tick();
    void Render(cBatch* batch);
    // Sends the person inside back to the base; alarm plays the scared sound.
    void Release(bool alarm);
    // The point is on the button, free or showing the work or rest pie; on the free one it
    // also sets the hover or pressed frame.
    bool HitTest(const vec2& point);
    // Working or resting with a time: the pie shows where the free button was.
    bool ShowsPie() const;
    // Where the button or the pie shows, world units; empty while neither does.
    rect GetButtonRect() const;

    // What the building's level offers: a free slot with its times, or none.
    void Setup(const cResources& reward, float workTime, float restTime);
    void TurnOff();
    // A person takes the slot: paid at once, the work phase starts.
    void Enter(cPerson* person);
    // After a fire or a raid: the person runs off and the slot is free again at once.
    void Reset();

    BuildSlotState GetState() const { return m_state; }
    cPerson* GetPerson() const { return m_person; }
    float GetElapsed() const { return m_elapsed; }
    float GetWorkTime() const { return m_workTime; }
    float GetRestTime() const { return m_restTime; }
    const cResources& GetReward() const { return m_reward; }
    const vec2& GetOffset() const { return m_offset; }
    void SetOffset(const vec2& offset) { m_offset = offset; }
    const cSpriteAnim& GetAddButton() const { return m_add; }

private:
    vec2 GetCentre() const;
    void DrawPie(cBatch* batch, const cSpriteAnim& pie, const cSpriteAnim& icon, float time);

    BuildSlotState m_state = SLOT_OFF;
    vec2 m_offset;
    cBuild* m_building = nullptr;
    cPerson* m_person = nullptr;
    float m_elapsed = 0.0f;
    float m_workTime = 0.0f;
    float m_restTime = 0.0f;
    cResources m_reward;
    cSpriteAnim m_add;
    cSpriteAnim m_back;
    cSpriteAnim m_red;
    cSpriteAnim m_green;
    cSpriteAnim m_man;
    cSpriteAnim m_lock;
};
