#pragma once
// The crew's home base: workers deliver their cargo and rest there, saved persons go inside
// and show as a row of small men above it. It takes no orders and cannot be clicked.

#include "game/framework/SpriteAnim.h"
#include "game/scene/GameObject.h"

class cBase : public cGameObject
{
public:
    explicit cBase(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    void RenderOverlay() override;
    int32_t GetTypeId() const override { return OBJ_BASE; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_BASE || cGameObject::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2&) override { return 0; }
    int32_t CheckOrder() override;
    std::string GetHintText() override { return std::string(); }
    int32_t UpdateWork(float) override { return 0; }

    // Screen rectangle of the index-th man icon; empty past the person count.
    virtual rect GetManIconRect(int index);

    int32_t GetPersonCount() const { return m_personCount; }
    void AddPerson() { ++m_personCount; }
    // Never below 0.
    void RemovePerson();
    float GetHighlightTimeLeft() const { return m_highlightLeft; }
    float GetHighlightPhase() const { return m_highlightPhase; }

private:
    int32_t m_personCount = 0;
    cSpriteAnim m_manIcon;
    cSpriteInfoEx m_highlight;
    float m_highlightPhase = 0.0f;
    float m_highlightLeft = 4.0f;
};
