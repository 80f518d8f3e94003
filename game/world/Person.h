#pragma once
// A person to be saved: cut off from the base, waiting for the helicopter or the boat, or ill
// waiting for a medic. Once free it runs to the base, and from there to worker slots.

#include "game/scene/Man.h"
#include "game/scene/Resources.h"

enum PersonState
{
    PERSON_HEALING = 0,
    PERSON_RUN = 2,
    PERSON_IDLE = 4,
    PERSON_AT_WORK = 5,
    PERSON_IN_BASE = 6,
    PERSON_WAIT_HELICOPTER = 8,
    PERSON_WAIT_BOAT = 9,
    PERSON_ILL = 10,
    PERSON_PICKED_UP = 11,
};

class cPerson : public cMan
{
public:
    explicit cPerson(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_PERSON; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_PERSON || cMan::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2& point) override;
    int32_t OnStateChange(int32_t oldState, int32_t newState) override;
    int32_t CheckOrder() override;
    // While ill or waiting, and while a medic or a vehicle is on the way: a medic's job or a
    // vehicle's trip. Cured or fetched, a person needs nobody.
    eJob GetJob() override;
    cResources GetPrice() override { return m_price; }
    std::string GetHintText() override;
    // The pick-up countdown, driven by the unit that saves the person; it runs once.
    int32_t UpdateWork(float dt) override;
    void StartMove() override;

    virtual bool IsIdle();

    // Runs to the home base; without a way there it stands idle and visible where it is
    // (false).
    bool GoHome();
    // Let out of the boat or the helicopter at its port's first route point: cheers and
    // runs to the base.
    void LandAt(cObject* port);

    bool IsMan() const { return m_man; }
    float GetPickUpLeft() const { return m_pickUpLeft; }
    float GetPickUpTime() const { return m_pickUpTime; }

private:
    bool m_man = true;
    eJob m_rescue = JOB_NONE;  // what the person waits for, set by its kind
    float m_pickUpLeft = 0.0f;
    float m_pickUpTime = 0.0f;
    cResources m_price;
    float m_bobPhase = 0.0f;
};
