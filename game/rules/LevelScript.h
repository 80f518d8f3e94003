#pragma once
// The scripted events of some levels: fires that break out on a timer or spread, and the
// storm intro of "000" that darkens the island, lets tornadoes loose, burns and wrecks
// buildings and ends in a talk. Run once at the end of every level step.

#include "engine/base/LinearTween.h"
#include "game/framework/ParticleEmitter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vgk
{
class cSound;
}
class cLevelWidget;
class cObject;
class cLightning;
class cWanderingSpriteList;

enum eIntroStage
{
    INTRO_SUNNY = 0,
    INTRO_DARKEN = 1,
    INTRO_EVACUATE = 2,
    INTRO_TORNADO = 3,
    INTRO_BURN = 4,
    INTRO_RUIN = 5,
    INTRO_TALK = 6,
    INTRO_END = 7,
    INTRO_FINISHED = 8,
};

// The jump of fire between buildings: half the diagonals of the two bounds together, x 1.05,
// cover the distance between the positions.
bool IsInJumpReach(cObject* a, cObject* b);

// The parts of the level a script changes besides its objects.
struct LevelScriptParts
{
    // The intro runs it as its stage clock.
    float& clock;
    cLightning& lightning;
    cWanderingSpriteList& wanderingSprites;
    vgk::cSound*& ambienceLoop;
    // The fire levels write it when a fire reaches a person.
    std::string& loseText;
};

class cLevelScript
{
public:
    // A loaded level starts its script afresh; the timer is started by the script itself.
    void Reset();
    // The sun-ray emitter the intro ends after 2 s.
    void SetStormEffect(cEmitterHandle effect) { m_stormEffect = effect; }
    void Run(cLevelWidget& level, const LevelScriptParts& parts);

    uint32_t GetIntroStage() const { return m_introStage; }
    const LinearTween& GetTimer() const { return m_timer; }

    // The buildings a level's script lights by their names alone, whatever their kind: on
    // "040" the first at 60 s and the second at 70 s of each 100 s cycle, and one of the last
    // two, drawn, as the cycle ends. Empty for the other levels.
    static const std::vector<std::string>& GetNamedTargets(const std::string& level);

private:
    void StartTimer(float seconds);
    // The timer arrived this step: restarted towards the same time.
    bool StepTimer();
    void RunFireLevel(cLevelWidget& level, const LevelScriptParts& parts, float period, bool heatBuildings);
    void RunDerricks(cLevelWidget& level);
    void RunBurgerBars(cLevelWidget& level);
    void RunBuildingFires(cLevelWidget& level);
    void RunLongFires(cLevelWidget& level);
    void RunCycle(cLevelWidget& level);
    void RunIntro(cLevelWidget& level, const LevelScriptParts& parts);
    void NextStage(const LevelScriptParts& parts);
    void StartStorm(cLevelWidget& level, const LevelScriptParts& parts);
    void Evacuate(cLevelWidget& level);

    LinearTween m_timer;
    bool m_firstStep = true;
    uint32_t m_introStage = INTRO_SUNNY;
    cEmitterHandle m_stormEffect;
    float m_brightness = 1.0f;
};
