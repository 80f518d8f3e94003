#include "tools/levelgen/tests/FireDeadline.h"

#include "tools/levelgen/tests/PlayedLevel.h"

#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/WidgetTypes.h"
#include "game/world/Barrier.h"

#include <map>
#include <optional>
#include <vector>

namespace
{
// The barriers by their place among the loaded ones, the same in every fresh copy.
std::vector<cBarrier*> Barriers(cPlayedLevel& played)
{
    std::vector<cBarrier*> barriers;
    for (cObject* o : played.Objects(OBJ_BARRIER))
        barriers.push_back(static_cast<cBarrier*>(o));
    return barriers;
}

// Ended short of its goals: the fire's loss ends it, whatever the lose text reads in a locale.
bool IsLost(cVamirWidget& level)
{
    if (!level.HasLevelEnded())
        return false;
    cTaskList& goals = level.GetTasks();
    for (size_t i = 0; i < goals.GetCount(); ++i)
        if (!goals.Get(i).done)
            return true;
    return false;
}

struct cFireRun
{
    std::optional<float> lost;                       // when the fire reached the people
    std::map<int, std::vector<size_t>> spreads;      // by step, the barriers first lit then
    std::map<size_t, float> ordered;                 // by barrier, when the game took its order
};

// The level stepped to the horizon or the loss; the firebreak's barriers are ordered, each as
// soon as the game takes it.
cFireRun Run(cPlayedLevel& played, const std::vector<size_t>& firebreak, float horizon)
{
    cFireRun run;
    cVamirWidget& level = played.Level();
    level.SetMode(MODE_GAME);
    const std::vector<cBarrier*> barriers = Barriers(played);
    std::vector<bool> burnt(barriers.size(), false);
    const int steps = static_cast<int>(horizon / kFixedStep);
    for (int step = 0; step < steps && !run.lost; ++step)
    {
        for (size_t i : firebreak)
            if (!run.ordered.count(i) && level.CanGiveOrder(barriers[i], 0, false))
            {
                level.OnObjectClicked(barriers[i]);
                run.ordered[i] = static_cast<float>(step) * kFixedStep;
            }
        level.Step();
        for (size_t i = 0; i < barriers.size(); ++i)
            if (!burnt[i] && barriers[i]->IsBurning())
            {
                burnt[i] = true;
                run.spreads[step].push_back(i);
            }
        if (IsLost(level))
            run.lost = static_cast<float>(step + 1) * kFixedStep;
    }
    return run;
}
}  // namespace

std::string FindFireDeadlineMissed(const cLevelLoader& load, float horizon)
{
    std::unique_ptr<cPlayedLevel> idle = load();
    if (!idle)
        return "cannot load the level";
    const cFireRun alone = Run(*idle, {}, horizon);
    if (!alone.lost)
        return "";
    std::string tried;
    for (const auto& [step, lit] : alone.spreads)
    {
        // What the script lights at the start is no one's to cut.
        if (step == alone.spreads.begin()->first)
            continue;
        std::unique_ptr<cPlayedLevel> played = load();
        const cFireRun saved = Run(*played, lit, horizon);
        if (!saved.lost)
            return "";
        tried += Format("; of the %i barriers lit at %.1f s the game took %i orders, lost at %.1f s",
                        static_cast<int>(lit.size()), static_cast<float>(step) * kFixedStep,
                        static_cast<int>(saved.ordered.size()), *saved.lost);
    }
    return Format("the fire reaches the people at %.1f s and no firebreak saves them", *alone.lost) + tried;
}
