#pragma once
// The thought cloud with an exclamation mark over a unit that cannot reach the base. It fades
// in and out at random intervals, so several stuck units do not blink in step, and a trail of
// puffs runs from it down to the head of the unit that thinks it, wherever it stands.

#include "engine/base/LinearTween.h"
#include "engine/base/MathTypes.h"
#include "game/framework/SpriteAnim.h"
#include "game/scene/Object.h"

class cManCloud : public cObject
{
public:
    explicit cManCloud(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    int32_t GetTypeId() const override { return OBJ_MAN_CLOUD; }
    void Init(const std::string& typeName) override;

    bool IsShown() const { return m_shown; }
    // Where the bubble is drawn, beside the position on the side towards the screen's middle.
    rect GetBubbleRect() const;
    float GetFade() const { return m_fade.value; }
    // The head its trail of puffs runs down to.
    void SetThinker(const vec2& head)
    {
        m_thinker = head;
        m_hasThinker = true;
    }

private:
    cSpriteAnim m_bubble;
    LinearTween m_wait;
    bool m_shown = false;
    LinearTween m_fade;
    vec2 m_thinker;
    bool m_hasThinker = false;

    void DrawTrail(cBatch* batch, uint32_t color) const;
};

// A new cloud at the position on the played level; null in the editor. The caller removes it
// with cBaseWidget::RemoveObject.
cManCloud* SpawnManCloud(const vec2& position);
// Shows a unit's cloud 80 units above it, or removes it; the unit keeps the pointer only for
// that.
void ShowManCloud(cManCloud*& cloud, const cObject* unit, bool show);
