// A building's two worker slots: which takes a person now, and letting them all out.
#include "game/world/Build.h"

void cBuild::ReleaseSlots(bool alarm)
{
    m_slots[0].Release(alarm);
    m_slots[1].Release(alarm);
}

void cBuild::ResetSlots()
{
    m_slots[0].Reset();
    m_slots[1].Reset();
}

bool cBuild::CanTakeWorker(int index)
{
    if (index < 0 || index > 1)
        return false;
    const cWorkerSlot& slot = m_slots[index];
    if (GetWorkLeft() > 0.0f || m_burning || IsOccupied() || slot.GetPerson())
        return false;
    // A slot the level does not offer, or a broken building, would keep the person hidden.
    return slot.GetState() != SLOT_OFF && IsIntact();
}

bool cBuild::IsSlotButtonLive(int index)
{
    // Burning or occupied, the building's body takes every press (see HitTest).
    return IsActive() && m_slotButtonsShown && CanTakeWorker(index) && m_slots[index].GetState() == SLOT_FREE;
}

bool cBuild::AddWorker(cPerson* person, int index)
{
    if (!CanTakeWorker(index))
        return false;
    m_slots[index].Enter(person);
    return true;
}
