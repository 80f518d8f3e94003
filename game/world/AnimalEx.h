#pragma once
// A chipmunk or a rabbit a worker can catch for a price. A nonzero data value makes it a
// coloured one with a random tint; the last one of a kind caught on its level may complete an
// achievement.

#include "game/scene/Resources.h"
#include "game/world/Animal.h"

class cAnimalEx : public cWanderingAnimal
{
public:
    explicit cAnimalEx(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    int32_t GetTypeId() const override { return OBJ_ANIMAL_EX; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_ANIMAL_EX || cMan::IsKindOf(type); }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2& point) override;
    int32_t OnStateChange(int32_t oldState, int32_t newState) override;
    cResources GetPrice() override { return m_price; }
    std::string GetHintText() override;
    float GetApproachRadius() override { return 0.0f; }

    const vec2& GetShadowOffset() const { return m_shadowOffset; }

private:
    // Once, on the first step of a coloured animal: one or two bright channels.
    void PickTint();
    // The level's count of this kind after one is caught, and the achievement of the last.
    void CountCaught();

    cResources m_price;
    vec2 m_shadowOffset;
};
