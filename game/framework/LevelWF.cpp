/*
 * Keeps the level's HUD in step with the running level, driven by window messages. GUI_FILLED
 * looks the controls up by name and stores their pointers; from then on GUI_UPDATE rewrites the
 * counters and bars, while GUI_REFRESH and GUI_SHOW rebuild the goal slots. Mouse enter and leave
 * messages open or close a second window, "level_task", with its text from TipText and its
 * position from PlaceTip. The level is asked from the current screen at each message and never
 * stored, so a level change leaves no stale pointer here.
 */
#include "game/framework/LevelWF.h"

#include "engine/base/Format.h"
#include "engine/base/TextUtils.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/render/Texture.h"
#include "game/framework/BonusCtrl.h"
#include "game/framework/HudTips.h"
#include "game/framework/LevelScreen.h"
#include "game/framework/Middle.h"

#include <algorithm>
#include <cstring>

namespace
{
// In resource-kind order: food, wood, money, gas.
const char* const kResourceControls[] = {"food", "wood", "money", "mana"};
// Seconds between two refreshes of the counters.
constexpr float kCounterPeriod = 0.1f;
// Divides the production timer into a bar value: a timer of 2.5 gives 0.25.
constexpr float kProductionPeriod = 10.0f;
// The HUD's screen, and the gap between a tip and what it explains.
constexpr float kHudWidth = 1024.0f;
constexpr float kHudHeight = 768.0f;
constexpr float kTipMargin = 8.0f;

// Null both when the control is missing and when it is of another type, so one test by the caller
// covers both.
template <typename T>
T* GetControlAs(vgk::cWindow* window, const std::string& name)
{
    return dynamic_cast<T*>(GetControl(window, name));
}
}  // namespace

// Returns 1 when the required controls exist: the four counters and the two bars. Goal and bonus
// controls may be missing, and the code that uses them tests each pointer.
int cLevelWF::Fill(vgk::cWindow* window)
{
    bool complete = true;
    for (int kind = 0; kind < 4; ++kind)
    {
        // Stored before the test, so one missing counter does not stop the lookup of the others.
        m_resources[kind] = GetControl(window, kResourceControls[kind]);
        complete = complete && m_resources[kind];
    }
    m_time = GetControlAs<vgk::cProgressBarSysCtrl>(window, "time");
    m_minute = GetControlAs<vgk::cProgressBarSysCtrl>(window, "minute");
    if (m_minute)
        m_minute->SetRadial(true);
    for (int i = 0; i < kGoalSlots; ++i)
    {
        // The slot number comes before the part number: slot 2 uses "label_task20", "label_task21"
        // and "image_task2".
        m_goals[i].count = GetControl(window, Format("label_task%i0", i));
        m_goals[i].state = GetControl(window, Format("label_task%i1", i));
        m_goals[i].image = GetControl(window, Format("image_task%i", i));
        m_goals[i].frame = GetControl(window, Format("%s%i", kGoalFrame, i));
    }
    for (int i = 0; i < kBonusSlots; ++i)
        m_bonuses[i] = GetControlAs<cBonusCtrl>(window, Format("bonus%i", i));
    // Update uses these controls without null tests; Call runs it only while this flag is true.
    m_complete = complete && m_time && m_minute;
    if (!m_complete)
        return SetError(window, "Some controls not found");
    return 1;
}

// Needs m_complete. The bars follow every update, the counters only every kCounterPeriod, which
// spares formatting four strings each time.
void cLevelWF::Update(const cHudLevel& level, int ms)
{
    m_counterTimer += static_cast<float>(ms) / 1000.0f;
    if (m_counterTimer >= kCounterPeriod)
    {
        for (int kind = 0; kind < 4; ++kind)
            m_resources[kind]->SetText(Format("%i", level.GetResource(kind)), 0);
        // Reset, not reduced: with 33 ms updates the counters change every fourth one.
        m_counterTimer = 0.0f;
    }
    const float clock = level.GetElapsedTime();
    const float limit = level.GetTimeLimit();
    // Written as a negation so that a NaN limit also counts as no limit, which shows a full bar.
    // Otherwise the bar is the share of time left: 30 s of 120 s gives 0.75, and a clock past the
    // limit gives 0 and not a negative value.
    if (!(limit > 0.0f))
        m_time->SetValue(1.0f);
    else
        m_time->SetValue(clock >= limit ? 0.0f : 1.0f - clock / limit);
    m_minute->SetValue(level.GetProductionTimer() / kProductionPeriod);
}

