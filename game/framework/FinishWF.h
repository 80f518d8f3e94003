#pragma once
// The results of a won level "finish": time, income, repaired buildings and score counted up
// one after the other, with the cup of the time rating. Showing it moves the profile on to
// the next level; closing it saves and returns to the map, or shows "the_end" after "040".

#include "engine/base/LinearTween.h"
#include "game/framework/BaseWF.h"

class cCupCtrl;

class cFinishWF : public cBaseWF
{
public:
    cFinishWF();

    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

    // 0 time, 1 income, 2 repaired buildings, 3 score.
    int GetPhase() const { return m_phase; }

private:
    void Fill(vgk::cWindow* window);
    void Start();
    void Step(float dt);
    void ShowTexts();
    void ShowCup();
    // The gold limit of the level, when it has one, under the results.
    void ShowGoldTime();
    void Close(vgk::cWindow* window);

    LinearTween m_time;
    LinearTweenInt m_income;
    LinearTweenInt m_repaired;
    LinearTweenInt m_score;
    int m_phase = 0;
    int m_rating = 1;
    vgk::cCtrl* m_vars = nullptr;
    vgk::cCtrl* m_vals = nullptr;
    vgk::cCtrl* m_scoreLabel = nullptr;
    cCupCtrl* m_cup = nullptr;
    vgk::cCtrl* m_goldLabel = nullptr;  // optional
};
