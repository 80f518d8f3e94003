#pragma once
// The level's one boat: it sails from its seaport along a smooth route through its waypoints
// to a person or a floating item, waits while it is loaded, and brings it home.

#include "game/scene/Curve.h"
#include "game/scene/Object.h"

enum BoatTripState
{
    BOAT_OFF = 0,
    BOAT_MOORED = 1,
    BOAT_SAILING = 2,
    BOAT_LOADING = 3,
};

class cBoat : public cObject
{
public:
    // Registers itself as the level's boat.
    explicit cBoat(cBaseWidget* owner);
    ~cBoat() override;

    void Update() override;
    void Render() override;
    // The loading progress while at the target.
    void RenderOverlay() override;
    void RenderEditor() override;
    void RenderEditorInfo() override;
    int32_t GetTypeId() const override { return OBJ_BOAT; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_BOAT || cObject::IsKindOf(type); }
    void Init(const std::string& typeName) override;

    virtual bool OnTripStateChange(int32_t oldState, int32_t newState);
    virtual void SetTripState(int32_t state);
    virtual void SetTarget(cObject* target);
    virtual void SetCargo(cObject* cargo);

    int32_t GetTripState() const { return m_tripState; }
    cObject* GetTarget() const { return m_target; }
    cObject* GetCargo() const { return m_cargo; }
    float GetRouteTime() const { return m_routeTime; }
    // Ready for an order: moored with no trip under way.
    bool IsReady() const { return m_tripState == BOAT_MOORED && !m_target; }

private:
    void Deliver();
    void BuildRoute();
    void Sail(float dt);
    void TakeOnCargo(float dt);

    int32_t m_tripState = BOAT_OFF;
    float m_routeTime = 0.0f;
    cObject* m_target = nullptr;
    curve_NURBS<vec2> m_route;
    // No way to go: the route ends at once.
    bool m_routeEmpty = false;
    cObject* m_cargo = nullptr;
    float m_bobPhase = 0.0f;
};
