#pragma once
// The real dispatcher with the real barriers, stations and service units, in the data set's
// sizes: a unit stands on its feet and starts inside its station.

#include "RulesFixture.h"

#include "game/world/ServiceUnit.h"
#include "game/world/Station.h"

class UnitsTest : public RulesTest
{
protected:
    static constexpr int kMinute = 30 * 60;

    void SetUp() override
    {
        RulesTest::SetUp();
        level->standInBarriers = false;
        for (const char* station : {"firestation", "firestation_br", "police", "police_br"})
            AddAnchoredSprite(station, 112, 136, 56, 52, 2);
        for (const char* unit : {"firefighter", "cop"})
        {
            for (const char* look : {"_idle0", "_idle0a", "_alert0", "_shadow"})
                AddAnchoredSprite(std::string(unit) + look, 40, 56, 20, 6, 2);
            for (int i = 0; i < 8; ++i)
                for (const char* look : {"_run", "_work", "_hit"})
                    AddAnchoredSprite(std::string(unit) + look + std::to_string(i), 40, 56, 20, 6, 4);
        }
        AddSprite("bar_tree00", 48, 72, 4);
        AddSprite("bridge_wood0", 64, 32, 4);
        AddSprite("burger", 96, 96);
        AddSprite("burger_br", 96, 96);
    }

    // A station at the position with its door below it and its unit inside.
    cStation* MakeStation(int type, const std::string& kind, int unitType, const vec2& position)
    {
        cObject* station = level->CreateObject(type, 0);
        station->SetTag("0;0");
        station->SetPosition(position);
        station->Init(kind);
        Make<cObject>(OBJ_NODE, "", {position.x, position.y - 80.0f})->SetData(station->GetId());
        Make(unitType, "", position);
        return static_cast<cStation*>(station);
    }

    template <typename T>
    T* First(int type)
    {
        const std::vector<T*> found = All<T>(type);
        return found.empty() ? nullptr : found.front();
    }

    // Steps until the unit is back in its station, at most a minute of level time.
    bool StepsUntilHome(cMan* unit)
    {
        for (int i = 0; i < kMinute && unit->GetState() != UNIT_IN_STATION; ++i)
            level->Step();
        return unit->GetState() == UNIT_IN_STATION;
    }
};
