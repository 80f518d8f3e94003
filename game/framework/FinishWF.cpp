#include "game/framework/FinishWF.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "game/framework/ClockText.h"
#include "game/framework/CupCtrl.h"
#include "game/framework/GoldTime.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/LevelScreen.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/framework/SaveFailure.h"

#include <cmath>

namespace
{
// Repaired buildings shown per second.
constexpr float kRepairedSpeed = 5.0f;
constexpr const char* kCountingColor = "^9A9A9AFF";

// A count-up that always takes 1 s: the speed is the distance (1 for none).
float OneSecond(float distance)
{
    return distance != 0.0f ? distance : 1.0f;
}

// The next level becomes open and current; after the last one nothing changes.
void AdvanceProfile()
{
    cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    if (!player)
        return;
    const int next = player->currentLevel + 1;
    if (next >= g_middle->GetLevelCount())
        return;
    if (next < static_cast<int>(player->levels.size()) && player->levels[next].state == 0)
        player->levels[next].state = 1;
    player->SetCurrentLevel(next);
}

void Jump(LinearTween& tween)
{
    tween.Reset(tween.to);
}

void Jump(LinearTweenInt& tween)
{
    tween.Reset(tween.to);
}
}  // namespace

cFinishWF::cFinishWF()
{
    m_repaired.speed = kRepairedSpeed;
}

void cFinishWF::Fill(vgk::cWindow* window)
{
    m_vars = GetControl(window, "vars");
    m_vals = GetControl(window, "vals");
    m_scoreLabel = GetControl(window, "score");
    m_cup = dynamic_cast<cCupCtrl*>(GetControl(window, "cup"));
    m_goldLabel = GetControl(window, "gold");
    if (m_cup)
        m_cup->SetFont("tmpCalibriBold25", 0);
    if (!m_vars || !m_vals || !m_scoreLabel || !m_cup)
        SetError(window, "Some controls not found");
}

void cFinishWF::Start()
{
    const cResultsLevel* level = CurrentScreenAs<cResultsLevel>();
    if (!level)
        return;
    m_rating = level->GetTimeRating();
    PlaySoundOnce("level_done");

    m_time.Reset(0.0f);
    m_time.SetTarget(level->GetElapsedTime());
    m_time.SetSpeed(level->GetElapsedTime());

    m_income.Reset(0);
    m_income.SetTarget(level->GetTotalIncome());
    m_income.SetSpeed(OneSecond(static_cast<float>(m_income.to)));

    m_repaired.Reset(0);
    m_repaired.SetTarget(level->GetRepairedCount());

    const cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    const int base = player ? player->scoreBase : 0;
    m_score.Reset(base);
    m_score.SetTarget(base + level->GetScore());
    m_score.SetSpeed(OneSecond(static_cast<float>(m_score.to) - static_cast<float>(base)));

    m_vars->SetText(LocaleString("finishTime") + "\n" + LocaleString("finishResources") + "\n" +
                        LocaleString("finishBuilds"),
                    0);
    m_scoreLabel->SetText(Format("%s %i", LocaleString("finishScore"), m_score.value), 0);
    m_phase = 0;
    ShowGoldTime();
    AdvanceProfile();
}

void cFinishWF::ShowGoldTime()
{
    if (!m_goldLabel)
        return;
    const cHudLevel* hud = CurrentScreenAs<cHudLevel>();
    const float limit = hud ? hud->GetTimeLimit() : 0.0f;
    std::string text;
    if (limit > 0.0f)
    {
        // The last whole second that still earns gold, as the time above is rounded up.
        const int gold = static_cast<int>(std::floor(limit * kGoldShareOfLimit + 0.01f));
        text = Format("%s %02i:%02i", LocaleString("finishGold"), gold / 60, gold % 60);
    }
    m_goldLabel->SetText(text, 0);
}

void cFinishWF::ShowCup()
{
    // Ratings 4, 3 and 2 are gold, silver and bronze; a level without a limit has no cup.
    if (m_rating >= 2 && m_rating <= 4)
        m_cup->SetCup(4 - m_rating);
}

// One phase a step: each begins in the update in which the one before arrived.
void cFinishWF::Step(float dt)
{
    switch (m_phase)
    {
    case 0:
        if (m_time.Step(dt) != TWEEN_MOVING)
        {
            m_phase = 1;
            ShowCup();
        }
        break;
    case 1:
        if (m_income.Step(dt) != TWEEN_MOVING)
            m_phase = 2;
        break;
    case 2:
        if (m_repaired.Step(dt) != TWEEN_MOVING)
            m_phase = 3;
        break;
    default:
        m_score.Step(dt);
        break;
    }
}

void cFinishWF::ShowTexts()
{
    const int shown = ShownSeconds(m_time.value);
    const std::string income = m_phase >= 1 ? Format("%i", m_income.value) : std::string("0");
    const std::string repaired = m_phase >= 2 ? Format("%i", m_repaired.value) : std::string("0");
    // Figures still counting are greyed, so that none is read as the result too soon.
    const bool counting = m_score.value != m_score.to || m_phase < 3;
    const std::string open = counting ? kCountingColor : "";
    const std::string close = counting ? "^^" : "";
    m_vals->SetText(open + Format("%02i:%02i", shown / 60, shown % 60) + "\n" + income + "\n" +
                        repaired + close,
                    0);
    m_scoreLabel->SetText(
        Format("%s %s%i%s", LocaleString("finishScore"), open.c_str(), m_score.value, close.c_str()), 0);
}

void cFinishWF::Close(vgk::cWindow* window)
{
    if (m_score.value != m_score.to)
    {
        // The count-up ends at once; the next updates still show the cup and the final texts.
        Jump(m_time);
        Jump(m_income);
        Jump(m_repaired);
        Jump(m_score);
        return;
    }
    if (!g_middle)
        return;
    // The progress stays in memory and is saved again at the next save point and at exit.
    if (const int error = g_middle->Save())
        g_middle->PostNotice(SaveFailureText("ErrorSaveProgress", error));
    const cResultsLevel* level = CurrentScreenAs<cResultsLevel>();
    cGUI* gui = window->GetGUI();
    if (level && LevelHasTrait(level->GetLevelName(), TRAIT_LAST) && gui)
    {
        gui->CloseWnd("finish");
        gui->ShowWnd("the_end");
        return;
    }
    g_middle->ChangeScreen("map", "level");
}

int cFinishWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    if (message == GUI_FILLED)
        Fill(window);
    // A window that was never filled has no controls to count on.
    if (IsReady() && m_cup)
    {
        switch (message)
        {
        case GUI_KEYDOWN:
            if (p1 == 13 || p1 == 27 || p1 == 32)
                PostClick(window, "close");
            break;
        case GUI_SHOW:
            Start();
            break;
        case GUI_UPDATE:
            Step(static_cast<float>(p1) / 1000.0f);
            ShowTexts();
            break;
        case GUI_CLICK:
            if (IsControl(window, p2, "close"))
                Close(window);
            return 1;
        case GUI_HIDE:
            m_cup->Reset();
            break;
        default:
            break;
        }
    }
    return KeepKeys(message, cBaseWF::Call(window, message, p1, p2));
}
