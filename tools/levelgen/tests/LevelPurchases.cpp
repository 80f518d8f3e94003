#include "tools/levelgen/tests/LevelPurchases.h"

#include "tools/levelgen/tests/PlayedLevel.h"
#include "tools/levelgen/tests/WaysIn.h"

#include "engine/base/Format.h"
#include "game/framework/LevelScenario.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/TargetJob.h"
#include "game/scene/WorldKinds.h"
#include "game/world/Barrier.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/Item.h"
#include "game/world/Marauder.h"
#include "game/world/ServiceUnit.h"
#include "game/world/Station.h"
#include "game/world/Vehicle.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace
{
cAmounts Amounts(const cResources& r)
{
    cAmounts amounts{};
    for (size_t k = 0; k < amounts.size() && k < r.amounts.size(); ++k)
        amounts[k] = r.amounts[k];
    return amounts;
}

// What a unit or vehicle of the job is called, for the reasons.
const char* UnitName(eJob job)
{
    switch (job)
    {
    case JOB_CURE: return "medic";
    case JOB_DRIVE_OUT: return "cop";
    case JOB_PUT_OUT: return "firefighter";
    case JOB_BOAT_TRIP: return "boat";
    case JOB_HELICOPTER_TRIP: return "helicopter";
    default: return "worker";
    }
}

// What an object of no kind of its own is.
std::string TypeWord(int32_t type)
{
    switch (type)
    {
    case OBJ_PERSON: return "person";
    case OBJ_WORKER: return "worker";
    case OBJ_BASE: return "base";
    default: return Format("object of type %i", type);
    }
}

// How the unit that does an object's job gets there.
struct cApproach
{
    std::vector<size_t> after;  // the purchases made first: a station's or port's repair, the way
    std::string never;          // why no one gets there; empty when someone does
};

// The level's purchases, holdings and producers, read from its objects.
class cLevelPurchases
{
public:
    cLevelPurchases(cPlayedLevel& played, const LevelScenario& scenario) : m_played(played), m_scenario(scenario)
    {
        cVamirWidget& level = played.Level();
        for (int k = 0; k < kPurchaseKinds; ++k)
            m_model.stock[k] = level.GetResource(k);
        // The copies that price a building's levels join the level: only the record's objects count.
        const std::vector<cObject*> objects = played.Objects();
        for (cObject* o : objects)
            Read(o);
        cWaysIn ways(played, Blockers());
        OrderByTheWays(ways);
        for (cObject* o : objects)
            if (o->GetTypeId() == OBJ_ITEM)
                ReadHolding(o, ways);
            else if (o->GetTypeId() == OBJ_BUILD || o->GetTypeId() == OBJ_TERMINAL)
                ReadProducer(static_cast<cBuild*>(o), ways);
        for (const ScenarioGoal& goal : scenario.goals)
            ReadGoal(goal, objects, ways);
    }

    const cPurchaseModel& Model() const { return m_model; }

private:
    static std::string Name(cObject* o)
    {
        const std::string& kind = o->GetTypeName();
        const std::string name = o->GetName().empty() ? "" : " '" + o->GetName() + "'";
        return (kind.empty() ? TypeWord(o->GetTypeId()) : kind) + name;
    }

    // The name and the cell, for a reason.
    std::string Where(cObject* o)
    {
        GridCell cell;
        m_played.Level().GetObjectCell(cell, o);
        return Format("%s at (%i, %i)", Name(o).c_str(), cell.column, cell.row);
    }

    // What a purchase clears out of the way, the dearest first, else in the level's order.
    std::vector<cObject*> Blockers() const
    {
        std::vector<std::tuple<int, size_t, cObject*>> priced;
        for (const auto& [object, purchases] : m_purchaseOf)
            if (object->GetTypeId() == OBJ_BARRIER || object->GetTypeId() == OBJ_MARAUDER)
            {
                int price = 0;
                for (size_t i : purchases)
                    for (int amount : m_model.purchases[i].price)
                        price += amount;
                priced.emplace_back(-price, purchases.front(), object);
            }
        std::sort(priced.begin(), priced.end());
        std::vector<cObject*> blockers;
        for (const auto& entry : priced)
            blockers.push_back(std::get<2>(entry));
        return blockers;
    }

    // The unit or vehicle the job wants, from its station, port or the base: a vehicle once its
    // port is repaired, a station's unit once its station is and once the way from there is
    // cleared, a worker once the way from the base is.
    cApproach Approach(cObject* object, eJob job, cWaysIn& ways)
    {
        cApproach approach;
        cVamirWidget& level = m_played.Level();
        if (IsVehicleJob(job))
        {
            const cVehicle* vehicle = level.GetVehicle(job);
            if (!vehicle)
                approach.never = Format("no %s for %s", UnitName(job), Where(object).c_str());
            else
                for (const auto& [port, repair] : m_working)
                    if (repair && port->GetTypeId() == vehicle->GetPortType())
                        approach.after.push_back(*repair);
            return approach;
        }
        cObject* from = level.GetBase();
        if (job != JOB_WORK && job != JOB_NONE)
        {
            const std::vector<cObject*> units = m_played.Objects(UnitKindOf(job));
            if (units.empty())
            {
                approach.never = Format("no %s for %s", UnitName(job), Where(object).c_str());
                return approach;
            }
            from = units.front();
            cObject* station = static_cast<cServiceUnit*>(from)->GetStation();
            if (m_working.count(station) && m_working.at(station))
                approach.after.push_back(*m_working.at(station));
        }
        const std::optional<std::vector<cObject*>> inFront = ways.InFront(object, from);
        if (!inFront)
            approach.never = Format("no way from the %s to %s", Name(from).c_str(), Where(object).c_str());
        else
            for (cObject* blocker : *inFront)
                for (size_t i : m_purchaseOf.at(blocker))
                    approach.after.push_back(i);
        return approach;
    }

    cApproach Approach(cObject* object, cWaysIn& ways)
    {
        return Approach(object, static_cast<cGameObject*>(object)->GetJob(), ways);
    }

    // The new purchase's index, or none for a price of nothing that opens nothing.
    std::optional<size_t> Add(cObject* o, const cResources& price, const cResources& profit,
                              const std::string& step = "", bool opens = false)
    {
        if (price.IsEmpty() && !opens)
            return std::nullopt;
        cPurchase p;
        p.what = Name(o) + step;
        p.price = Amounts(price);
        p.profit = Amounts(profit);
        if (!m_purchaseOf[o].empty())
            p.after.push_back(m_purchaseOf[o].back());
        m_purchaseOf[o].push_back(m_model.purchases.size());
        m_model.purchases.push_back(p);
        return m_model.purchases.size() - 1;
    }

    void Read(cObject* object)
    {
        const int32_t type = object->GetTypeId();
        auto* o = dynamic_cast<cGameObject*>(object);
        if (!o || type == OBJ_ITEM)
            return;
        if (o->IsKindOf(OBJ_BUILD))
        {
            ReadLevels(static_cast<cBuild*>(o));
            return;
        }
        if (type == OBJ_MARAUDER && IsOccupant(o))
            return;  // thrown out through the building, at its price
        if (IsOpenedByAnother(o))
        {
            Add(o, o->GetPrice(), o->GetProfit(), " opened", true);
            return;
        }
        Add(o, o->GetPrice(), o->GetProfit());
    }

    // A barrier that no price clears and something else opens: the rock, the fog.
    static bool IsOpenedByAnother(cObject* object)
    {
        const cWorldKind* kind =
            object->GetTypeId() == OBJ_BARRIER ? FindWorldKind(OBJ_BARRIER, object->GetTypeName()) : nullptr;
        return kind && (kind->barrier.role == BARRIER_DYNAMITE || kind->barrier.role == BARRIER_FOG) &&
               static_cast<cGameObject*>(object)->GetPrice().IsEmpty();
    }

    // What opens it: the dynamite for the rock, the valves of the fog's name.
    std::vector<cObject*> Openers(cObject* barrier)
    {
        std::vector<cObject*> openers;
        if (static_cast<cBarrier*>(barrier)->IsDynamite())
        {
            for (cObject* item : m_played.Objects(OBJ_ITEM))
                if (static_cast<cItem*>(item)->IsDynamite())
                    openers.push_back(item);
        }
        else
            for (cObject* tap : m_played.Objects(OBJ_TAP))
                if (!barrier->GetName().empty() && tap->GetName() == barrier->GetName())
                    openers.push_back(tap);
        return openers;
    }

    // A loose item is held once what stands in front of it is cleared, and never when nothing
    // clears a way; a building's own are its products.
    void ReadHolding(cObject* item, cWaysIn& ways)
    {
        cObject* owner = item->GetData() ? m_played.Find(item->GetData()) : nullptr;
        if (owner && owner->IsKindOf(OBJ_BUILD))
            return;
        const cApproach approach = Approach(item, ways);
        if (!approach.never.empty())
            return;
        cHolding holding;
        holding.what = Name(item);
        holding.amount = Amounts(static_cast<cGameObject*>(item)->GetProfit());
        holding.gate = approach.after;
        m_model.holdings.push_back(holding);
    }

    // Each object's first purchase comes after its unit or vehicle gets there; a building whose
    // job is not the workers' (a raider inside) is then repaired by a worker from the base.
    // A barrier that something else opens comes after the first of its openers that someone
    // gets to, and the rock also after the way to it, where the worker carries the dynamite.
    void OrderByTheWays(cWaysIn& ways)
    {
        for (const auto& [object, purchases] : m_purchaseOf)
        {
            cPurchase& first = m_model.purchases[purchases.front()];
            const cApproach approach = IsOpenedByAnother(object) ? Opening(object, ways) : Approach(object, ways);
            first.after.insert(first.after.end(), approach.after.begin(), approach.after.end());
            first.never = approach.never;
            const eJob job = static_cast<cGameObject*>(object)->GetJob();
            if (purchases.size() > 1 && object->IsKindOf(OBJ_BUILD) && job != JOB_WORK)
            {
                const cApproach work = Approach(object, JOB_WORK, ways);
                cPurchase& second = m_model.purchases[purchases[1]];
                second.after.insert(second.after.end(), work.after.begin(), work.after.end());
                second.never = work.never;
            }
        }
    }

    cApproach Opening(cObject* barrier, cWaysIn& ways)
    {
        cApproach opening;
        opening.never = "nothing opens " + Where(barrier);
        for (cObject* opener : Openers(barrier))
            if (!opening.never.empty())
                opening = Approach(opener, JOB_WORK, ways);
        if (opening.never.empty() && static_cast<cBarrier*>(barrier)->IsDynamite())
        {
            const cApproach rock = Approach(barrier, JOB_WORK, ways);
            opening.after.insert(opening.after.end(), rock.after.begin(), rock.after.end());
            opening.never = rock.never;
        }
        return opening;
    }

    // A building's repair and its upgrades, each priced by a copy of the building at that level.
    void ReadLevels(cBuild* building)
    {
        // A raider inside is thrown out first, at the price the building asks for it.
        if (building->GetOccupant())
            m_working[building] = Add(building, building->GetPrice(), cResources(4), " freed");
        for (int level = building->GetLevel(); level < building->GetMaxLevel(); ++level)
        {
            cObject* copy = m_played.Level().CreateObject(building->GetTypeId(), 0);
            copy->SetPosition(vec2{-1000.0f, -1000.0f});
            copy->SetTag(Format("%i;%i", building->GetMaxLevel(), level));
            copy->Init(building->GetTypeName());
            const cResources price = static_cast<cGameObject*>(copy)->GetPrice();
            const auto added =
                Add(building, price, cResources(4), level < 0 ? " repair" : Format(" upgrade to %i", level + 1));
            if (level < 0)
                m_working[building] = added;
        }
    }

    // Some raiders' base sends them for the building (for its name, where the base names one).
    bool IsRaided(cBuild* building, cBuild* working)
    {
        if (!working->CanBeRaided())
            return false;
        for (cObject* base : m_played.Objects(OBJ_MARAUDER_BASE))
            if (base->GetData() > 0 && (base->GetName().empty() || base->GetName() == building->GetName()))
                return true;
        return false;
    }

    // What the working building asks once a raider is in.
    cResources FreeingPrice(cBuild* working)
    {
        cObject* raider = m_played.Level().CreateObject(OBJ_MARAUDER, 0);
        raider->SetPosition(vec2{-1000.0f, -1000.0f});
        raider->Init("invader");
        working->SetOccupant(static_cast<cMarauder*>(raider));
        return working->GetPrice();
    }

    bool IsOccupant(cObject* marauder)
    {
        for (cObject* o : m_played.Objects(OBJ_BUILD))
            if (static_cast<cObject*>(static_cast<cBuild*>(o)->GetOccupant()) == marauder)
                return true;
        return false;
    }

    // What a building makes once it stands (a copy at level 0 tells), opened by its repair and
    // what stands in front of its work point; the terminal makes the trains' cargo.
    void ReadProducer(cBuild* building, cWaysIn& ways)
    {
        cProducer producer;
        producer.what = Name(building);
        if (building->GetTypeId() == OBJ_TERMINAL)
        {
            if (!m_scenario.hasTrain)
                return;
            producer.kind = m_scenario.train.cargoKind;
        }
        else
        {
            cObject* copy = m_played.Level().CreateObject(OBJ_BUILD, 0);
            copy->SetPosition(vec2{-1000.0f, -1000.0f});
            copy->SetTag("0;0");
            copy->Init(building->GetTypeName());
            const cAmounts income = Amounts(static_cast<cBuild*>(copy)->GetIncome());
            producer.kind = -1;
            for (int k = 0; k < kPurchaseKinds; ++k)
                if (income[k] > 0)
                    producer.kind = k;
            // A raider may take it while the stock of its kind is below the price of throwing
            // him out, and then it makes nothing ever again: it counts as none.
            if (producer.kind < 0 || (IsRaided(building, static_cast<cBuild*>(copy)) &&
                                      Amounts(FreeingPrice(static_cast<cBuild*>(copy)))[producer.kind] > 0))
                return;
        }
        if (m_working.count(building) && m_working.at(building))
            producer.opening.push_back(*m_working.at(building));
        const cApproach work = Approach(building, JOB_WORK, ways);
        if (!work.never.empty())
            return;
        producer.opening.insert(producer.opening.end(), work.after.begin(), work.after.end());
        m_model.producers.push_back(producer);
    }

    // What makes an object the goal counts done: the purchases after which a building works and
    // the worker's way to it, or those of the object, else the way to it; a raider inside, his
    // building freed.
    cGoalObject Done(cObject* object, cWaysIn& ways)
    {
        for (cObject* o : m_played.Objects(OBJ_BUILD))
            if (static_cast<cObject*>(static_cast<cBuild*>(o)->GetOccupant()) == object)
                object = o;
        cGoalObject done;
        const bool building = object->IsKindOf(OBJ_BUILD);
        if (building && m_working.count(object) && m_working.at(object))
            done.purchases.push_back(*m_working.at(object));
        if (!building && m_purchaseOf.count(object))
        {
            done.purchases = m_purchaseOf.at(object);
            return done;
        }
        const cApproach approach = building ? Approach(object, JOB_WORK, ways) : Approach(object, ways);
        done.purchases.insert(done.purchases.end(), approach.after.begin(), approach.after.end());
        done.never = approach.never;
        return done;
    }

    bool SendsRaiders()
    {
        for (cObject* base : m_played.Objects(OBJ_MARAUDER_BASE))
            if (base->GetData() > 0)
                return true;
        return false;
    }

    // The objects a goal counts; trains are free once what is named for their track is cleared,
    // and a resource is wanted held.
    void ReadGoal(const ScenarioGoal& goal, const std::vector<cObject*>& objects, cWaysIn& ways)
    {
        const GoalKindInfo& info = GetGoalKindInfo(goal.kind);
        if (info.type == 0)
        {
            for (int k = 0; k < kPurchaseKinds; ++k)
                if (std::string(info.name) == kPurchaseKindNames[k])
                    m_model.wanted[k] = std::max(m_model.wanted[k], goal.count);
            return;
        }
        cGoal counted;
        counted.what = GoalTextKey(goal);
        counted.count = goal.count;
        if (info.type == OBJ_TRAIN)
        {
            counted.count = 1;
            cGoalObject& track = counted.objects.emplace_back();
            for (const auto& [object, purchases] : m_purchaseOf)
                if (object->GetName() == "train")
                {
                    const cGoalObject done = Done(object, ways);
                    track.purchases.insert(track.purchases.end(), done.purchases.begin(), done.purchases.end());
                    if (track.never.empty())
                        track.never = done.never;
                }
        }
        for (cObject* o : objects)
            if (info.type != OBJ_TRAIN && o->GetTypeId() == info.type && (!*info.name || o->GetTypeName() == info.name) &&
                (info.type != OBJ_ANIMAL_EX || o->GetData() == info.variant))
                counted.objects.push_back(Done(o, ways));
        // Raiders a base sends later come to the buildings; a cop drives them out.
        if (info.type == OBJ_MARAUDER && SendsRaiders())
        {
            const std::string never = m_played.Objects(OBJ_COP).empty() ? "no cop for the raiders to come" : "";
            while (static_cast<int>(counted.objects.size()) < counted.count)
                counted.objects.push_back({{}, never});
        }
        m_model.goals.push_back(counted);
    }

    cPlayedLevel& m_played;
    const LevelScenario& m_scenario;
    cPurchaseModel m_model;
    std::map<cObject*, std::vector<size_t>> m_purchaseOf;
    std::map<cObject*, std::optional<size_t>> m_working;  // the purchase after which a building works
};

}  // namespace

cPurchaseModel ReadPurchaseModel(cPlayedLevel& played, const LevelScenario& scenario)
{
    return cLevelPurchases(played, scenario).Model();
}
