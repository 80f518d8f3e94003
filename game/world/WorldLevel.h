#pragma once
// The played level as the world objects see it. The level rules implement it; the world
// objects reach it through g_vamirWidget and never include the rules.

#include "game/scene/BarrierCounter.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/TargetJob.h"
#include "game/world/WorldObjects.h"

class cBase;
class cTrain;
class cGameObject;
class cItem;
class cMan;
class cStation;
class cVehicle;

class cWorldLevel : public cLevelWidget
{
public:
    // A pickup placed in the editor over a building becomes that building's item.
    int OnEditorMouseDown(int button) override;
    // The scene's objects first, then the world's; a station registers at once, the last of
    // a kind being the level's.
    cObject* CreateObject(int type, int id) override;

    // Registered objects: the home base registers itself in its Init; the stations are
    // registered by the object factory. Null when the level has none.
    virtual cBase* GetBase() = 0;
    virtual void SetBase(cBase* base) = 0;
    virtual cStation* GetPoliceStation() = 0;
    virtual cStation* GetFireStation() = 0;
    virtual cStation* GetHospital() = 0;
    // The vehicles register themselves under their job when they are constructed; null when
    // the level has none.
    virtual cVehicle* GetVehicle(eJob job) = 0;
    virtual void SetVehicle(eJob job, cVehicle* vehicle) = 0;
    virtual cTrain* GetTrain() = 0;
    virtual void SetTrain(cTrain* train) = 0;
    // The barrier of kind "stone_dynamite", or null.
    virtual cGameObject* GetDynamiteBarrier() = 0;
    // The rock registers itself in its Init.
    virtual void SetDynamiteBarrier(cGameObject* barrier) = 0;
    // The faster-workers bonus runs.
    virtual bool HasFasterWorkers() = 0;
    // The timer of an eBonusKind runs.
    virtual bool IsBonusRunning(int32_t kind) = 0;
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
    // Every barrier with the name: on (-1) or cleared (1).
    virtual void SwitchBarriers(const std::string& name, bool on) = 0;
    // A bonus item was taken: its eBonusKind starts.
    virtual void StartBonus(int32_t kind, cItem* item) = 0;
    // The dynamite was picked up (bars an achievement).
    virtual void SetDynamiteTaken() = 0;
    // The chipmunks and rabbits not yet caught: each adds the change and answers the count.
    virtual int32_t AddFreeChips(int32_t change) = 0;
    virtual int32_t AddFreeRabbits(int32_t change) = 0;

protected:
    // Where the level keeps the stations CreateObject registers.
    virtual cLevelStations GetStationSlots() = 0;
};

// The one played level; null until it is created.
extern cWorldLevel* g_vamirWidget;
