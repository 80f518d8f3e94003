/*
 * Keeps the trip state, target and cargo that vehicles share, and registers each vehicle with the
 * level under its job. Concrete vehicles decide about state changes and movement; this code
 * supplies the step length, the unloading and the work bar.
 */
#include "game/world/Vehicle.h"

#include "engine/base/FixedStep.h"
#include "game/scene/LevelWidget.h"
#include "game/world/Person.h"
#include "game/world/WorldLevel.h"

#include <algorithm>

namespace
{
constexpr float kFastStep = 0.05333334f;
}  // namespace

cVehicle::cVehicle(cBaseWidget* owner, eJob job, int32_t portType, int32_t fastBonus)
    : cObject(owner), m_job(job), m_portType(portType), m_fastBonus(fastBonus)
{
    if (g_vamirWidget)
        g_vamirWidget->SetVehicle(m_job, this);
}

cVehicle::~cVehicle()
{
    if (g_vamirWidget && g_vamirWidget->GetVehicle(m_job) == this)
        g_vamirWidget->SetVehicle(m_job, nullptr);
}

void cVehicle::SetTripState(int32_t state)
{
    // The old state stays readable while OnTripStateChange runs. A state set from inside that call
    // is overwritten when the call returns true.
    if (state != m_tripState && OnTripStateChange(m_tripState, state))
        m_tripState = state;
}

void cVehicle::SetTarget(cObject* target)
{
    m_target = target;
}

void cVehicle::SetCargo(cObject* cargo)
{
    m_cargo = cargo;
}

void cVehicle::EnterService(cObject* port)
{
    if (m_tripState == VEHICLE_OFF)
        OnEnterService(port);
}

float cVehicle::TripStep() const
{
    return g_vamirWidget && g_vamirWidget->IsBonusRunning(m_fastBonus) ? kFastStep : kFixedStep;
}

bool cVehicle::IsHeadingHome() const
{
    return m_target && m_target->IsKindOf(m_portType);
}

void cVehicle::Unload()
{
    // The landing needs the target, so target and cargo are cleared after it.
    if (m_cargo && m_cargo->IsKindOf(OBJ_PERSON))
        static_cast<cPerson*>(m_cargo)->LandAt(m_target);
    m_target = nullptr;
    m_cargo = nullptr;
}

void cVehicle::DrawWorkBar(float progress)
{
    auto* level = dynamic_cast<cLevelWidget*>(GetOwner());
    if (!level)
        return;
    constexpr float kGap = 8.0f;
    const rect own = GetBounds(-1);
    float top = own.y + own.h;
    if (m_target)
    {
        // The bar clears the higher of the two: with tops at 120 and 150 and a bar 10 high, its
        // centre is at 150 + 8 + 5 = 163.
        const rect target = m_target->GetBounds(-1);
        top = std::max(top, target.y + target.h);
    }
    const float above = top + kGap + level->GetProgressBarSize().y / 2.0f;
    level->DrawProgressBar(level->WorldToScreen(vec2{GetPosition().x, above}), progress);
}
