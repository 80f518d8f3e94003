/*
 * Adds up the points of completed achievements and shows the sum when the window opens. GUI_FILLED
 * has to come before GUI_SHOW, as it finds the control that takes the text. Keys post a click on
 * "back", so both ways out run through GUI_CLICK.
 */
#include "game/framework/AchieveWF.h"

#include "engine/base/Format.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/BaseWF.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"

int cAchieveWF::ComputeScore()
{
    const cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    if (!player)
        return 0;
    const std::vector<cAchievementInfo>& table = g_middle->GetAchievements();
    int score = 0;
    // The shorter list sets the end, so an achievement without a progress entry adds nothing.
    // Progress of 0.99 earns no points, 1.0 earns them all.
    for (size_t i = 0; i < table.size() && i < player->achievementProgress.size(); ++i)
        if (player->achievementProgress[i] >= 1.0f)
            score += table[i].points;
    return score;
}

int cAchieveWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (window)
    {
        switch (message)
        {
        case GUI_FILLED:
            m_score = GetControl(window, "score");
            break;
        case GUI_SHOW:
            if (m_score)
                m_score->SetText(Format("%i", ComputeScore()), 0);
            break;
        case GUI_KEYDOWN:
            if (p1 == 13 || p1 == 27 || p1 == 32)
                PostClick(window, "back");
            break;
        case GUI_CLICK:
            if (g_middle && IsControl(window, p2, "back"))
                g_middle->ChangeScreen("menu", "achieve");
            // Clicks end here, whichever control was hit, and do not reach the base class.
            return 1;
        default:
            break;
        }
    }
    return vgk::cWindowFunction::Call(window, message, p1, p2);
}
