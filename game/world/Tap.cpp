/*
 * Lets a worker open a valve for 50 food and then clears the barriers that share its name. The
 * base class counts the work down, and its result decides here whether the wheel turns on or the
 * barriers go.
 */
#include "game/world/Tap.h"

#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "game/scene/OrderStatus.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

cTap::cTap(cBaseWidget* owner) : cGameObject(owner), m_price(4)
{
    SetLayer(6);
}

void cTap::Init(const std::string& typeName)
{
    cGameObject::Init(typeName);
    AddAnimation("base", "tap");
    PlayAnimation("base", ANIM_LOOP);
    SetFootprint(1, 1);
    m_price.amounts[RES_FOOD] = 50;
    SetWorkTime(5.0f);
    m_progressOffset = vec2{0.0f, -16.0f};
}

cResources cTap::GetPrice()
{
    return m_price;
}

int32_t cTap::CheckOrder()
{
    // State 1 is the opened valve: it refuses further orders and, in GetHintText, shows no hint.
    if (GetState() == 1)
        return ORDER_NOTHING_TO_DO;
    return cGameObject::CheckOrder();
}

std::string cTap::GetHintText()
{
    if (GetWorkLeft() > 0.0f || GetState() == 1)
        return std::string();
    const cLevelWidget* level = GetLevel();
    return (*gLocaleTable)[GetTypeName()] + "\n" + (*gLocaleTable)["Price"] + ": " +
           ResourcesToCostText(m_price, level ? level->GetStock() : cResources(4));
}

int32_t cTap::UpdateWork(float dt)
{
    const int32_t result = cGameObject::UpdateWork(dt);
    // Result 1 is a step of work in progress. Update is empty, so the animation moves on just
    // here.
    if (result == 1)
        m_counter.Step(dt);
    // Other nonzero results pass through untouched; 0 means the work is done.
    if (result != 0 || !g_vamirWidget)
        return result;
    // An unnamed valve would open every unnamed barrier of the level.
    if (GetName().empty())
        Log("cTap", "^5", "Tap without a name opens nothing");
    else
        g_vamirWidget->SwitchBarriers(GetName(), false);
    return result;
}
