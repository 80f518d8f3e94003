#pragma once
// The level object that draws the cell grid overlay of its level screen.

#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"

class cLevelWidget;

class cRenderArea : public cObject
{
public:
    explicit cRenderArea(cLevelWidget* level);

    void Render() override;
    int32_t GetTypeId() const override { return OBJ_RENDER_AREA; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_RENDER_AREA || cObject::IsKindOf(type);
    }

private:
    cLevelWidget* m_level;
};
