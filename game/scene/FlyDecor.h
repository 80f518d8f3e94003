#pragma once
// A bird or a cloud that now and then crosses the whole scene from left to right at a random
// height and waits out of sight in between; birds cast a shadow a fixed distance below. In
// the editor it stands at an editor position of its own, which the level record keeps too.

#include "game/framework/SpriteAnim.h"
#include "game/scene/Object.h"

class cFlyDecor : public cObject
{
public:
    explicit cFlyDecor(cBaseWidget* owner) : cObject(owner) {}

    void Update() override;
    void Render() override;
    // A bird picks its next idle animation at the end of each.
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_FLY_DECOR; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_FLY_DECOR; }
    void Init(const std::string& typeName) override;
    // The record, then the editor position x and y.
    bool Load(cByteBuffer& buffer, int32_t version) override;
    bool Save(cByteBuffer& buffer) override;
    // While the screen is editing these reach the editor position, else the flying one.
    vec2 GetPosition() const override;
    void SetPosition(const vec2& position) override;
    void Move(const vec2& delta) override;
    // A horizontal line at a random height from 1.5 widths left of the world to 1.5 right.
    virtual void PickRoute();

    const cSpriteAnim& GetShadow() const { return m_shadow; }
    float GetShadowDrop() const { return m_shadowDrop; }
    float GetWaitMin() const { return m_waitMin; }
    float GetWaitMax() const { return m_waitMax; }
    float GetFlightSpeed() const { return m_speed; }
    const vec2& GetEditorPosition() const { return m_editorPosition; }
    int32_t GetPhase() const { return m_phase; }
    float GetProgress() const { return m_progress; }
    float GetWaitTime() const { return m_waitTime; }
    const vec2& GetRouteStart() const { return m_routeStart; }
    const vec2& GetRouteEnd() const { return m_routeEnd; }

private:
    float RouteLength() const { return m_routeEnd.x - m_routeStart.x; }

    cSpriteAnim m_shadow;
    float m_shadowDrop = 0.0f;
    float m_waitMin = 0.0f;
    float m_waitMax = 0.0f;
    float m_speed = 0.0f;
    vec2 m_editorPosition;
    // 0 not started, 1 waiting, 2 flying.
    int32_t m_phase = 0;
    // Seconds waited, or the distance flown.
    float m_progress = 0.0f;
    float m_waitTime = 0.0f;
    vec2 m_routeStart;
    vec2 m_routeEnd;
};
