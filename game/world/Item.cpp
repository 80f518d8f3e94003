/*
 * Implements a thing on the map that is used up by one piece of work. Init turns the type name
 * into what the item gives: an amount of one resource, the dynamite flag or a bonus number, and
 * the other methods branch on those. m_visible is the shared switch: UpdateWork clears it, and a
 * hidden item is neither drawn nor hit and has an empty hint rectangle.
 */
#include "game/world/Item.h"

#include "engine/base/FixedStep.h"
#include "engine/gui/LocaleTable.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/RandomDraw.h"
#include "game/world/Barrier.h"
#include "game/world/Build.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

#include <cmath>

namespace
{
constexpr float kTwoPi = 6.2831855f;
constexpr float kBobStep = 0.06666667f;

const char* const kResourceKinds[] = {"food", "wood", "money", "gas"};
const char* const kBonusKinds[] = {"bonus_fast_people", "bonus_fast_food",       "bonus_fast_wood",
                                   "bonus_fast_money",  "bonus_fast_helicopter", "bonus_fast_boat"};
}  // namespace

cItem::cItem(cBaseWidget* owner) : cGameObject(owner), m_profit(4)
{
}

void cItem::Init(const std::string& typeName)
{
    cGameObject::Init(typeName);
    AddAnimation("life", typeName);
    // The place in kResourceKinds is the index into the amounts, so "wood" sets amounts[1] to 20.
    // A name outside the list leaves the profit as constructed.
    for (int kind = 0; kind < 4; ++kind)
        if (typeName == kResourceKinds[kind])
            m_profit.amounts[static_cast<size_t>(kind)] = 20;
    m_dynamite = typeName == "dynamite";
    // The place in kBonusKinds is the number given to StartBonus, so the order matters:
    // "bonus_fast_helicopter" is 4, the number cHelicopter passes to its base.
    for (int bonus = 0; bonus < 6; ++bonus)
        if (typeName == kBonusKinds[bonus])
            m_bonus = bonus;
    if (m_bonus >= 0)
        m_overlay.SetSprite("bonus", ANIM_LOOP, false);
    m_bobPhase = RandomFraction() * kTwoPi;
    SwitchAnimation("life");
}

void cItem::Update()
{
    cGameObject::Update();
    if (m_bonus < 0)
        return;
    m_overlay.counter.Step(kFixedStep);
    m_bobPhase += kBobStep;
    // Each update adds 1/15 of a radian, so from phase 0 the bob starts over after 95 updates,
    // swinging 5 units either way.
    if (m_bobPhase >= kTwoPi)
        m_bobPhase = 0.0f;
    SetOffsetXY(0.0f, std::sin(m_bobPhase) * 5.0f);
}

void cItem::Render()
{
    if (!m_visible)
        return;
    if (m_bonus < 0)
    {
        cGameObject::Render();
        return;
    }
    RenderTransformed();
    m_overlay.Draw(GetOwner()->GetBatch(), GetPosition(), GetColor());
}

int32_t cItem::HitTest(const vec2& point)
{
    if (!m_visible || !GetAnimation())
        return 0;
    const rect r = GetBounds(-1);
    // The whole rectangle counts, its transparent parts too, but not its edges.
    return point.x > r.x && point.x < r.x + r.w && point.y > r.y && point.y < r.y + r.h ? 1 : 0;
}

rect cItem::GetHintRect(int32_t part)
{
    (void)part;
    return m_visible ? GetBounds(-1) : rect{};
}

cResources cItem::GetProfit()
{
    return m_profit;
}

std::string cItem::GetHintText()
{
    std::string text = (*gLocaleTable)[GetTypeName()] + "\n" + GetUseText();
    if (!m_profit.IsEmpty())
        text += "\n" + (*gLocaleTable)["Profit"] + ": " + ResourcesToText(m_profit, true);
    return text;
}

std::string cItem::GetUseText() const
{
    if (m_dynamite)
        return LocaleString("dynamite_use");
    if (m_bonus >= 0)
        return LocaleString("bonus_use") + "\n" + LocaleString("hud_" + GetTypeName());
    return LocaleString("item_use");
}

int32_t cItem::CheckOrder()
{
    const int32_t status = cGameObject::CheckOrder();
    if (status != ORDER_ALLOWED || !m_dynamite)
        return status;
    auto* rock = g_vamirWidget ? dynamic_cast<cBarrier*>(g_vamirWidget->GetDynamiteBarrier()) : nullptr;
    // A rock already blown up needs no more dynamite.
    if (!rock || rock->GetState() == 1)
        return ORDER_NOTHING_TO_DO;
    // The rock must be reachable as well as the dynamite. Its blocked path gets a code of its own,
    // so that it is not taken for a blocked path to the item.
    const int32_t rockStatus = rock->CheckOrderBase();
    return rockStatus == ORDER_PATH_BLOCKED ? ORDER_DYNAMITE_BLOCKED : rockStatus;
}

int32_t cItem::UpdateWork(float dt)
{
    (void)dt;
    // Taken once: a second worker at a hidden item finds nothing.
    if (!m_visible)
        return 0;
    // Hidden before the building hears of it, so that a building which shows the item again while
    // handling the message is not overruled.
    m_visible = false;
    if (m_building)
        m_building->OnMessage(OBJMSG_ITEM_TAKEN, reinterpret_cast<intptr_t>(this));
    if (g_vamirWidget)
    {
        if (m_bonus >= 0)
            g_vamirWidget->StartBonus(m_bonus, this);
        if (m_dynamite)
            g_vamirWidget->SetDynamiteTaken();
    }
    return 0;
}
