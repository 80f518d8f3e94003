#pragma once
// The level's head-up display "level": stock, time left, production period, goals, bonus
// gauges and the menu button. Pointing at a goal shows its description in "level_task".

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
    void ShowGoalTip(vgk::cWindow* window, int message, int id);

    vgk::cCtrl* m_resources[4] = {};
    vgk::cProgressBarSysCtrl* m_time = nullptr;
    vgk::cProgressBarSysCtrl* m_minute = nullptr;
    cGoalSlot m_goals[kGoalSlots];
    cBonusCtrl* m_bonuses[kBonusSlots] = {};
    float m_counterTimer = 0.0f;
    // Every required control was found.
    bool m_complete = false;
};
