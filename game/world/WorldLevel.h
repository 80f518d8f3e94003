#pragma once
// The played level as the world objects see it. The level rules implement it; the world
// objects reach it through g_vamirWidget and never include the rules.

#include "game/scene/LevelWidget.h"

class cBase;
class cGameObject;
class cMan;
class cStation;

// The level's counts of standing barriers that the achievements read.
enum eBarrierCounter
{
    BARRIER_COUNT_TREES = 0,
    BARRIER_COUNT_STONES = 1,
    BARRIER_COUNT_STONE_BRIDGES = 2,
};

class cWorldLevel : public cLevelWidget
{
public:
    // Registered objects: the home base registers itself in its Init; the stations are
    // registered by the object factory. Null when the level has none.
    virtual cBase* GetBase() = 0;
    virtual void SetBase(cBase* base) = 0;
    virtual cStation* GetPoliceStation() = 0;
    virtual cStation* GetFireStation() = 0;
    virtual cStation* GetHospital() = 0;
    // The trip state of the level's helicopter or boat, -1 when the level has none.
    virtual int32_t GetHelicopterTripState() = 0;
    virtual int32_t GetBoatTripState() = 0;
    // The barrier of kind "stone_dynamite", or null.
    virtual cGameObject* GetDynamiteBarrier() = 0;
    // The rock registers itself in its Init.
    virtual void SetDynamiteBarrier(cGameObject* barrier) = 0;
    // The faster-workers bonus runs.
    virtual bool HasFasterWorkers() = 0;
    // The marauder base nearest to the unit by path, or null.
    virtual cGameObject* FindNearestMarauderBase(cMan* unit) = 0;

    // Counters read by the results window and the achievements.
    virtual void CountRepairedBuilding() = 0;
    virtual void CountOccupation() = 0;
    // A person went to work (bars an achievement).
    virtual void SetPersonPutToWork() = 0;
    // An eBarrierCounter changed by delta; the new count.
    virtual int32_t ChangeBarrierCount(int32_t counter, int32_t delta) = 0;
    // A barrier caught fire: one less of the level's fire allowance.
    virtual void LowerFireAllowance() = 0;
    // The chipmunks and rabbits not yet caught: each adds the change and answers the count.
    virtual int32_t AddFreeChips(int32_t change) = 0;
    virtual int32_t AddFreeRabbits(int32_t change) = 0;
};

// The one played level; null until it is created.
extern cWorldLevel* g_vamirWidget;
