#include "tools/player/PlanRunner.h"

#include "compat/win32/Win32Test.h"
#include "engine/render/Render.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"
#include "game/world/OrderStatus.h"

#include <cstdio>
#include <vector>

namespace
{
// A GUI point (1024 x 768, y up) as the client pixel the screen reads it from.
void GuiToClient(const vec2& point, int& x, int& y)
{
    const int w = g_render ? g_render->FullViewport().width : 1024;
    const int h = g_render ? g_render->FullViewport().height : 768;
    const int d = static_cast<int>(static_cast<float>(h) * 1.3333334f);
    const int start = d < w ? (w - d) / 2 : 0;
    const int width = d < w ? d : w;
    x = static_cast<int>(point.x * static_cast<float>(width) / 1024.0f) + start;
    y = static_cast<int>((1.0f - point.y / 768.0f) * static_cast<float>(h));
}


// What the general strategy clicks, the cheap ones that open the way first.
const int kAnyTypes[] = {OBJ_ITEM, OBJ_BOAT_ITEM, OBJ_BARRIER, OBJ_TAP, OBJ_BUILD, OBJ_HELIPORT,
                         OBJ_SEAPORT, OBJ_HOSPITAL, OBJ_POLICE_STATION, OBJ_FIRE_STATION};
constexpr int kAnyEvery = 10;  // frames between the general strategy's clicks

cObject* FindAnyOrderable(cVamirWidget& level)
{
    for (int type : kAnyTypes)
    {
        std::vector<cObject*> found;
        level.FindObjectsOfType(found, type, -1);
        for (cObject* object : found)
            if (TakesOrder(object))
                return object;
    }
    return nullptr;
}
}  // namespace

bool TakesOrder(cObject* object)
{
    // A person clicks only what shows under the pointer: a carried item still allows orders.
    return object->IsKindOf(OBJ_GAME_OBJECT) && object->HitTest(object->GetPosition()) != 0 &&
           static_cast<cGameObject*>(object)->CheckOrder() == ORDER_ALLOWED;
}

cObject* FindPlanObject(cVamirWidget& level, const std::string& name, bool orderable)
{
    std::vector<cObject*> found;
    if (level.FindObjectsByName(found, name, -1) == 0)
        level.FindObjectsByTypeName(found, name, -1);
    if (orderable)
        for (cObject* object : found)
            if (TakesOrder(object))
                return object;
    return found.empty() ? nullptr : found.front();
}

void cPlanRunner::Begin(cVamirWidget& level)
{
    m_begun = true;
    m_startClock = level.GetElapsedTime();
    m_frames = 0;
}

bool cPlanRunner::Done(const cPlanStep& step, cVamirWidget& level)
{
    switch (step.kind)
    {
    case cPlanStep::WAIT:
        return level.GetElapsedTime() - m_startClock >= step.seconds;
    case cPlanStep::UNTIL_RESOURCE:
        return level.GetResource(step.resource) >= step.amount;
    case cPlanStep::UNTIL_STATE:
    {
        cObject* object = FindPlanObject(level, step.name, false);
        return object && object->GetState() == step.amount;
    }
    case cPlanStep::UNTIL_WON:
        return level.HasLevelEnded() && level.GetLoseText().empty();
    case cPlanStep::CLICK_ANY:
        return level.HasLevelEnded() && level.GetLoseText().empty();
    case cPlanStep::CLICK:
    case cPlanStep::PRESS:
        return false;
    }
    return false;
}

void cPlanRunner::Aim(cVamirWidget& level, cObject* object, std::deque<cPlayerInput>& input)
{
    int x = 0;
    int y = 0;
    GuiToClient(level.WorldToScreen(object->GetPosition()), x, y);
    input.push_back({WM_MOUSEMOVE, 0, x, y});
    input.push_back({0, 0, x, y});  // a frame for the hover
}

// Moved there, then pressed and released a step later: the hover must have caught the
// object before the release turns into its click.
void cPlanRunner::Click(cVamirWidget& level, cObject* object, std::deque<cPlayerInput>& input)
{
    Aim(level, object, input);
    int x = 0;
    int y = 0;
    GuiToClient(level.WorldToScreen(object->GetPosition()), x, y);
    input.push_back({WM_LBUTTONDOWN, 0, x, y});
    input.push_back({WM_LBUTTONUP, 0, x, y});
    // Steps for the order to be queued and the target marked before the next choice.
    input.push_back({0, 0, x, y});
    input.push_back({0, 0, x, y});
}

void cPlanRunner::Finish(cVamirWidget& level, const char* what)
{
    if (m_trace)
        std::printf("  %7.1f  %-7s %-40s food %d wood %d money %d gas %d\n",
                    static_cast<double>(level.GetElapsedTime()), what,
                    m_plan.GetSteps()[m_next].text.c_str(), level.GetResource(0), level.GetResource(1),
                    level.GetResource(2), level.GetResource(3));
    ++m_next;
    m_begun = false;
}

void cPlanRunner::OnFrame(cVamirWidget& level, std::deque<cPlayerInput>& input)
{
    if (IsDone() || HasStalled())
        return;
    const cPlanStep& step = m_plan.GetSteps()[m_next];
    if (!m_begun)
        Begin(level);
    ++m_frames;
    if (step.kind == cPlanStep::CLICK || step.kind == cPlanStep::PRESS)
    {
        cObject* object = FindPlanObject(level, step.name, true);
        if (object && (step.kind == cPlanStep::PRESS || TakesOrder(object)))
        {
            // A click waits until the pointer highlights the object: a worker passing over an
            // item, or a hint's frame, takes the click otherwise.
            if (step.kind == cPlanStep::PRESS || level.GetHovered() == object)
            {
                Click(level, object, input);
                Finish(level, "clicked");
                return;
            }
            Aim(level, object, input);
        }
    }
    else if (step.kind == cPlanStep::CLICK_ANY && m_frames % kAnyEvery == 0)
    {
        if (cObject* object = FindAnyOrderable(level))
        {
            if (m_trace)
                std::printf("  %7.1f  any     %s\n", static_cast<double>(level.GetElapsedTime()),
                            object->GetTypeName().c_str());
            Click(level, object, input);
            return;
        }
    }
    else if (Done(step, level))
    {
        Finish(level, "done");
        return;
    }
    const float waited = level.GetElapsedTime() - m_startClock;
    const float limit = step.kind == cPlanStep::WAIT ? step.seconds + 60.0f : step.seconds;
    if (waited > limit || m_frames > static_cast<int>(limit * 30.0f) + kSpareFrames ||
        (level.HasLevelEnded() && step.kind != cPlanStep::UNTIL_WON))
    {
        char clock[32];
        std::snprintf(clock, sizeof(clock), "%.1f", static_cast<double>(level.GetElapsedTime()));
        m_stall = "step " + std::to_string(m_next + 1) + " (line " + std::to_string(step.line) + ": " +
                  step.text + ") stalled at level clock " + clock;
        if (step.kind == cPlanStep::CLICK || step.kind == cPlanStep::PRESS)
        {
            cObject* object = FindPlanObject(level, step.name, true);
            m_stall += object ? ": order code " + std::to_string(static_cast<cGameObject*>(object)->CheckOrder())
                              : ": no object " + step.name;
            if (object && step.kind == cPlanStep::CLICK && TakesOrder(object) && level.GetHovered() != object)
                m_stall += ", the pointer on it highlights " +
                           (level.GetHovered() ? "a " + level.GetHovered()->GetTypeName() : std::string("nothing"));
        }
        if (level.HasLevelEnded() && !level.GetLoseText().empty())
            m_stall += ": the level was lost";
    }
}
