#pragma once
// A building of the played level: repaired and upgraded by workers, it earns income, makes
// its product item reappear and offers worker slots; burger bars and derricks can burn, and
// any economy building can be occupied by a marauder. Also the base of the stations.

#include "game/framework/SpriteAnim.h"
#include "game/scene/GameObject.h"
#include "game/scene/ParticleEffect.h"
#include "game/scene/Resources.h"
#include "game/world/WorkerSlot.h"

#include <string>

class cBatch;
class cItem;
class cMarauder;
class cPerson;

struct cWorldKind;

class cBuild : public cGameObject
{
public:
    explicit cBuild(cBaseWidget* owner);
    ~cBuild() override;

    void Update() override;
    void Render() override;
    void RenderOverlay() override;
    void RenderEditorInfo() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_BUILD; }
    bool IsKindOf(int32_t type) const override;
    void Init(const std::string& typeName) override;
    uint32_t GetColor() const override;
    // 1 for the body, kFirstSlotPart plus the slot's index for a slot button, 0 for a miss.
    int32_t HitTest(const vec2& point) override;
    static constexpr int32_t kFirstSlotPart = 2;
    static bool IsSlotPart(int32_t part) { return part == kFirstSlotPart || part == kFirstSlotPart + 1; }
    int32_t CheckOrder() override;
    cResources GetPrice() override;
    std::string GetHintText() override;
    // A slot button's popup opens beside that button.
    rect GetHintRect(int32_t part) override;
    rect GetHintCover() override;
    int32_t UpdateWork(float dt) override;
    // A cop for an occupant, a firefighter for a fire, a worker for a repair or an upgrade.
    eJob GetJob() override;
    void CancelWork() override;

    virtual void DrawBody();
    virtual void UpdateLevelStats();
    virtual bool AddWorker(cPerson* person, int index);
    // The slot (0 or 1) would take a person arriving now: offered, empty, and the building
    // intact, not at work, not burning and not occupied.
    bool CanTakeWorker(int index);
    // A press on the slot's button now sends a person there: the button is drawn, takes the
    // press rather than the building's body, and the slot would take the person.
    bool IsSlotButtonLive(int index);
    virtual bool IsIntact();
    virtual void SetPulse(bool on);
    virtual bool CanBeRaided();
    virtual bool IsOccupied();
    virtual void SetOccupant(cMarauder* marauder);
    virtual bool ToggleShake();
    virtual bool CanCatchFire();
    virtual bool IsBurning();
    virtual void StartFire();
    virtual void Collapse();

    int32_t GetLevel() const { return m_level; }
    int32_t GetMaxLevel() const { return m_maxLevel; }
    const cResources& GetIncome() const { return m_income; }
    cItem* GetItem() const { return m_item; }
    void SetItem(cItem* item) { m_item = item; }
    cMarauder* GetOccupant() const { return m_occupant; }
    float GetProductTimer() const { return m_productTimer; }
    float GetProductInterval() const { return m_productInterval; }
    float GetFireTimeLeft() const { return m_fireTimeLeft; }
    float GetFireDuration() const { return m_fireDuration; }
    void SetFireDuration(float seconds) { m_fireDuration = seconds; }
    float GetBrightness() const { return m_brightness; }
    bool IsCollapsing() const { return m_collapsing; }
    bool IsPulsing() const { return m_pulsing; }
    float GetShakeFrom() const { return m_shakeFrom; }
    bool AreSlotButtonsShown() const { return m_slotButtonsShown; }
    void ShowSlotButtons(bool shown) { m_slotButtonsShown = shown; }
    cWorkerSlot& GetSlot(int index) { return m_slots[index]; }
    const cParticleEffect& GetBuildSmoke() const { return m_buildSmoke; }
    const cParticleEffect& GetFireEffect(int index) const { return m_fire[index]; }

protected:
    // The pictures of every level of the kind, intact and broken, and its footprint.
    void UseKindPictures(const cWorldKind& kind);
    // Only the pause stops fires, production and slots; holding the mouse button does not.
    bool IsLevelPaused();
    // The level's stock covers the price of the next job.
    bool IsAffordable();
    void ReleaseSlots(bool alarm);
    void ResetSlots();
    void PlayLevelAnimation(int mode);
    std::string GetPriceLine();
    // Max and start level from the tag "max;start", kept within the levels the sprites have.
    void ReadTag();
    // A station's, port's or the terminal's next job, the repair or an upgrade, from its kind's
    // row: no income, product or worker slots.
    void UpdateFacilityStats();

    int32_t m_level = -1;
    int32_t m_maxLevel = 0;
    cResources m_price;
    cResources m_income;
    cItem* m_item = nullptr;
    float m_productTimer = 0.0f;
    float m_productInterval = 0.0f;
    cSpriteAnim m_unitIcon;
    cSpriteAnim m_repairIcon;
    cSpriteAnim m_upgradeIcon;
    float m_iconPhase = 0.0f;
    vec2 m_upgradeIconOffset;
    cWorkerSlot m_slots[2];
    vec2 m_slotAnchor;
    cSpriteAnim m_starIcon;
    vec2 m_starOffset;
    cParticleEffect m_buildSmoke;
    bool m_raidable = false;
    cMarauder* m_occupant = nullptr;
    float m_occupiedFor = 0.0f;  // seconds since the occupant moved in
    bool m_flammable = false;
    bool m_burning = false;
    float m_fireTimeLeft = 0.0f;
    float m_fireDuration = 0.0f;
    cParticleEffect m_fire[4];
    float m_brightness = 1.0f;
    bool m_pulsing = false;
    float m_pulsePhase = 0.0f;
    float m_shakeBlend = 0.0f;
    float m_shakeFrom = 0.0f;
    float m_shakeTo = 0.0f;
    float m_shakeBlendSpeed = 1.0f;
    bool m_shakeOn = false;
    float m_shakeTimer = 0.0f;
    bool m_collapsing = false;
    float m_collapseTimer = 0.0f;
    bool m_slotButtonsShown = true;
    // The highest level the building's sprites have; the stations have level 0 only.
    int32_t m_levelLimit = 2;
    // An economy building's row of the kinds' table: what it earns and costs; null for a
    // station, the base and a name the table does not know.
    const cWorldKind* m_economy = nullptr;
};
