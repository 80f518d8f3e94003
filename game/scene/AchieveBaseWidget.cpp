/*
 * Loads and saves the achievements scene and ties its medals to the active player's progress.
 * Activate fills the scene from the buffer kept by g_middle, and StartLevel then gives the medals
 * their index and state. Deactivate and the editor's save command write the scene back to the same
 * buffer. The rest places hints and handles scrolling, with screen y running upwards.
 */
#include "game/scene/AchieveBaseWidget.h"

#include "engine/audio/Sound.h"
#include "engine/platform/Platform.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/scene/Achieve.h"
#include "game/scene/SceneBuffer.h"

#include <algorithm>

void cAchieveBaseWidget::Activate()
{
    LoadSceneBuffer(*this, g_middle ? g_middle->GetAchieveBuffer() : nullptr);
    // Must follow the load, since StartLevel looks for medals among the scene's objects.
    StartLevel();
    SetMode(MODE_LOADING);
}

void cAchieveBaseWidget::Deactivate()
{
    // Saved before the base class deactivates, so the buffer gets the scene as it stood.
    SaveSceneBuffer(*this, g_middle ? g_middle->GetAchieveBuffer() : nullptr);
    cBaseWidget::Deactivate();
}

void cAchieveBaseWidget::StartLevel()
{
    cBaseWidget::StartLevel();
    if (!g_middle)
        return;
    const cPlayerBase* player = g_middle->GetActivePlayer();
    std::vector<cObject*> medals;
    FindObjectsOfType(medals, OBJ_ACHIEVE, -1);
    for (cObject* object : medals)
    {
        auto* medal = static_cast<cAchieve*>(object);
        // The medal's type name is its achievement's id. An index at or past the count means not
        // found, and the medal is left as it is.
        const unsigned index = g_middle->FindAchievement(medal->GetTypeName());
        if (index >= g_middle->GetAchievementCount())
            continue;
        medal->SetIndex(static_cast<int32_t>(index));
        // Progress of 1.0 or more counts as earned; without a player, or with a list too short,
        // the medal shows as not earned.
        const bool done = player && index < player->achievementProgress.size() &&
                          player->achievementProgress[index] >= 1.0f;
        medal->SetDone(done);
        if (done && index < player->achievementNew.size() && player->achievementNew[index] == 1)
            medal->StartStars();
    }
}

void cAchieveBaseWidget::DrawHint(const cHintPopup& popup)
{
    const rect& anchor = popup.anchor;
    rect box = WorldToScreenRect(
        rect{anchor.x + anchor.w, anchor.y + anchor.h, popup.block.w, popup.block.h});
    // Adds the frame's margins around the text: a frame 240 wide with a label of 200 turns a block
    // of 300 into a box of 340, then moved left by 170.
    box.w += m_hintStyle.frameRect.w - m_hintStyle.labelRect.w;
    box.h += m_hintStyle.frameRect.h - m_hintStyle.labelRect.h;
    box.x -= box.w / 2.0f;
    // It hangs under the medal's points and their plate, which it would hide, and stays whole
    // on the screen.
    box.y -= GetMedalPlateDrop() + box.h;
    // A box 200 high may stand between 0 and 568. One taller than the screen gets 0, as the outer
    // max wins.
    box.y = std::max(0.0f, std::min(box.y, 768.0f - box.h));
    m_placedHints.push_back(box);
    DrawHintBox(popup, box, true);
}

int cAchieveBaseWidget::OnModeEntered()
{
    if (g_middle)
        g_middle->OpenWindow("achieve", 1);
    return cBaseWidget::OnModeEntered();
}

int cAchieveBaseWidget::OnModeLeaving()
{
    return CloseSceneWindows();
}

void cAchieveBaseWidget::EdgeScroll()
{
    int x = 0;
    int y = 0;
    GetCursorClientPos(x, y);
    const vec2 p = ClientToScreen(vec2{static_cast<float>(x), static_cast<float>(y)});
    // The way back sits in the bottom-left corner.
    if (p.x < 250.0f && p.y < 150.0f)
        return;
    cBaseWidget::EdgeScroll();
}

int cAchieveBaseWidget::OnGameEvent(int event, intptr_t data)
{
    if (event != WEVT_MOUSEWHEEL)
        return cBaseWidget::OnGameEvent(event, data);
    constexpr float kNotch = 135.0f;
    // A value of -2 moves the view down by 270; the base class does not see the event.
    SetScroll(m_scroll.x, m_scroll.y + static_cast<float>(data) * kNotch);
    return 1;
}

int cAchieveBaseWidget::OnEditorEvent(int event, intptr_t data)
{
    // Medals added or changed in the editor get their index and state when editing ends.
    if (event == WEVT_MODE_LEAVE)
        StartLevel();
    return cBaseWidget::OnEditorEvent(event, data);
}

int cAchieveBaseWidget::OnEditorCommand(int tool, const std::string& command, int value)
{
    if (tool != 0 || command != "_save")
        return cBaseWidget::OnEditorCommand(tool, command, value);
    // The buffer is brought up to date before the file is saved.
    SaveSceneBuffer(*this, g_middle ? g_middle->GetAchieveBuffer() : nullptr);
    if (g_middle)
        g_middle->SaveAchieveFile();
    PlaySoundOnce("click");
    return 0;
}
