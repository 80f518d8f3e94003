/*
 * Plays the scripted events of single levels, chosen by level name in Run, which is called once
 * per fixed step. The fire levels share one pattern: the first step lights the starting fires or
 * starts the timer, and later steps act when the timer arrives. The intro is instead a chain of
 * stages timed by the clock in the caller's parts, and NextStage moves it on. Reset has to come
 * before a level's first Run, since m_firstStep and m_introStage carry over from step to step.
 */
#include "game/rules/LevelScript.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"
#include "game/rules/FireSpread.h"
#include "game/rules/Lightning.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/Man.h"
#include "game/scene/RandomDraw.h"
#include "game/scene/WanderingSpriteList.h"
#include "game/scene/WidgetTypes.h"
#include "game/world/Barrier.h"
#include "game/world/Build.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kMaxDraws = 10;

std::vector<cObject*> Collect(cLevelWidget& level, int type)
{
    std::vector<cObject*> objects;
    level.FindObjectsOfType(objects, type, -1);
    return objects;
}

// Null also when the name belongs to an object of another type, which keeps the cast valid.
cBuild* FindBuilding(cLevelWidget& level, const std::string& name)
{
    cObject* object = level.FindObjectByName(name, -1);
    return object && object->IsKindOf(OBJ_BUILD) ? static_cast<cBuild*>(object) : nullptr;
}

void LightIfFlammable(cBuild* building)
{
    if (building && building->CanCatchFire())
        building->StartFire();
}

// Up to ten draws among name0..name(count-1); the first building that passes is lit.
template <class Passes>
void LightRandomBuilding(cLevelWidget& level, const char* pattern, int count, Passes&& passes)
{
    // The same index can be drawn more than once, so a step may light nothing even though one
    // building would pass. The limit ends the search when none can burn.
    for (int attempt = 0; attempt < kMaxDraws; ++attempt)
    {
        cBuild* building = FindBuilding(level, Format(pattern, RandomRaw() % count));
        if (building && passes(building) && building->CanCatchFire())
        {
            building->StartFire();
            return;
        }
    }
}

// Bounds of 30 by 40 give 25, the circle through the corners.
float HalfDiagonal(cObject* object)
{
    const rect bounds = object->GetBounds(-1);
    return std::sqrt(bounds.w * bounds.w + bounds.h * bounds.h) / 2.0f;
}

float Distance(const vec2& a, const vec2& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// Packs alpha into the top byte and the same level into the three below: 0xFF and 0xB2 give
// 0xFFB2B2B2. Both must stay within 0 to 255, or bits spill into the neighbouring byte.
uint32_t Grey(uint32_t alpha, uint32_t level)
{
    return (alpha << 24) | (level << 16) | (level << 8) | level;
}
}  // namespace

// Two buildings of 30 by 40 reach (25 + 25) * 1.05 = 52.5 between their positions.
bool IsInJumpReach(cObject* a, cObject* b)
{
    return (HalfDiagonal(a) + HalfDiagonal(b)) * 1.05f >= Distance(a->GetPosition(), b->GetPosition());
}

// The timer and the brightness need no reset here: a script that uses the timer starts it in its
// first step, and INTRO_SUNNY sets the brightness before a later stage reads it.
void cLevelScript::Reset()
{
    m_firstStep = true;
    m_introStage = INTRO_SUNNY;
    m_stormEffect = cEmitterHandle{};
}

// The timer runs from 0 up to the target at speed 1, so its value is the time elapsed since the
// start.
void cLevelScript::StartTimer(float seconds)
{
    m_timer.speed = 1.0f;
    m_timer.Reset(0.0f);
    m_timer.SetTarget(seconds);
}

bool cLevelScript::StepTimer()
{
    if (m_timer.Step(kFixedStep) != TWEEN_ARRIVED)
        return false;
    // The target still holds the period, so the timer repeats itself without the caller passing
    // the period again.
    StartTimer(m_timer.to);
    return true;
}