// Can run before GUI_FILLED or after a failed Fill, since Call does not ask for m_complete here;
// that is why each slot's pointers are tested.
void cLevelWF::RefreshGoals(const cHudLevel& level)
{
    const int count = level.GetGoalCount();
    for (int i = 0; i < kGoalSlots; ++i)
    {
        const cGoalSlot& slot = m_goals[i];
        if (!slot.count || !slot.state || !slot.image)
            continue;
        if (slot.frame)
            slot.frame->Show(i < count);
        // Slots past the level's goal count are emptied, otherwise they would keep the goals of an
        // earlier level.
        if (i >= count)
        {
            slot.count->SetText(std::string(), 0);
            slot.state->SetText(std::string(), 0);
            slot.image->Show(false);
            continue;
        }
        const std::string icon = level.GetGoalIcon(i);
        const cSpriteInfoEx sprite = g_middle ? g_middle->GetSpriteInfoEx(icon) : cSpriteInfoEx();
        if (!sprite.texture)
        {
            Log("cLevelWF::Call", "^5", "Unknown task icon: %s", icon);
            continue;
        }
        slot.image->Show(true);
        slot.image->SetTexture(sprite.texture->GetName(), 0);
        // Only the first frame's area is used, so an animated sprite stands still in the goal
        // panel.
        if (sprite.uv && sprite.frameCount > 0)
            slot.image->SetUVRect(sprite.uv[0].x, sprite.uv[0].y, sprite.uv[0].w, sprite.uv[0].h, 0);
        const auto texts = level.GetGoalTexts(i);
        slot.count->SetText(texts.first, 0);
        slot.state->SetText(texts.second, 0);
    }
}

// isGoal is set from the name's prefix on every path, also when the text comes back empty. ShowTip
// needs that to tell a goal without text from a control that has no tip at all.
std::string cLevelWF::TipText(const vgk::cCtrl& control, bool& isGoal) const
{
    const std::string& name = control.GetName();
    isGoal = name.compare(0, std::strlen(kGoalFrame), kGoalFrame) == 0;
    if (isGoal)
    {
        const cHudLevel* level = CurrentScreenAs<cHudLevel>();
        // A name such as "frame_task-1" must not reach a goal before the first.
        const int goal = StrToInt(name.c_str() + std::strlen(kGoalFrame));
        if (!level || goal < 0 || goal >= level->GetGoalCount())
            return std::string();
        return LocaleString(level->GetGoalTextKey(goal));
    }
    const char* key = HudTipKey(name);
    if (!key)
        return std::string();
    const std::string text = LocaleString(key);
    const auto* bonus = dynamic_cast<const cBonusCtrl*>(&control);
    if (!bonus)
        return text;
    // A bonus gauge gets its bonus's name and effect on the first line and the gauge's own tip on
    // the second. A bonus without an effect key still shows its name and the colon.
    const char* effect = HudTipKey(bonus->GetBonusName());
    return LocaleString(bonus->GetBonusName()) + ": " + (effect ? LocaleString(effect) : std::string()) + "\n" + text;
}

