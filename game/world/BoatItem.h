#pragma once
// Something floating on the water that the boat fetches for gas: a raft of wood that sways,
// or a school of fish.

#include "game/scene/GameObject.h"
#include "game/scene/Resources.h"

class cBoatItem : public cGameObject
{
public:
    explicit cBoatItem(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_BOAT_ITEM; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_BOAT_ITEM || cGameObject::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2& point) override;
    rect GetHintRect(int32_t part) override;
    cResources GetPrice() override { return m_price; }
    cResources GetProfit() override { return m_profit; }
    int32_t CheckOrder() override;
    // The boat's trip while the item floats in sight and nobody called the boat for it.
    eJob GetJob() override;
    // The boat's loading countdown.
    int32_t UpdateWork(float dt) override;
    std::string GetHintText() override;

    bool IsVisible() const { return m_visible; }
    bool IsFish() const { return m_fish; }

private:
    bool m_visible = true;
    float m_bobPhase = 0.0f;
    cResources m_price;
    cResources m_profit;
    bool m_fish = false;
};
