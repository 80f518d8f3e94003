#include "tools/player/PlanRunner.h"

#include "compat/win32/Win32Test.h"
#include "engine/base/PictureArea.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/render/Render.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/OrderStatus.h"
#include "game/world/Build.h"
#include "game/world/Person.h"

#include <cstdio>
#include <vector>

namespace
{
// A GUI point (1024 x 768, y up) as the client pixel the screen reads it from.
void GuiToClient(const vec2& point, int& x, int& y)
{
    const int w = g_render ? g_render->FullViewport().width : 1024;
    const int h = g_render ? g_render->FullViewport().height : 768;
    const PictureColumns picture = PictureColumnsOf(w, h);
    x = static_cast<int>(point.x * static_cast<float>(picture.width) / 1024.0f) + picture.start;
    y = static_cast<int>((1.0f - point.y / 768.0f) * static_cast<float>(h));
}


constexpr int kAnyEvery = 10;  // frames between the general strategy's clicks
constexpr int kOrderFrames = 3;  // frames a released click waits for the game to count its order

// A control of a shown window that a press there would land on instead of the level.
bool IsUnderPanel(const vec2& point)
{
    cGUI* gui = g_game ? g_game->GetGUI() : nullptr;
    if (!gui)
        return false;
    for (vgk::cWindow* window = gui->FirstWnd(); window; window = gui->NextWnd(window))
    {
        if (!gui->IsWndShown(window->GetName()))
            continue;
        for (unsigned i = 0; i < window->GetCtrlCount(); ++i)
        {
            const vgk::cCtrl* control = window->GetCtrl(i);
            if (control->TestFlag(vgk::CTRL_VISIBLE) && !control->TestFlag(vgk::CTRL_IGNORED) &&
                control->HitTest(point.x, point.y))
                return true;
        }
    }
    return false;
}

// The stock covers the object's price once the orders queued and not yet paid are paid: a
// person does not spend the same wood twice while the workers are busy.
bool CoversQueuedOrdersToo(cVamirWidget& level, cObject* object)
{
    cResources need = static_cast<cGameObject*>(object)->GetPrice();
    for (const cOrder& order : level.GetOrders())
    {
        if (order.unit)
            continue;
        const cResources price = order.target->GetPrice();
        for (size_t i = 0; i < need.amounts.size() && i < price.amounts.size(); ++i)
            need.amounts[i] += price.amounts[i];
    }
    return level.HasResources(need);
}

// The world point of a slot button that a press would send a person to, anywhere.
bool FindFreeSlot(cVamirWidget& level, vec2& button, cObject*& building, int32_t& part)
{
    std::vector<cObject*> buildings;
    level.FindObjectsOfType(buildings, OBJ_BUILD, -1);
    for (cObject* object : buildings)
        if (FindFreeSlotOf(level, object, button, part))
        {
            building = object;
            return true;
        }
    return false;
}

// What the screen would hover at the world point: the last object in layer order it hits.
cObject* TopObjectAt(cVamirWidget& level, const vec2& point)
{
    std::vector<cObject*> all;
    level.FindObjectsOfType(all, OBJ_OBJECT, -1);
    cObject* top = nullptr;
    for (cObject* other : all)
        if (other->HitTest(point) != 0)
            top = other;
    return top;
}

// The object's name, or its kind's where it has none.
std::string ObjectLabel(cObject* object)
{
    return object->GetName().empty() ? object->GetTypeName() : object->GetName();
}

bool IsSlotPart(cObject* object, int32_t part)
{
    return object->IsKindOf(OBJ_BUILD) && cBuild::IsSlotPart(part);
}

bool IsSameOrder(cObject* meant, cObject* hit)
{
    return meant->GetTypeId() == hit->GetTypeId() && meant->IsKindOf(OBJ_GAME_OBJECT) &&
           static_cast<cGameObject*>(meant)->GetJob() == static_cast<cGameObject*>(hit)->GetJob();
}
}  // namespace

bool FindFreeSlotOf(cVamirWidget& level, cObject* object, vec2& button, int32_t& part)
{
    if (!object->IsKindOf(OBJ_BUILD))
        return false;
    auto* building = static_cast<cBuild*>(object);
    for (int index = 0; index < 2; ++index)
    {
        part = index + cBuild::kFirstSlotPart;
        if (level.TestOrder(building, part) != ORDER_ALLOWED)
            continue;
        const vec2 position = building->GetPosition();
        const vec2 offset = building->GetSlot(index).GetOffset();
        button = vec2{position.x + offset.x, position.y + offset.y};
        if (TopObjectAt(level, button) == building && building->HitTest(button) == part &&
            !IsUnderPanel(level.WorldToScreen(button)))
            return true;
    }
    return false;
}