void cLevelScript::Run(cLevelWidget& level, const LevelScriptParts& parts)
{
    const std::string& name = level.GetLevelName();
    // A level with TRAIT_INTRO keeps stepping while paused; its INTRO_END stage tests the flag
    // itself.
    if ((level.GetFlags() & WFLAG_PAUSED) && !LevelHasTrait(name, TRAIT_INTRO))
        return;
    if (name == "020")
        RunFireLevel(level, parts, 40.0f, false);
    else if (name == "021")
        RunFireLevel(level, parts, 35.0f, false);
    else if (name == "034")
        RunFireLevel(level, parts, 30.0f, true);
    else if (name == "022")
        RunDerricks(level);
    else if (name == "032")
        RunBurgerBars(level);
    else if (name == "036")
        RunBuildingFires(level);
    else if (name == "037")
        RunLongFires(level);
    else if (name == "040")
        RunCycle(level);
    else if (name == "000")
        RunIntro(level, parts);
}

void cLevelScript::RunFireLevel(cLevelWidget& level, const LevelScriptParts& parts, float period,
                                bool heatBuildings)
{
    if (m_firstStep)
    {
        // The names must run on without a gap: with fire0, fire1 and fire3 in the level only the
        // first two are lit.
        for (int i = 0; i < 10; ++i)
        {
            cObject* object = level.FindObjectByName(Format("fire%i", i), -1);
            if (!object || !object->IsKindOf(OBJ_BARRIER))
                break;
            static_cast<cBarrier*>(object)->StartFire();
        }
        // Counting begins after the first fires are lit, so the first spread comes one full period
        // later.
        StartTimer(period);
        m_firstStep = false;
        return;
    }
    if (StepTimer())
        SpreadFire(level, heatBuildings, parts.loseText);
}

void cLevelScript::RunDerricks(cLevelWidget& level)
{
    if (m_firstStep)
    {
        StartTimer(35.0f);
        m_firstStep = false;
        return;
    }
    // Only active derricks can be hit; a draw that finds an inactive one uses up an attempt.
    if (StepTimer())
        LightRandomBuilding(level, "gas%i", 5, [](cBuild* derrick) { return derrick->IsActive(); });
}

void cLevelScript::RunBurgerBars(cLevelWidget& level)
{
    if (m_firstStep)
    {
        StartTimer(25.0f);
        m_firstStep = false;
        return;
    }
    if (StepTimer())
        LightRandomBuilding(level, "burger%i", 3, [](cBuild*) { return true; });
}

void cLevelScript::RunBuildingFires(cLevelWidget& level)
{
    if (m_firstStep)
    {
        for (int i = 0; i < 10; ++i)
        {
            cBuild* building = FindBuilding(level, Format("fire%i", i));
            if (!building)
                break;
            building->StartFire();
        }
        StartTimer(100.0f);
        m_firstStep = false;
        return;
    }
    if (!StepTimer())
        return;
    // Fire jumps between buildings whether or not they can burn; each is lit once.
    const std::vector<cObject*> buildings = Collect(level, OBJ_BUILD);
    // Targets are gathered first and lit after the scan, so fire moves one jump per 100 s period
    // and not through a whole chain at once. The search in this list keeps a building near two
    // fires from being added twice.
    std::vector<cBuild*> ignition;
    for (cObject* a : buildings)
    {
        if (!static_cast<cBuild*>(a)->IsBurning())
            continue;
        for (cObject* b : buildings)
        {
            auto* target = static_cast<cBuild*>(b);
            if (b == a || target->IsBurning() ||
                std::find(ignition.begin(), ignition.end(), target) != ignition.end())
                continue;
            if (IsInJumpReach(a, b))
                ignition.push_back(target);
        }
    }
    for (cBuild* building : ignition)
        building->StartFire();
}

// Works once and needs no timer: every building named "0" is lit in the first step, and later
// steps return at once.
void cLevelScript::RunLongFires(cLevelWidget& level)
{
    if (!m_firstStep)
        return;
    for (cObject* object : Collect(level, OBJ_BUILD))
        if (object->GetName() == "0")
        {
            auto* building = static_cast<cBuild*>(object);
            // Set before lighting, so the fire has its long duration from the start.
            building->SetFireDuration(200.0f);
            building->StartFire();
        }
    m_firstStep = false;
}

