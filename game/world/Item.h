#pragma once
// A pickup on the map: a resource bundle a worker carries home, the dynamite for the rock, or
// a bonus that starts one of the level's timed bonuses. A product item belongs to the
// building that makes it reappear.

#include "game/framework/SpriteAnim.h"
#include "game/scene/GameObject.h"
#include "game/scene/Resources.h"

class cBuild;

class cItem : public cGameObject
{
public:
    explicit cItem(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    int32_t GetTypeId() const override { return OBJ_ITEM; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_ITEM || cGameObject::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2& point) override;
    rect GetHintRect(int32_t part) override;
    cResources GetProfit() override;
    std::string GetHintText() override;
    int32_t CheckOrder() override;
    // Taking it is instant.
    int32_t UpdateWork(float dt) override;

    // False once taken, until its building brings it back.
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    cBuild* GetBuilding() const { return m_building; }
    void SetBuilding(cBuild* building) { m_building = building; }
    // The bonus kind it starts, -1 for a resource or the dynamite.
    int32_t GetBonus() const { return m_bonus; }
    bool IsDynamite() const { return m_dynamite; }
    float GetBobPhase() const { return m_bobPhase; }

private:
    // What taking it does: the stock's gain, the rock's blast or the bonus's thirty seconds.
    std::string GetUseText() const;

    bool m_visible = true;
    cResources m_profit;
    cBuild* m_building = nullptr;
    int32_t m_bonus = -1;
    cSpriteAnim m_overlay;
    bool m_dynamite = false;
    float m_bobPhase = 0.0f;
};
