/*
 * Adds price, tint, shadow and level counts to the wandering animal. Init adds the animal to the
 * level's count of free ones of its kind, and entering ANIMAL_CAUGHT takes it off again through
 * CountCaught. The other states go to the base class, so walking and looking about work as for the
 * decorative animal. Init needs g_middle and g_vamirWidget to be set beforehand.
 */
#include "game/world/AnimalEx.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Tolvar.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/RandomDraw.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

cAnimalEx::cAnimalEx(cBaseWidget* owner) : cWanderingAnimal(owner), m_price(g_middle->GetResourceKindCount())
{
    m_directionCount = 8;
    m_layer = 6;
}

void cAnimalEx::Init(const std::string& typeName)
{
    cWanderingAnimal::Init(typeName);
    AddKindAnimations(typeName, 8);
    m_price.Clear();
    if (typeName == "chip")
    {
        m_price.amounts[RES_MONEY] = 100;
        g_vamirWidget->AddFreeChips(1);
    }
    else if (typeName == "rabbit")
    {
        m_shadowOffset = vec2{0.0f, -5.0f};
        m_price.amounts[RES_MONEY] = 100;
        g_vamirWidget->AddFreeRabbits(1);
    }
    // The shadow is a still sprite of its own, drawn by Render at m_shadowOffset from the animal.
    m_shadow.SetSprite("animal_shadow", ANIM_STOP, false);
    // One run of the worker's gather animation catches it.
    SetWorkTime(g_middle->GetSpriteDuration("worker_gather0"));
    SetState(ANIMAL_ALERT);
}

void cAnimalEx::PickTint()
{
    // The two draws may pick the same channel, so one or two are bright and at least one stays
    // dim. A tint is therefore never white, the colour Update takes to mean not tinted yet.
    bool bright[3] = {false, false, false};
    bright[RandomRaw() % 3] = true;
    bright[RandomRaw() % 3] = true;
    uint32_t color = 0xFF000000u;
    for (int channel = 0; channel < 3; ++channel)
    {
        // With a random value of 0.5 a bright channel gets 0.85, which is byte 216, and a dim one
        // 0.25, which is byte 63.
        const float value = RandomFraction() * 0.3f + (bright[channel] ? 0.7f : 0.1f);
        const uint32_t byte = static_cast<uint32_t>(static_cast<int32_t>(value * 255.0f)) & 0xFFu;
        // Channel 0 lands in bits 16 to 23 and channel 2 in the lowest byte; the bytes do not
        // overlap, so adding works like OR.
        color += byte << (8 * (2 - channel));
    }
    SetColor(color, 0xFFFFFFFFu);
}

void cAnimalEx::Update()
{
    if (GetData() != 0 && m_color == 0xFFFFFFFFu)
        PickTint();
    Wander();
    cMan::Update();
}

void cAnimalEx::Render()
{
    // Drawn before the animal so that it lies beneath, and left out while there is no animation.
    if (m_animation)
    {
        const vec2 position = GetPosition();
        m_shadow.Draw(GetOwnerBatch(), vec2{position.x + m_shadowOffset.x, position.y + m_shadowOffset.y},
                      0xFFFFFFFFu);
    }
    cObject::Render();
}

int32_t cAnimalEx::HitTest(const vec2& point)
{
    return GetBounds(-1).Contains(point) ? 1 : 0;
}

std::string cAnimalEx::GetHintText()
{
    std::string text = (*gLocaleTable)[Format("%s_%s", GetTypeName(), GetData() != 0 ? "color" : "clear")];
    if (!m_price.IsEmpty())
        text += "\n" + (*gLocaleTable)["Price"] + ": " + ResourcesToCostText(m_price, g_vamirWidget->GetStock());
    return text;
}

int32_t cAnimalEx::OnStateChange(int32_t oldState, int32_t newState)
{
    // A caught animal skips the base class and with it the directed animations.
    if (newState != ANIMAL_CAUGHT)
        return cWanderingAnimal::OnStateChange(oldState, newState);
    SwitchAnimation("none");
    PlaySoundOnce(GetTypeName() == "chip" ? "take_chip" : "take_rabbit");
    GetOwner()->PostEvent(WEVT_RECOUNT_TASKS, OBJ_ANIMAL_EX);
    CountCaught();
    return 0;
}

void cAnimalEx::CountCaught()
{
    const std::string& kind = GetTypeName();
    bool last = false;
    eLevelAwardRule rule = AWARD_LAST_CHIP;
    // The call returns the count after the change, so zero or less means that this was the last
    // one.
    if (kind == "chip")
        last = g_vamirWidget->AddFreeChips(-1) <= 0;
    else if (kind == "rabbit")
    {
        last = g_vamirWidget->AddFreeRabbits(-1) <= 0;
        rule = AWARD_LAST_RABBIT;
    }
    else
        return;
    // The award is looked up only for the last animal, by level name and rule; most catches end
    // with a null award.
    const LevelAward* award = last ? FindLevelAward(GetOwner()->GetLevelName(), rule) : nullptr;
    if (award && g_tolvar)
        g_tolvar->CompleteAchievement(award->achievement);
}