// One round lasts 100 s: targets[0] is tried at 60, targets[1] at 70, and one of the last two at
// 100, when the next round starts. StepTimer is not used because the marks on the way need the
// value before and after the step.
void cLevelScript::RunCycle(cLevelWidget& level)
{
    if (m_firstStep)
    {
        StartTimer(100.0f);
        m_firstStep = false;
        return;
    }
    const float before = m_timer.value;
    const int step = m_timer.Step(kFixedStep);
    const std::vector<std::string>& targets = GetNamedTargets("040");
    if (step == TWEEN_MOVING)
    {
        // Comparing both sides of the step makes the mark hit once per round, whatever the step's
        // size: 59.99 to 60.01 passes, the next step does not.
        if (before < 60.0f && m_timer.value >= 60.0f)
            LightIfFlammable(FindBuilding(level, targets[0]));
        if (before < 70.0f && m_timer.value >= 70.0f)
            LightIfFlammable(FindBuilding(level, targets[1]));
    }
    else if (step == TWEEN_ARRIVED)
    {
        StartTimer(100.0f);
        LightIfFlammable(FindBuilding(level, targets[2 + RandomRaw() % 2]));
    }
}

// Zeroing the clock makes the limits of the next stage count from its own start.
void cLevelScript::NextStage(const LevelScriptParts& parts)
{
    ++m_introStage;
    parts.clock = 0.0f;
}

void cLevelScript::RunIntro(cLevelWidget& level, const LevelScriptParts& parts)
{
    parts.clock += kFixedStep;
    // The stage tests read this copy, and the switch is entered once, so at most one stage change
    // happens per step.
    const float clock = parts.clock;
    switch (m_introStage)
    {
    case INTRO_SUNNY:
        if (clock > 2.0f && !m_stormEffect.IsNull())
        {
            if (cShineEmitter* rays = g_middle->GetParticleManager()->GetShine().FindEmitter(m_stormEffect))
                rays->flags |= EMIT_FINISHED;
            // Clearing the handle keeps this block from running again in the half second before
            // the stage ends.
            m_stormEffect = cEmitterHandle{};
        }
        if (clock > 2.5f)
        {
            m_brightness = 1.0f;
            NextStage(parts);
        }
        break;
    case INTRO_DARKEN:
    {
        // From 1.0 the tint reaches its floor of 0.7 after about 90 steps and then holds. The
        // floor gives 0.7 * 255 = 178, which is 0xB2, the same grey the tornadoes are drawn with.
        m_brightness = std::max(m_brightness - 0.0033333334f, 0.7f);
        const auto v = static_cast<uint32_t>(m_brightness * 255.0f);
        level.SetTint(Grey(0xFF, v));
        if (clock > 3.0f)
            StartStorm(level, parts);
        break;
    }
    case INTRO_EVACUATE:
        if (clock > 2.0f)
        {
            Evacuate(level);
            NextStage(parts);
        }
        break;
    case INTRO_TORNADO:
        // m_brightness now serves as the tornadoes' alpha, which StartStorm left at 0. It grows by
        // the same step as the clock, so it goes from 0 at 4 s to about 1 at 5 s, when the stage
        // ends.
        if (clock > 4.0f)
            m_brightness = std::min(m_brightness + kFixedStep, 1.0f);
        parts.wanderingSprites.SetColor(Grey(static_cast<uint32_t>(m_brightness * 255.0f), 0xB2));
        if (clock > 5.0f)
            NextStage(parts);
        break;
    case INTRO_BURN:
        if (clock > 1.0f)
        {
            for (cObject* object : Collect(level, OBJ_BUILD))
                if (object->GetName() == "burn")
                {
                    static_cast<cBuild*>(object)->StartFire();
                    static_cast<cBuild*>(object)->Collapse();
                }
            NextStage(parts);
        }
        break;
    case INTRO_RUIN:
        // Only unnamed buildings and barriers are changed; whatever has a name keeps its state
        // here.
        if (clock > 1.0f)
        {
            for (cObject* object : Collect(level, OBJ_BUILD))
                if (object->GetName().empty())
                    static_cast<cBuild*>(object)->Collapse();
            for (cObject* object : Collect(level, OBJ_BARRIER))
                if (object->GetName().empty())
                    static_cast<cBarrier*>(object)->StartBridge();
            NextStage(parts);
        }
        break;
    case INTRO_TALK:
        if (clock > 7.0f)
        {
            level.StartTalk();
            NextStage(parts);
        }
        break;
    case INTRO_END:
        // Waits until the level is no longer paused. Moving on right after posting makes the level
        // end go out only once.
        if (!(level.GetFlags() & WFLAG_PAUSED))
        {
            level.PostEvent(WEVT_LEVEL_END, 0);
            NextStage(parts);
        }
        break;
    default:
        break;
    }
}

