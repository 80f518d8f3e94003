/*
 * Takes a medic through one cure: on arrival it puts the person into the healing state, drives the
 * person's pick-up countdown through the shared service unit code and then sends the person home.
 * The patient is not stored apart but read from the current target, so clearing the target also
 * ends the tie to the person.
 */
#include "game/world/Medic.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/world/Person.h"
#include "game/world/Station.h"
#include "game/world/WorldLevel.h"

namespace
{
const UnitLook kMedicLook = {"medic_wait270", "medic_alert1_270", "medic_alert2_270", "medic_run", 45,
                             "medic_work", 4, 90, "medic_shadow"};
}

cMedic::cMedic(cBaseWidget* owner) : cServiceUnit(owner, kMedicLook) {}

cStation* cMedic::GetStation()
{
    return g_vamirWidget->GetHospital();
}

cPerson* cMedic::GetPatient() const
{
    return m_target && m_target->IsKindOf(OBJ_PERSON) ? static_cast<cPerson*>(m_target) : nullptr;
}

void cMedic::ReleasePatient()
{
    if (cPerson* person = GetPatient())
    {
        person->GoHome();
        PlaySoundOnce(Format(person->IsMan() ? "people_joy_man%i" : "people_joy_woman%i",
                             g_middle->Random(0, 1)));
        GetOwner()->PostEvent(WEVT_RECOUNT_TASKS, OBJ_PERSON);
    }
    // Without a target a second call finds no patient to release, and StepWork reports the work as
    // over, so a medic still at work asks for its way home again.
    m_target = nullptr;
}

void cMedic::OnWorkLeft()
{
    ReleasePatient();
}

void cMedic::OnWorkEnded()
{
    // Before the way home is asked for: a medic that cannot get home stays at work, and the
    // person must not stay hidden with it.
    ReleasePatient();
}

void cMedic::OnRunStarted()
{
    if (GetPatient())
        PlaySoundOnce(Format("doctor_out%i", g_middle->Random(0, 1)));
}

void cMedic::StartWork()
{
    // Only four work sprites.
    m_directionCount = 4;
    cServiceUnit::StartWork();
    // Back to eight, because the run animations run0 to run7 share this count.
    m_directionCount = 8;
}

void cMedic::PlayIdle()
{
    if (DrawIdle() > 90)
        PlayAnimation("alert0", ANIM_ONCE);
    else if (DrawIdle() > 90)
        PlayAnimation("alert1", ANIM_ONCE);
    else
        PlayAnimation("rest", ANIM_ONCE);
}

void cMedic::OnArrived(cObject* target)
{
    if (!target)
        return;
    // A person who needs no medic any more is left alone.
    if (IsOwnJob(target))
    {
        // The healing state still reports the cure as the person's job, so StepWork does not break
        // the work off.
        target->SetState(PERSON_HEALING);
        SetState(UNIT_WORK);
    }
    else
        GoHome();
}

void cMedic::RenderOverlay()
{
    cServiceUnit::RenderOverlay();
    const cPerson* person = GetPatient();
    if (GetState() != UNIT_WORK || !person || person->GetPickUpTime() <= 0.0f)
        return;
    // With 4 in all and 3 left the bar stands at 0.25; a total of zero was turned away above.
    const float progress = 1.0f - person->GetPickUpLeft() / person->GetPickUpTime();
    if (progress <= 0.0f || progress >= 1.0f)
        return;
    const vec2 position = GetPosition();
    g_vamirWidget->DrawProgressBar(g_vamirWidget->WorldToScreen(vec2{position.x, position.y - 15.0f}), progress);
}
