// What a click on a building orders: its job, the check, the price, and calling work off.
#include "game/world/Build.h"

#include "game/scene/OrderStatus.h"
#include "game/world/JobCheck.h"

eJob cBuild::GetJob()
{
    // Occupied before burning: the check and the price ask the police first, and a firefighter
    // sent by the dispatcher would find a building whose check wants a cop, go home without
    // working and keep the money. The raider is out by the time the fire is anybody's job.
    if (IsOccupied())
        return JOB_DRIVE_OUT;
    if (m_burning)
        return JOB_PUT_OUT;
    if (IsIntact() && m_level >= m_maxLevel)
        return JOB_NONE;
    return JOB_WORK;
}

void cBuild::CancelWork()
{
    cGameObject::CancelWork();
    m_buildSmoke.SetEmitting(false);
    if (IsIntact())
        PlayLevelAnimation(ANIM_LOOP);
    else
        PlayAnimation("0_br", ANIM_STOP);
}

int32_t cBuild::CheckOrder()
{
    const eJob job = GetJob();
    if (job == JOB_NONE)
        return ORDER_NOTHING_TO_DO;
    if (job == JOB_WORK)
        return cGameObject::CheckOrder();
    return CheckCall(job, *this, IsActive());
}

cResources cBuild::GetPrice()
{
    // A call for a unit costs what its job sets; repairs and upgrades cost what the level does.
    const cResources call = JobPrice(GetJob());
    return call.IsEmpty() ? m_price : call;
}
