#pragma once
// The pulsing frame around the game object under the cursor: frame 1 of the sprite
// "highlight" when an order can be given to it, frame 0 when it would be refused.

#include "game/framework/SpriteInfoEx.h"
#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"

class cLevelWidget;

class cRenderHighlight : public cObject
{
public:
    // Registers itself as the level's highlight marker.
    explicit cRenderHighlight(cLevelWidget* level);

    void Update() override;
    void Render() override;
    int32_t GetTypeId() const override { return OBJ_RENDER_HIGHLIGHT; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_RENDER_HIGHLIGHT || cObject::IsKindOf(type);
    }

    float GetPhase() const { return m_phase; }

private:
    cLevelWidget* m_level;
    cSpriteInfoEx m_sprite;
    float m_phase = 0.0f;
};
