#pragma once
// The level's one boat: it sails from its seaport along a smooth route through its waypoints
// to a person or a floating item, waits while it is loaded, and brings it home.

#include "game/scene/Curve.h"
#include "game/world/Vehicle.h"

enum BoatTripState
{
    BOAT_OFF = VEHICLE_OFF,
    BOAT_MOORED = VEHICLE_WAITING,
    BOAT_SAILING = 2,
    BOAT_LOADING = 3,
};

class cBoat : public cVehicle
{
public:
    // Registers itself as the level's boat.
    explicit cBoat(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    // The loading progress while at the target.
    void RenderOverlay() override;
    void RenderEditor() override;
    void RenderEditorInfo() override;
    int32_t GetTypeId() const override { return OBJ_BOAT; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_BOAT || cObject::IsKindOf(type); }
    void Init(const std::string& typeName) override;

    bool OnTripStateChange(int32_t oldState, int32_t newState) override;
    void SetTarget(cObject* target) override;

    float GetRouteTime() const { return m_routeTime; }

private:
    // Moors at the seaport, where it starts.
    void OnEnterService(cObject* port) override;
    void Deliver();
    void BuildRoute();
    void Sail(float dt);
    void TakeOnCargo(float dt);

    float m_routeTime = 0.0f;
    curve_NURBS<vec2> m_route;
    // No way to go: the route ends at once.
    bool m_routeEmpty = false;
    float m_bobPhase = 0.0f;
};