// Frame and text are moved by the same offset from where the frame stands now, so the text keeps
// its place inside the frame.
void cLevelWF::PlaceTip(const vgk::cCtrl& control, bool isGoal)
{
    vgk::cCtrl* frame = FindControl("level_task", "frame");
    vgk::cCtrl* text = FindControl("level_task", "text");
    if (!frame || !text)
        return;
    const rect at = frame->GetRect();
    // Must be kept before the first move: later calls find the frame where the previous tip left
    // it.
    if (!m_tipHomeKept)
        m_tipHome = vec2{at.x, at.y}, m_tipHomeKept = true;
    // A goal's tip stands beside the goal panels; any other beside its control, on the side
    // towards the middle of the screen, so that it never covers what it explains.
    vec2 to = m_tipHome;
    if (!isGoal)
    {
        const rect anchor = control.GetRect();
        // Centred on the control, then held kTipMargin inside the screen. A tip 200 wide over a
        // control 40 wide at x 10 would start at -70 and is put at 8. std::clamp needs its lower
        // bound not above the upper one, so the tip may be at most 1008 wide.
        to.x = std::clamp(anchor.x + (anchor.w - at.w) * 0.5f, kTipMargin, kHudWidth - kTipMargin - at.w);
        // For a tip 60 high, a control at y 700 puts it above, at 632; a control at y 10 and 30
        // high puts it below, at 48.
        to.y = anchor.y > kHudHeight * 0.5f ? anchor.y - kTipMargin - at.h : anchor.y + anchor.h + kTipMargin;
    }
    frame->Move(to.x - at.x, to.y - at.y, 0);
    text->Move(to.x - at.x, to.y - at.y, 0);
}

void cLevelWF::ShowTip(vgk::cWindow* window, int message, int id)
{
    // A negative id means no control and must not reach the cast, which would turn it into a huge
    // index.
    const vgk::cCtrl* control = id >= 0 ? window->GetCtrl(static_cast<unsigned>(id)) : nullptr;
    if (!control)
        return;
    cGUI* gui = window->GetGUI();
    bool isGoal = false;
    const std::string shown = TipText(*control, isGoal);
    // Leaves before anything is closed: a control without a tip has no say over "level_task".
    if (!isGoal && !HudTipKey(control->GetName()))
        return;
    // Stays null when the mouse leaves, when there is nothing to say or when the tip window lacks
    // its label; all three close the tip.
    vgk::cCtrl* text = message == GUI_MOUSEENTER && !shown.empty() ? FindControl("level_task", "text") : nullptr;
    if (!text)
    {
        if (gui)
            gui->CloseWnd("level_task");
        return;
    }
    // Placed and filled before it is shown, so the tip does not appear with the previous text or
    // position.
    PlaceTip(*control, isGoal);
    text->SetText(shown, 0);
    if (gui)
        gui->ShowWnd("level_task");
}

// Most messages go on to the base class after their work here. A click ends here with 1, and a
// failed Fill ends with 0.
int cLevelWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    // The goal panel follows the level also while the HUD fades out: a restart or a level
    // change recounts the goals then, and the HUD shown again must not keep the old ones.
    if (window && !HasError() && (message == GUI_REFRESH || message == GUI_SHOW))
        if (const cHudLevel* level = CurrentScreenAs<cHudLevel>())
            RefreshGoals(*level);
    if (window && IsReady())
    {
        switch (message)
        {
        case GUI_FILLED:
            if (Fill(window) == 0)
                return 0;
            break;
        case GUI_UPDATE:
            // p1 carries the milliseconds since the last update.
            if (const cHudLevel* level = CurrentScreenAs<cHudLevel>(); level && m_complete)
                Update(*level, p1);
            break;
        case GUI_MOUSEENTER:
        case GUI_MOUSELEAVE:
            ShowTip(window, message, p2);
            break;
        case GUI_CLICK:
            if (IsControl(window, p2, "menu") && g_middle)
                g_middle->OpenWindow("escape", 2);
            return 1;
        case GUI_HIDE:
            for (cBonusCtrl* bonus : m_bonuses)
                if (bonus)
                    bonus->Stop();
            break;
        default:
            break;
        }
    }
    return cBaseWF::Call(window, message, p1, p2);
}
