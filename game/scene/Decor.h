#pragma once
// Scenery that dresses the scenes: one sprite with one small behaviour chosen by its type
// string "kind=parameters" (a still picture, a loop, a cross-faded loop, weighted random
// one-shots, a scrolling texture, a swaying tree or snowman, a rocking wave, the coffee cup
// and the hanging bat). It takes no orders and is never hovered.

#include "game/scene/Object.h"

#include <vector>

enum DecorKind
{
    DECOR_NONE = 0,
    DECOR_SIMPLE = 1,
    DECOR_ANIM = 2,
    DECOR_FADE = 3,
    DECOR_RAND = 4,
    DECOR_OFFSET = 5,
    DECOR_TREE = 6,
    DECOR_SNOWMAN = 7,
    DECOR_WAVE = 8,
    DECOR_COFFEE = 9,
    DECOR_BAT = 10,
};

struct DecorOscillator
{
    float phase = 0.0f;
    float speed = 1.0f;
    float amplitude = 0.0f;
};

class cDecor : public cObject
{
public:
    explicit cDecor(cBaseWidget* owner) : cObject(owner) {}

    void Update() override;
    void Tick(float dt) override;
    void Render() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_DECOR; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_DECOR; }
    void Init(const std::string& typeName) override;
    void GetQuad(vec2 out[4], int32_t frame) const override;
    // Plays one "rand%i" animation once, chosen by weight.
    virtual void PickRandomAnimation();
    // The current frame with its bottom edge fixed and its top edge turned by the sway.
    virtual void RenderSwaying();

    int32_t GetKind() const { return m_kind; }
    const std::vector<float>& GetWeightStarts() const { return m_weightStarts; }
    vec2 GetScrollSpeed() const { return {m_scrollX, m_scrollY}; }
    float GetPhase() const { return m_phase; }
    float GetSwayMin() const { return m_swayMin; }
    float GetSwayMax() const { return m_swayMax; }
    float GetSwaySpeed() const { return m_swaySpeed; }
    const DecorOscillator& GetOscillator(int index) const { return m_oscillators[index]; }
    float GetFlutterTimer() const { return m_flutterTimer; }
    int32_t GetFlutterFlag() const { return m_flutterFlag; }
    vec2 GetTextureOffset() const { return m_textureOffset; }

private:
    void StepSway();

    int32_t m_kind = DECOR_NONE;
    std::vector<float> m_weightStarts;
    float m_scrollX = 0.0f;
    float m_scrollY = 0.0f;
    // Sway phase in [0, 1]; the coffee cup's seconds of pause.
    float m_phase = 0.0f;
    float m_swayMin = 0.0f;
    float m_swayMax = 0.0f;
    float m_swaySpeed = 1.0f;
    // 1 moves y, 2 moves x, 3 turns the sprite.
    DecorOscillator m_oscillators[3];
    float m_flutterTimer = 0.0f;
    int32_t m_flutterFlag = 0;
};

// The swaying frame's corners: bottom left, bottom right, top left, top right. The bottom
// stays on the bounds; the top edge of the half-size box of the bounds, its height squashed,
// is turned by the angle (a positive angle leans the top to the left).
void GetSwayCorners(const rect& bounds, float angle, float squash, vec2 out[4]);
