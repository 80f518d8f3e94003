#pragma once
// A scene object that takes part in play: orders are given to it, units work at it. Adds a
// work countdown, a footprint of grid cells, a hint popup while hovered, a progress bar and
// the marks of ordered units on their way.

#include "game/scene/HintPopup.h"
#include "game/scene/Object.h"
#include "game/scene/Resources.h"
#include "game/scene/TargetJob.h"

class cLevelWidget;

class cGameObject : public cObject
{
public:
    explicit cGameObject(cBaseWidget* owner);
    ~cGameObject() override;

    void Update() override;
    void RenderOverlay() override;
    void RenderEditorInfo() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_GAME_OBJECT; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_GAME_OBJECT || cObject::IsKindOf(type);
    }
    int32_t HitTest(const vec2& point) override;

    // Added after the last operation of cObject, in this order.
    virtual int32_t OnStateChange(int32_t oldState, int32_t newState);
    // Whether the target takes an order now, or why not; the stock for its price is the level's
    // to ask (cLevelWidget::TestOrder).
    virtual int32_t CheckOrder();
    virtual cResources GetPrice();
    virtual cResources GetProfit();
    virtual std::string GetHintText();
    // 0 idle or just done, 1 running, 2 started.
    virtual int32_t UpdateWork(float dt);
    // One step of dt of a countdown of `time` seconds whose rest is `left`: 0 idle or just over
    // (then `over` is set), 1 running, 2 started.
    static int32_t StepCountdown(float& left, float time, float dt, bool& over);
    virtual float GetWorkProgress() const;
    virtual void SetWorkTime(float seconds);
    virtual rect GetHintRect(int32_t part);
    virtual float GetApproachRadius();
    virtual void SetFootprint(int32_t width, int32_t height);
    virtual void MarkCells(bool blocked);
    virtual rect GetHighlightRect();
    virtual void AddTargetMark();
    virtual int32_t RemoveTargetMark();
    virtual void ClearTargetMarks();
    // The job this target needs now; most targets are a worker's.
    virtual eJob GetJob();
    // A unit left before its work was over: the countdown starts again at the next work.
    virtual void CancelWork();

    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    float GetWorkLeft() const { return m_workLeft; }
    float GetWorkTime() const { return m_workTime; }
    int32_t GetFootprintWidth() const { return m_footprintWidth; }
    int32_t GetFootprintHeight() const { return m_footprintHeight; }
    int32_t GetTargetMarks() const { return m_targetMarks; }
    // The level screen's ShowObjectHint works on these.
    HintHandle GetHint() const { return m_hint; }
    void SetHint(HintHandle hint) { m_hint = hint; }
    int32_t GetHintRefresh() const { return m_hintRefresh; }
    void SetHintRefresh(int32_t steps) { m_hintRefresh = steps; }
    // The refusal the popup shows while it waits its delay (an OrderStatus), 0 for none.
    int32_t GetRefusal() const { return m_refusal; }
    void SetRefusal(int32_t code) { m_refusal = code; }
    // What a popup of this object must leave in sight: its picture and the marks drawn on
    // and above it (world units).
    virtual rect GetHintCover();

protected:
    // The owning screen as a level screen, or null on the other screens.
    cLevelWidget* GetLevel() const;
    void RemoveHintPopup();
    // Where the progress bar shows, world units.
    rect GetProgressBarArea() const;

    bool m_active = true;
    float m_workLeft = 0.0f;
    float m_workTime = 0.0f;
    int32_t m_footprintWidth = 1;
    int32_t m_footprintHeight = 1;
    HintHandle m_hint = 0;
    vec2 m_progressOffset;
    vec2 m_targetMarkOffset;  // from the right bottom corner of the bounds of frame 0
    int32_t m_targetMarks = 0;
    int32_t m_hintRefresh = 0;
    int32_t m_refusal = 0;
};
