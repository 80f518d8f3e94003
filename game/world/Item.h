#pragma once
// A pickup on the map; a product item belongs to the building that makes it reappear.

#include "game/scene/GameObject.h"

class cBuild;

class cItem : public cGameObject
{
public:
    using cGameObject::cGameObject;

    void Render() override;
    int32_t GetTypeId() const override { return OBJ_ITEM; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_ITEM || cGameObject::IsKindOf(type);
    }
    int32_t HitTest(const vec2& point) override;

    // False once taken, until its building brings it back.
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    cBuild* GetBuilding() const { return m_building; }
    void SetBuilding(cBuild* building) { m_building = building; }

private:
    bool m_visible = true;
    cBuild* m_building = nullptr;
};
