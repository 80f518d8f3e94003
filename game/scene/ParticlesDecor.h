#pragma once
// Scenery that is nothing but a particle effect standing at a point: drifting fog, falling
// snow or leaves, a chimney's smoke. Its type name is the effect's preset text.

#include "game/scene/Object.h"
#include "game/scene/ParticleEffect.h"

#include <memory>

class cParticlesDecor : public cObject
{
public:
    explicit cParticlesDecor(cBaseWidget* owner) : cObject(owner) {}

    void Update() override {}
    // The emitters follow the object; the particles advance with the frame time.
    void Tick(float dt) override;
    void Render() override;
    // The particle count over the object, then the editor frame.
    void RenderEditorInfo() override;
    int32_t GetTypeId() const override { return OBJ_PARTICLES_DECOR; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_OBJECT || type == OBJ_PARTICLES_DECOR;
    }
    // A new effect from the type name; a text no preset takes gives one that shows nothing.
    void Init(const std::string& typeName) override;
    // A square about the position: side 100 with an effect, 40 without.
    rect GetBounds(int32_t frame) const override;

    cParticleEffect* GetEffect() const { return m_effect.get(); }
    // The high-water + 1 of the generic system, else of the atlas system, else 0.
    int32_t GetParticleCount() const;

private:
    std::unique_ptr<cParticleEffect> m_effect;
};