// Ends the darkening stage: brings in rain, sound, thunder and the tornadoes, which stay invisible
// until INTRO_TORNADO fades them in.
void cLevelScript::StartStorm(cLevelWidget& level, const LevelScriptParts& parts)
{
    const vec2 world = level.GetWorldSize();
    // The rain is centred on the world and spans half its longer side: a world of 2000 by 1000
    // gets the centre (1000, 500) and 1000.
    g_middle->GetParticleManager()->AddRain(vec2{world.x / 2.0f, world.y / 2.0f},
                                            std::max(world.x, world.y) / 2.0f);
    // A loop that is already held is kept; starting another would overwrite its handle.
    if (!parts.ambienceLoop)
        parts.ambienceLoop = PlaySoundLoop("storm");
    parts.wanderingSprites.SetColor(Grey(0, 0xB2));
    for (int i = 0; i < 3; ++i)
    {
        const float r1 = static_cast<float>(RandomRaw());
        const float r2 = static_cast<float>(RandomRaw());
        // Both coordinates scale by the height: the tornadoes start in the left square.
        parts.wanderingSprites.Add("effect_tornado", vec2{r2 / 32768.0f * world.y, r1 / 32768.0f * world.y});
    }
    static const int kStormTypes[] = {OBJ_BUILD, OBJ_BARRIER, 0};
    std::vector<cObject*> objects;
    level.FindObjectsOfTypes(objects, kStormTypes, -1);
    // Every third building or barrier gets a tornado, beginning with the first: seven objects give
    // numbers 0, 3 and 6.
    for (size_t i = 0; i < objects.size(); i += 3)
        parts.wanderingSprites.Add("effect_tornado", objects[i]->GetPosition());
    parts.lightning.ScheduleThunder(1.7f);
    // Has to follow the darkening's last tint, since the value changes its meaning here from the
    // level's grey to the tornadoes' alpha. The tint already set on the level is not touched.
    m_brightness = 0.0f;
    NextStage(parts);
}

void cLevelScript::Evacuate(cLevelWidget& level)
{
    // Done before the paths are sought, so the searches below work on the changed cells.
    for (cObject* barrier : Collect(level, OBJ_BARRIER))
        static_cast<cGameObject*>(barrier)->MarkCells(false);
    const std::vector<cObject*> points = Collect(level, OBJ_COMICS_BASE);
    // Also guards the remainder below, which would otherwise divide by zero.
    if (points.empty())
        return;
    const std::vector<cObject*> persons = Collect(level, OBJ_PERSON);
    // Persons are dealt out to the points in turn: five persons and two points go to 0, 1, 0, 1,
    // 0.
    for (size_t i = 0; i < persons.size(); ++i)
        level.FindPathToObject(static_cast<cMan*>(persons[i]), points[i % points.size()], 0);
}

// The order matters: RunCycle takes the first two by fixed index and draws between the third and
// fourth, so its list needs at least four names. Both lists are static, which keeps the returned
// reference valid.
const std::vector<std::string>& cLevelScript::GetNamedTargets(const std::string& level)
{
    static const std::vector<std::string> kCycle = {"sawmill0", "gas0", "house0", "house1"};
    static const std::vector<std::string> kNone;
    return level == "040" ? kCycle : kNone;
}
