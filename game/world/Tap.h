#pragma once
// A valve: a worker turns it open for a price, and every barrier named like it is cleared.

#include "game/scene/GameObject.h"
#include "game/scene/Resources.h"

class cTap : public cGameObject
{
public:
    explicit cTap(cBaseWidget* owner);

    // The wheel turns only while a worker turns it.
    void Update() override {}
    int32_t GetTypeId() const override { return OBJ_TAP; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_TAP || cGameObject::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    cResources GetPrice() override;
    int32_t CheckOrder() override;
    std::string GetHintText() override;
    int32_t UpdateWork(float dt) override;

private:
    cResources m_price;
};