bool TakesOrder(cVamirWidget& level, cObject* object)
{
    return object->IsKindOf(OBJ_GAME_OBJECT) && level.TestOrder(static_cast<cGameObject*>(object), 1) == ORDER_ALLOWED;
}

static bool FindSpotInSight(cVamirWidget& level, cObject* object, vec2& spot)
{
    // Its own spot first; where something else is drawn over it there (another's flames, a
    // unit passing), a person clicks a part of it still in view, so a few points nearby too.
    static const vec2 kNearby[] = {{0, 0},   {0, -8}, {0, -16}, {-8, 0},  {8, 0},    {-8, -8}, {8, -8},
                                   {0, 8},   {0, -24}, {-16, 0}, {16, 0}, {-16, -16}, {16, -16}, {0, -32}};
    const vec2 position = object->GetPosition();
    for (const vec2& offset : kNearby)
    {
        const vec2 candidate{position.x + offset.x, position.y + offset.y};
        // On a building, its body: a press on a slot button would send a person instead.
        if (TopObjectAt(level, candidate) == object && !IsSlotPart(object, object->HitTest(candidate)) &&
            !IsUnderPanel(level.WorldToScreen(candidate)))
        {
            spot = candidate;
            return true;
        }
    }
    spot = position;
    return false;
}

bool IsInSight(cVamirWidget& level, cObject* object)
{
    vec2 spot;
    return FindSpotInSight(level, object, spot);
}

vec2 ClickSpot(cVamirWidget& level, cObject* object)
{
    vec2 spot;
    FindSpotInSight(level, object, spot);
    return spot;
}

bool TakesClick(cVamirWidget& level, cObject* object)
{
    // The order procedure's test mode, as the click would run it; then what the person keeps
    // back for the orders still waiting.
    return object->IsKindOf(OBJ_GAME_OBJECT) &&
           level.CanGiveOrder(static_cast<cGameObject*>(object), 1, false) && IsInSight(level, object) &&
           CoversQueuedOrdersToo(level, object);
}

cObject* FindPlanObject(cVamirWidget& level, const std::string& name, bool orderable)
{
    std::vector<cObject*> found;
    if (level.FindObjectsByName(found, name, -1) == 0)
        level.FindObjectsByTypeName(found, name, -1);
    if (orderable)
        for (cObject* object : found)
            if (TakesClick(level, object))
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
    case cPlanStep::KEEP:
        return false;
    case cPlanStep::KEEP_SLOTS:
        return true;
    }
    return false;
}

void QueueClick(const vec2& guiPoint, std::deque<cPlayerInput>& input, cObject* aim, int32_t aimPart)
{
    int x = 0;
    int y = 0;
    GuiToClient(guiPoint, x, y);
    input.push_back({WM_MOUSEMOVE, 0, x, y});
    input.push_back({0, 0, x, y});  // a frame for the hover
    input.push_back({WM_LBUTTONDOWN, 0, x, y});
    input.push_back({WM_LBUTTONUP, 0, x, y, aim, aimPart, aim ? ObjectLabel(aim) : std::string()});
    // Steps for the order to be queued and the target marked before the next choice.
    input.push_back({0, 0, x, y});
    input.push_back({0, 0, x, y});
}

std::string PressFault(const cPlayerInput& release, cObject* landed, int32_t landedPart, bool leaveThreats)
{
    if (!release.aim || !landed)
        return std::string();
    const auto what = [](const std::string& name, bool slot, int32_t part) {
        return slot ? "slot button " + std::to_string(part - 1) + " of " + name : name;
    };
    const bool meantSlot = IsSlotPart(release.aim, release.aimPart);
    // The fire broke out or the raider came under the press: the click would answer it.
    if (leaveThreats && IsThreat(landed))
        return "a press meant for " + what(release.aimName, meantSlot, release.aimPart) +
               " would answer the threat at " + ObjectLabel(landed);
    if (landed == release.aim && meantSlot == IsSlotPart(landed, landedPart) &&
        (!meantSlot || landedPart == release.aimPart))
        return std::string();
    // One hare for another, one burning tree for the next: the same order to the same kind.
    if (!meantSlot && !IsSlotPart(landed, landedPart) && IsSameOrder(release.aim, landed))
        return std::string();
    // The building caught fire or was raided under the press: its buttons went with it, and
    // the body takes the press as it would take anyone's.
    if (meantSlot && landed == release.aim &&
        !static_cast<cBuild*>(landed)->IsSlotButtonLive(release.aimPart - cBuild::kFirstSlotPart))
        return std::string();
    return "a press meant for " + what(release.aimName, meantSlot, release.aimPart) + " landed on " +
           what(ObjectLabel(landed), IsSlotPart(landed, landedPart), landedPart);
}

