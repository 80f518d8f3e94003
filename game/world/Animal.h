#pragma once
// The chipmunk and the rabbit as they wander the cell grid: short random walks with an alert
// look about between them, kept to the cells they could reach when they first set off, so that
// a cleared barrier does not let them out of their meadow. cAnimal is the decorative one that
// cannot be clicked.

#include "game/scene/Man.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

class cLevelWidget;

enum AnimalState
{
    ANIMAL_HELD = 0,
    ANIMAL_CAUGHT = 1,
    ANIMAL_RUN = 2,
    ANIMAL_ALERT = 4,
    ANIMAL_ROAM = 5,
};

class cWanderingAnimal : public cMan
{
public:
    using cMan::cMan;

    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t OnStateChange(int32_t oldState, int32_t newState) override;
    void StartMove() override;

protected:
    // "walk" and "alert" in the given number of directions; an unknown kind gets none.
    void AddKindAnimations(const std::string& kind, int directions);
    // In ANIMAL_ROAM: a new random walk within the home area, or another try next step.
    void Wander();

private:
    using Cell = std::pair<int32_t, int32_t>;
    // The open cells joined to the animal's own cell, taken on its first walk.
    void TakeHomeArea(const cLevelWidget& level);
    bool StaysHome(const cLevelWidget& level, const std::vector<vec2>& walk) const;

    std::set<Cell> m_homeArea;
};

class cAnimal : public cWanderingAnimal
{
public:
    using cWanderingAnimal::cWanderingAnimal;

    void Update() override;
    int32_t GetTypeId() const override { return OBJ_ANIMAL; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_ANIMAL || cMan::IsKindOf(type); }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2&) override { return 0; }
};
