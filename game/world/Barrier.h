#pragma once
// An obstacle that closes grid cells: stones and trees a worker clears, bridges a worker
// builds, the rock only dynamite removes, fire patches a firefighter puts out and fog a tap
// switches off. The type name finds its row in the kinds' table, which holds its rules; every
// change of the paths is posted.

#include "game/framework/SpriteAnim.h"
#include "game/scene/GameObject.h"
#include "game/scene/ParticleEffect.h"
#include "game/scene/Resources.h"
#include "game/scene/WorldKinds.h"

#include <memory>

class cSpriteEffectList;

class cBarrier : public cGameObject
{
public:
    explicit cBarrier(cBaseWidget* owner);
    ~cBarrier() override;

    void Update() override;
    void Render() override;
    void RenderOverlay() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_BARRIER; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_BARRIER || cGameObject::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    uint32_t GetColor() const override;
    rect GetBounds(int32_t frame) const override;
    void GetQuad(vec2 out[4], int32_t frame) const override;
    int32_t HitTest(const vec2& point) override;
    int32_t OnStateChange(int32_t oldState, int32_t newState) override;
    int32_t CheckOrder() override;
    cResources GetPrice() override;
    cResources GetProfit() override;
    std::string GetHintText() override;
    int32_t UpdateWork(float dt) override;
    float GetApproachRadius() override;
    rect GetHighlightRect() override;
    // A firefighter for a fire patch or anything burning, a worker for a barrier still
    // standing (the dynamite rock too, though only its dynamite takes the order).
    eJob GetJob() override;
    void CancelWork() override;

    // The plain game-object check, without the barrier's own rules (the dynamite asks it).
    virtual int32_t CheckOrderBase();
    virtual bool CanCatchFire();
    virtual bool IsBurning();
    virtual void StartFire();
    // A bridge falls apart frame by frame, one every 2 s.
    virtual void StartBridge();

    bool IsArea() const { return m_area; }
    bool IsDynamite() const { return m_dynamite; }
    bool IsFlammable() const { return m_flammable; }
    bool DisappearsWhenCleared() const { return m_disappears; }
    bool IsShowingDynamite() const { return m_showDynamite; }
    bool IsCollapsing() const { return m_collapsing; }
    float GetFuseLeft() const { return m_fuseLeft; }
    float GetBurnLeft() const { return m_burnLeft; }
    float GetBurnTime() const { return m_burnTime; }
    float GetBrightness() const { return m_brightness; }
    const cParticleEffect& GetEffect(int index) const { return m_effects[index]; }
    const cSpriteEffectList* GetExplosions() const { return m_explosions.get(); }

private:
    bool IsCleared() const { return GetState() == 1; }
    bool HasRole(eBarrierRole role) const;
    void PutOut();
    void UpdateEffects();
    void UpdateFuse();
    bool IsBurningDown() const;
    // The level's counter of this kind, if it has one.
    void CountCleared();

    cResources m_price;
    cResources m_profit;
    bool m_disappears = false;
    cParticleEffect m_effects[2];
    bool m_dynamite = false;
    float m_fuseLeft = 0.0f;
    float m_explosionGap = 0.0f;
    cSpriteAnim m_dynamiteSprite;
    // The poison fog's skull, shown in the gas while it stands.
    cSpriteAnim m_poisonSign;
    std::unique_ptr<cSpriteEffectList> m_explosions;
    bool m_showDynamite = false;
    bool m_flammable = false;
    bool m_burning = false;
    float m_burnLeft = 0.0f;
    float m_burnTime = 0.0f;
    float m_brightness = 1.0f;
    bool m_area = false;
    bool m_collapsing = false;
    float m_collapseTimer = 0.0f;
    // The kind's row; null for a name the table does not know, which plays as a bare barrier.
    const cWorldKind* m_kind = nullptr;
    int32_t m_counter = BARRIER_COUNT_NONE;
};
