/*
 * Plays the firefighter's part of a call and drives the foam that goes with it. OnArrived starts
 * work only if the target is still a fire; StartWork then aims the foam once and turns it on, and
 * OnWorkEnded turns it off. Update advances the particles and Render layers them with the man,
 * using the sector StartWork stored.
 */
#include "game/world/Firefighter.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "game/scene/BaseWidget.h"
#include "game/world/Build.h"
#include "game/world/Station.h"
#include "game/world/WorldLevel.h"

namespace
{
const UnitLook kFirefighterLook = {"firefighter_idle0", "firefighter_idle0a", nullptr, "firefighter_run", 1,
                                   "firefighter_work", 8, 1, "firefighter_shadow"};

// Where the jet leaves the hose, by the direction sector of the spray.
const vec2 kNozzle[8] = {{11, 20}, {8, 17}, {0, 15}, {-8, 17}, {-10, 15}, {-5, 12}, {5, 15}, {10, 18}};
}  // namespace

cFirefighter::cFirefighter(cBaseWidget* owner) : cServiceUnit(owner, kFirefighterLook) {}

void cFirefighter::Init(const std::string& typeName)
{
    cServiceUnit::Init(typeName);
    m_foam.Create(GetOwner()->GetBatch(), "foam");
    // The effect is created at Init but must stay quiet until StartWork.
    m_foam.SetEmitting(false);
}

cStation* cFirefighter::GetStation()
{
    return g_vamirWidget->GetFireStation();
}

void cFirefighter::OnRunStarted()
{
    // The run back to the station makes no sound.
    if (m_target && m_target != GetStation())
        PlaySoundOnce("firefighter_out");
}

void cFirefighter::StartWork()
{
    const vec2 direction = DirectionToTarget();
    PlayDirectedAnimation("work", direction, ANIM_LOOP);
    m_foamSector = g_vamirWidget->GetDirectionSector(direction, 8);
    // The sector indexes kNozzle, which has eight entries, so anything outside 0 to 7 falls back
    // to 0.
    if (m_foamSector < 0 || m_foamSector > 7)
        m_foamSector = 0;
    const vec2 position = GetPosition();
    // Position and direction are set only here, so the jet stays fixed for the whole job.
    m_foam.SetPosition(vec2{position.x + kNozzle[m_foamSector].x, position.y + kNozzle[m_foamSector].y});
    m_foam.SetDirection(direction, 15.0f);
    m_foam.SetEmitting(true);
    PlaySoundOnce("firefighter_stew");
}

void cFirefighter::OnWorkEnded()
{
    m_foam.SetEmitting(false);
}

void cFirefighter::Update()
{
    cServiceUnit::Update();
    // Stepped whatever the state, so foam already in the air keeps moving after emission stops.
    m_foam.Update(kFixedStep);
}

void cFirefighter::OnArrived(cObject* target)
{
    if (!target)
        return;
    // A fire that went out meanwhile, or a raid instead, is not a firefighter's job.
    if (IsOwnJob(target))
        SetState(UNIT_WORK);
    else
        GoHome();
}

void cFirefighter::Render()
{
    // Inside the station neither the man nor any remaining foam is drawn.
    if (GetState() == UNIT_IN_STATION)
        return;
    const mat4& view = GetOwner()->GetViewMatrix();
    // Spraying up and away, the jet is behind the firefighter.
    const bool behind = m_foamSector >= 1 && m_foamSector <= 3;
    // Draw order does the layering: foam drawn before the man is covered by him, foam drawn after
    // covers him.
    if (behind)
        m_foam.Draw(view);
    cMan::Render();
    if (!behind)
        m_foam.Draw(view);
}
