#pragma once
// The level's head-up display "level": stock, time left, production period, goals, bonus
// gauges and the menu button. Pointing at a goal shows its description in "level_task", and
// pointing at any other counter what it counts (HudTips.h).

#include "engine/base/MathTypes.h"
#include "game/framework/BaseWF.h"
#include "game/framework/HudPanels.h"

class cBonusCtrl;
class cHudLevel;

namespace vgk
{
class cProgressBarSysCtrl;
}

class cLevelWF : public cBaseWF
{
public:
    static constexpr int kBonusSlots = 3;

    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

protected:
    // The HUD's bars and panels hug the screen's edges: as it leaves under the results or
    // comes after the talk, it fades in place.
    bool ZoomsWhileFading() const override { return false; }

private:
    struct cGoalSlot
    {
        vgk::cCtrl* count = nullptr;
        vgk::cCtrl* state = nullptr;
        vgk::cCtrl* image = nullptr;
        // Optional: hidden with the slot, so a level with fewer goals shows no empty panel.
        vgk::cCtrl* frame = nullptr;
    };

    int Fill(vgk::cWindow* window);
    void Update(const cHudLevel& level, int ms);
    void RefreshGoals(const cHudLevel& level);
    // The tip of a HUD control (empty when it has none now); isGoal tells a goal frame.
    std::string TipText(const vgk::cCtrl& control, bool& isGoal) const;
    void PlaceTip(const vgk::cCtrl& control, bool isGoal);
    void ShowTip(vgk::cWindow* window, int message, int id);

    vgk::cCtrl* m_resources[4] = {};
    vgk::cProgressBarSysCtrl* m_time = nullptr;
    vgk::cProgressBarSysCtrl* m_minute = nullptr;
    cGoalSlot m_goals[kGoalSlots];
    cBonusCtrl* m_bonuses[kBonusSlots] = {};
    float m_counterTimer = 0.0f;
    // Where the layout put the tip: the goals' tips stand there.
    vec2 m_tipHome;
    bool m_tipHomeKept = false;
    // Every required control was found.
    bool m_complete = false;
};
