#pragma once
// The level's one train: dispatched on the level's schedule, it crosses the map on a straight
// track, stops at an intact terminal to be unloaded and before any barrier on the track, and
// tells the level when it has left.

#include "game/scene/Object.h"
#include "game/scene/Resources.h"

#include <vector>

class cGameObject;
class cTerminal;

class cTrain : public cObject
{
public:
    // Registers itself as the level's train.
    explicit cTrain(cBaseWidget* owner);
    ~cTrain() override;

    void Update() override;
    void Render() override;
    void RenderEditor() override;
    int32_t GetTypeId() const override { return OBJ_TRAIN; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_TRAIN || cObject::IsKindOf(type); }
    void Init(const std::string& typeName) override;

    // Once the level is loaded: the entry and exit points, the blockers and the terminal.
    void SetupRoute();
    void Dispatch(const cResources& cargo, int32_t passengers);
    // The sum of the offsets of the shown parts 0 to index.
    vec2 WagonOffset(int32_t index) const;

    bool IsRunning() const { return m_running; }
    const cResources& GetCargo() const { return m_cargo; }
    int32_t GetPassengers() const { return m_passengers; }
    float GetSpeedFactor() const { return m_speedFactor; }
    const vec2& GetEntry() const { return m_entry; }
    const vec2& GetExit() const { return m_exit; }
    bool IsPartShown(int index) const { return m_shown[index]; }
    const std::vector<cGameObject*>& GetBlockers() const { return m_blockers; }

private:
    bool IsStoppedByTerminal();
    bool IsStoppedByBlocker();
    void UpdateSpeed(bool stop);
    void UpdateBounce();
    bool HasLeft() const;
    // The frame rectangle of a part where it is drawn.
    rect PartRect(int index) const;

    bool m_running = false;
    cResources m_cargo;
    int32_t m_passengers = 0;
    float m_speedFactor = 0.0f;
    vec2 m_entry;
    vec2 m_exit;
    bool m_hasRoute = false;
    bool m_shown[4] = {true, true, true, true};
    vec2 m_offsets[4];
    float m_wheelPhase = 0.0f;
    float m_bounce[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<cGameObject*> m_blockers;
    cTerminal* m_terminal = nullptr;
    bool m_startSound = false;
    bool m_stopSound = false;
    bool m_signalSound = false;
};