void cPlanRunner::Click(cVamirWidget& level, const vec2& point, cObject* aim, int32_t aimPart,
                        std::deque<cPlayerInput>& input)
{
    QueueClick(level.WorldToScreen(point), input, aim, aimPart);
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

void cPlanRunner::OnRelease(cObject* clicked)
{
    if (!m_aim || m_released)
        return;
    m_released = true;
    m_hit = clicked == m_aim;
}

void cPlanRunner::OnFrame(cVamirWidget& level, std::deque<cPlayerInput>& input)
{
    if (IsDone() || HasStalled())
        return;
    const cPlanStep& step = m_plan.GetSteps()[m_next];
    if (!m_begun)
        Begin(level);
    ++m_frames;
    if (m_aim && m_released)
    {
        const bool ordered = level.GetOrdersGiven() > m_ordersBefore;
        if (m_hit && !ordered && ++m_framesReleased < kOrderFrames)
            return;
        m_aim = nullptr;
        if (m_hit && ordered)
        {
            Finish(level, "clicked");
            return;
        }
        if (m_trace)
            std::printf("  %7.1f  %-7s %s\n", static_cast<double>(level.GetElapsedTime()), m_hit ? "refused" : "missed",
                        step.text.c_str());
    }
    if (step.kind == cPlanStep::KEEP)
    {
        m_kept.push_back(step.name);
        Finish(level, "kept");
        return;
    }
    if (m_frames % kAnyEvery == 0)
        for (const std::string& name : m_kept)
            if (cObject* object = FindPlanObject(level, name, true); object && TakesClick(level, object))
            {
                if (m_trace)
                    std::printf("  %7.1f  keep    %s\n", static_cast<double>(level.GetElapsedTime()), name.c_str());
                Click(level, ClickSpot(level, object), object, 1, input);
                return;
            }
    vec2 button;
    cObject* building = nullptr;
    int32_t part = 0;
    if (m_keepSlots && m_frames % kAnyEvery == 0 && FindFreeSlot(level, button, building, part))
    {
        if (m_trace)
            std::printf("  %7.1f  slot    %s %d\n", static_cast<double>(level.GetElapsedTime()),
                        ObjectLabel(building).c_str(), part - 1);
        Click(level, button, building, part, input);
        return;
    }
    if (step.kind == cPlanStep::CLICK || step.kind == cPlanStep::PRESS)
    {
        cObject* object = FindPlanObject(level, step.name, true);
        if (object && (step.kind == cPlanStep::PRESS || TakesClick(level, object)))
        {
            Click(level, ClickSpot(level, object), object, 1, input);
            if (step.kind == cPlanStep::PRESS)
            {
                Finish(level, "clicked");
                return;
            }
            m_aim = object;
            m_released = false;
            m_ordersBefore = level.GetOrdersGiven();
            m_framesReleased = 0;
            return;
        }
    }
    else if (step.kind == cPlanStep::CLICK_ANY && m_frames % kAnyEvery == 0)
    {
        if (cObject* object = PickOrderable(level, m_order, m_taste))
        {
            if (m_trace)
                std::printf("  %7.1f  any     %s\n", static_cast<double>(level.GetElapsedTime()),
                            object->GetTypeName().c_str());
            Click(level, ClickSpot(level, object), object, 1, input);
            return;
        }
    }
    else if (Done(step, level))
    {
        m_keepSlots = m_keepSlots || step.kind == cPlanStep::KEEP_SLOTS;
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
            m_stall += object ? ": order code " + std::to_string(level.TestOrder(static_cast<cGameObject*>(object), 1))
                              : ": no object " + step.name;
            if (object && TakesOrder(level, object) && !IsInSight(level, object))
                m_stall += ", out of sight";
        }
        if (level.HasLevelEnded() && !level.GetLoseText().empty())
            m_stall += ": the level was lost";
    }
}
