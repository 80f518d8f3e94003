#pragma once
// One medal on the achievements wall: a plate, the achievement's picture once earned (a
// question mark before), its points, a hint with its title and description, and two trails of
// stars circling a medal earned since the player last looked.

#include "game/framework/SpriteAnim.h"
#include "game/scene/HoverHint.h"
#include "game/scene/Object.h"

#include <memory>

class cParticleEffect;
struct cAchievementInfo;

class cAchieve : public cObject
{
public:
    // The index of a medal whose id is no achievement of the table.
    static constexpr int32_t kNoAchievement = -1;

    explicit cAchieve(cBaseWidget* owner);
    ~cAchieve() override;

    void Update() override;
    void Render() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_ACHIEVE; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_ACHIEVE; }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2& point) override { return GetBounds(-1).Contains(point) ? 1 : 0; }

    virtual void StartStars();

    void SetIndex(int32_t index) { m_index = index; }
    int32_t GetIndex() const { return m_index; }
    void SetDone(bool done) { m_done = done; }
    bool IsDone() const { return m_done; }
    float GetGlowSpeed() const { return m_glowSpeed; }
    float GetPhase() const { return m_phase; }
    HintHandle GetHint() const { return m_hint.GetHandle(); }
    cParticleEffect* GetStars(int which) const { return which == 0 ? m_starsA.get() : m_starsB.get(); }

private:
    // The table's entry of the medal, or null.
    const cAchievementInfo* GetInfo() const;
    void StopStars();

    bool m_done = false;
    float m_glowSpeed = 0.0f;
    cHoverHint m_hint;
    cSpriteAnim m_medal;
    cSpriteAnim m_question;
    int32_t m_index = kNoAchievement;
    float m_phase = 0.0f;
    std::unique_ptr<cParticleEffect> m_starsA;
    std::unique_ptr<cParticleEffect> m_starsB;
};
