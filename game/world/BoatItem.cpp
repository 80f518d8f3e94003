/*
 * Runs a raft of wood or a school of fish until the boat has loaded it. Init sets the pictures,
 * price, yield and loading time by type name, and each finished animation picks the next one at
 * random. When the work countdown ends, the item is only marked invisible: the object stays, but
 * it is no longer drawn, hit, hinted or offered as a job.
 */
#include "game/world/BoatItem.h"

#include "engine/base/FixedStep.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/Middle.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/RandomDraw.h"
#include "game/world/JobCheck.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

#include <cmath>

namespace
{
constexpr float kTwoPi = 6.2831855f;

bool Inside(const rect& r, const vec2& point)
{
    return point.x > r.x && point.x < r.x + r.w && point.y > r.y && point.y < r.y + r.h;
}
}  // namespace

cBoatItem::cBoatItem(cBaseWidget* owner) : cGameObject(owner), m_price(4), m_profit(4)
{
}

void cBoatItem::Init(const std::string& typeName)
{
    cGameObject::Init(typeName);
    // Any other name gets no pictures of its own and keeps the price and profit from the
    // constructor.
    if (typeName == "wood" || typeName == "fish")
    {
        m_fish = typeName == "fish";
        // Wood has the same picture under all three names, so the random choice in OnMessage needs
        // no special case for it.
        AddAnimation("idle", m_fish ? "boat_fish_idle" : "boat_wood");
        AddAnimation("action0", m_fish ? "boat_fish_action0" : "boat_wood");
        AddAnimation("action1", m_fish ? "boat_fish_action1" : "boat_wood");
        m_price = JobPrice(JOB_BOAT_TRIP, CALLEE_BOAT_ITEM);
        m_profit.amounts[m_fish ? RES_FOOD : RES_WOOD] = 80;
        SetWorkTime(2.0f);
    }
    // A random start keeps several rafts from swaying in step.
    m_bobPhase = RandomFraction() * kTwoPi;
    PlayAnimation("idle", ANIM_ONCE);
}

int32_t cBoatItem::OnMessage(int32_t message, intptr_t data)
{
    if (message == OBJMSG_ANIM_END)
    {
        // The second draw is separate from the first: roughly a tenth of the picks are action0, a
        // tenth of the rest action1, and the others idle. Each plays once, so its end brings the
        // next pick.
        if (g_middle->Random(0, 100) > 90)
            PlayAnimation("action0", ANIM_ONCE);
        else if (g_middle->Random(0, 100) <= 90)
            PlayAnimation("idle", ANIM_ONCE);
        else
            PlayAnimation("action1", ANIM_ONCE);
    }
    return cGameObject::OnMessage(message, data);
}

void cBoatItem::Update()
{
    cGameObject::Update();
    // Fish move by their animations alone; only the raft tilts, up to 9 degrees, and drifts by 2
    // units.
    if (m_fish)
        return;
    m_bobPhase += kFixedStep;
    if (m_bobPhase >= kTwoPi)
        m_bobPhase = 0.0f;
    SetAngle(std::cos(4.0f * m_bobPhase) * 0.15707964f);
    SetOffset(vec2{std::cos(3.0f * m_bobPhase) * 2.0f, std::sin(4.0f * m_bobPhase) * 2.0f});
}

void cBoatItem::Render()
{
    if (m_visible)
        RenderTransformed();
}

int32_t cBoatItem::HitTest(const vec2& point)
{
    if (!m_visible)
        return 0;
    // Fish take a click anywhere inside the highlight rectangle, its edges excluded.
    if (m_fish)
        return Inside(GetHighlightRect(), point) ? 1 : 0;
    return cGameObject::HitTest(point);
}

rect cBoatItem::GetHintRect(int32_t part)
{
    (void)part;
    return m_visible ? GetBounds(-1) : rect{};
}

int32_t cBoatItem::CheckOrder()
{
    if (GetJob() == JOB_NONE)
        return ORDER_NOTHING_TO_DO;
    return CheckCall(JOB_BOAT_TRIP, *this, true);
}

eJob cBoatItem::GetJob()
{
    return m_visible && GetState() != 0 ? JOB_BOAT_TRIP : JOB_NONE;
}

int32_t cBoatItem::UpdateWork(float dt)
{
    const int32_t result = cGameObject::UpdateWork(dt);
    // 1 and 2 mean the work goes on; any other result counts as loaded. The boat waits for the 0
    // returned here before it asks to go home.
    if (result == 1 || result == 2)
        return result;
    m_visible = false;
    return 0;
}

std::string cBoatItem::GetHintText()
{
    if (GetState() == 0)
        return std::string();
    const cLevelWidget* level = GetLevel();
    // Without a level the cost is compared with a newly made stock of four kinds.
    const cResources stock = level ? level->GetStock() : cResources(4);
    std::string text = (*gLocaleTable)[GetTypeName()] + "\n";
    if (!m_price.IsEmpty())
        text += (*gLocaleTable)["Price"] + ": " + ResourcesToCostText(m_price, stock) + "\n";
    if (!m_profit.IsEmpty())
        text += (*gLocaleTable)["Profit"] + ": " + ResourcesToText(m_profit, true);
    return text;
}
