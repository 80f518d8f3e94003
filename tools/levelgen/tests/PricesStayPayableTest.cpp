// No order of purchases locks a played level: whatever the player buys first, buying on
// whatever can still be paid ends with the goals met. The level is loaded into the real played
// level and its objects give their own prices, profits, products and goals, and the level's own
// path finder what stands in front of each: an item, a producer, a passenger or a cargo counts
// only once every barrier and repair in front of it is paid, so that what one price needs of
// another (the wood of the trees that the bar's food pays) is never counted before it comes.
// The walk (PricesStayPayableSearch.h) tries every such order.
#include "cmake/TempFolder.h"
#include "tools/levelgen/LevelSource.h"
#include "tools/levelgen/tests/PlayedLevel.h"
#include "tools/levelgen/tests/PricesStayPayableSearch.h"
#include "tools/levelgen/tests/WaysIn.h"

#include "engine/base/Format.h"
#include "game/framework/LevelScenario.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"
#include "game/world/Build.h"
#include "game/world/Marauder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

namespace
{
const std::string kLevelDir = VGK_DATA_DIR "/level/";
const std::string kSourceDir = VGK_DATA_SOURCE_DIR "/level/";

cAmounts Amounts(const cResources& r)
{
    cAmounts amounts{};
    for (size_t k = 0; k < amounts.size() && k < r.amounts.size(); ++k)
        amounts[k] = r.amounts[k];
    return amounts;
}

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
        return o->GetTypeName() + (o->GetName().empty() ? "" : " '" + o->GetName() + "'");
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

    // The purchases that clear what stands in front of the object.
    std::vector<size_t> InFront(cObject* object, cWaysIn& ways) const
    {
        std::vector<size_t> purchases;
        for (cObject* blocker : ways.InFront(object))
            for (size_t i : m_purchaseOf.at(blocker))
                purchases.push_back(i);
        return purchases;
    }

    // The new purchase's index, or none for a price of nothing.
    std::optional<size_t> Add(cObject* o, const cResources& price, const cResources& profit,
                              const std::string& step = "")
    {
        if (price.IsEmpty())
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
        Add(o, o->GetPrice(), o->GetProfit());
    }

    // A loose item is held once what stands in front of it is cleared; a building's own are its products.
    void ReadHolding(cObject* item, cWaysIn& ways)
    {
        cObject* owner = item->GetData() ? m_played.Find(item->GetData()) : nullptr;
        if (owner && owner->IsKindOf(OBJ_BUILD))
            return;
        cHolding holding;
        holding.what = Name(item);
        holding.amount = Amounts(static_cast<cGameObject*>(item)->GetProfit());
        holding.gate = InFront(item, ways);
        m_model.holdings.push_back(holding);
    }

    // Each object's first purchase comes after what stands in front of it (of a building's work
    // point); the helicopter and the boat fetch their passengers and cargo once their port is
    // repaired.
    void OrderByTheWays(cWaysIn& ways)
    {
        for (const auto& [object, purchases] : m_purchaseOf)
        {
            const int32_t type = object->GetTypeId();
            const std::string& kind = object->GetTypeName();
            std::vector<size_t>& after = m_model.purchases[purchases.front()].after;
            const bool byBoat = type == OBJ_BOAT_ITEM || (type == OBJ_PERSON && kind == "boat");
            if (byBoat || (type == OBJ_PERSON && kind == "helicopter"))
            {
                for (const auto& [port, repair] : m_working)
                    if (repair && port->GetTypeId() == (byBoat ? OBJ_SEAPORT : OBJ_HELIPORT))
                        after.push_back(*repair);
                continue;
            }
            for (size_t i : InFront(object, ways))
                after.push_back(i);
        }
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
        for (size_t i : InFront(building, ways))
            producer.opening.push_back(i);
        m_model.producers.push_back(producer);
    }

    // What makes an object the goal counts done: the purchases after which a building works, or
    // those of the object, and what stands in front of it; a raider inside, his building freed.
    std::vector<size_t> Done(cObject* object, cWaysIn& ways)
    {
        for (cObject* o : m_played.Objects(OBJ_BUILD))
            if (static_cast<cObject*>(static_cast<cBuild*>(o)->GetOccupant()) == object)
                object = o;
        std::vector<size_t> done = InFront(object, ways);
        if (object->IsKindOf(OBJ_BUILD))
        {
            if (m_working.count(object) && m_working.at(object))
                done.push_back(*m_working.at(object));
        }
        else if (m_purchaseOf.count(object))
            done.insert(done.end(), m_purchaseOf.at(object).begin(), m_purchaseOf.at(object).end());
        return done;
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
            counted.objects.emplace_back();
            for (const auto& [object, purchases] : m_purchaseOf)
                if (object->GetName() == "train")
                    for (size_t i : Done(object, ways))
                        counted.objects.back().push_back(i);
        }
        for (cObject* o : objects)
            if (info.type != OBJ_TRAIN && o->GetTypeId() == info.type && (!*info.name || o->GetTypeName() == info.name) &&
                (info.type != OBJ_ANIMAL_EX || o->GetData() == info.variant))
                counted.objects.push_back(Done(o, ways));
        m_model.goals.push_back(counted);
    }

    cPlayedLevel& m_played;
    const LevelScenario& m_scenario;
    cPurchaseModel m_model;
    std::map<cObject*, std::vector<size_t>> m_purchaseOf;
    std::map<cObject*, std::optional<size_t>> m_working;  // the purchase after which a building works
};

std::string Key(int i)
{
    return Format("%03i", i);
}

// A level's record walked; empty when no order locks it.
template <class Record>
std::string CheckLevel(Record& record, const std::string& key)
{
    cPlayedLevel played;
    std::string error;
    if (!played.Load(record, error))
        return error;
    const LevelScenario* scenario = FindLevelScenario(key);
    if (!scenario)
        return "no scenario for " + key;
    return FindDeadEnd(cLevelPurchases(played, *scenario).Model());
}

class PricesStayPayable : public testing::TestWithParam<int>
{
};

TEST_P(PricesStayPayable, NoOrderOfPurchasesEndsShortOfTheGoals)
{
    const std::string key = Key(GetParam());
    if (key == "000")
        return;  // the intro is watched, not played
    const std::string path = kLevelDir + "level" + key + ".lvl";
    EXPECT_EQ(CheckLevel(path, key), "") << key;
}

// The objects the predicate picks, taken off the level.
std::function<void(std::vector<cSourceObject>&)> Dropping(std::function<bool(const cSourceObject&)> picked)
{
    return [picked](std::vector<cSourceObject>& objects) {
        objects.erase(std::remove_if(objects.begin(), objects.end(), picked), objects.end());
    };
}

// The check finds the lock-ups of four levels as they were: 023 with only five food items, so
// that the big stone leaves nothing for the tree in front of the only bar; 019 with one tree
// fewer, so that the house's upgrade leaves too little wood for the terminal; 003 without the
// planks on the beach, so that the derrick's upgrade takes the seaport's wood and only the boat,
// which needs the seaport, would bring more; 018 with raiders that go for both houses, which
// once taken while the money is short of the cop's fee make no money ever again.
TEST(PricesStayPayable, FindsTheLockUpsOfTheLevelsBeforeTheirMends)
{
    struct Case
    {
        const char* key;
        const char* kind;
        std::function<void(std::vector<cSourceObject>&)> undo;
    };
    int food = 0, grove = 0;
    const Case cases[] = {
        {"023", "food", Dropping([&](const cSourceObject& o) {
             return o.type == OBJ_ITEM && o.record.typeName == "food" && o.owner.empty() && ++food > 5;
         })},
        {"019", "wood", Dropping([&](const cSourceObject& o) { return o.record.name == "grove" && ++grove > 3; })},
        {"003", "wood", Dropping([](const cSourceObject& o) { return o.record.name == "planks"; })},
        {"018", "money",
         [](std::vector<cSourceObject>& objects) {
             for (cSourceObject& o : objects)
                 if (o.type == OBJ_MARAUDER_BASE)
                     o.record.name.clear();
         }},
    };
    for (const Case& c : cases)
    {
        cLevelSource source;
        std::string error;
        ASSERT_TRUE(ReadLevelSource(kSourceDir + "level" + c.key + ".lua", source, error)) << error;
        cByteBuffer record;
        WriteLevelRecord(source, 100, record);
        EXPECT_EQ(CheckLevel(record, c.key), "") << c.key << " as it is";
        c.undo(source.objects);
        cByteBuffer before;
        WriteLevelRecord(source, 100, before);
        const std::string fault = CheckLevel(before, c.key);
        EXPECT_EQ(fault.rfind(c.kind, 0), 0u) << c.key << ": " << fault;
    }
}

// The level's source with one line put in place of another, read from beside the real helpers.
std::string CheckEditedLevel(const std::string& key, const std::string& line, const std::string& edited)
{
    std::ifstream in(kSourceDir + "level" + key + ".lua");
    std::stringstream text;
    text << in.rdbuf();
    std::string source = text.str();
    const size_t at = source.find(line);
    if (at == std::string::npos)
        return "no line \"" + line + "\" in " + key;
    source.replace(at, line.size(), edited);
    const cTempFolder temp("prices-stay-payable");
    const std::filesystem::path folder = temp.Path();
    std::filesystem::create_directory_symlink(kSourceDir + "lib", folder / "lib");
    const std::string path = (folder / ("level" + key + ".lua")).string();
    std::ofstream(path) << source;
    cLevelSource read;
    std::string error;
    if (!ReadLevelSource(path, read, error))
        return error;
    cByteBuffer record;
    WriteLevelRecord(read, 100, record);
    return CheckLevel(record, key);
}

// Dead ends, each locked in the real game: 004 with an intact house whose upgrade takes the
// wood of the four trees the stock's food pays, which the bar's repair needed for the food of
// the other four (four trees, then the house); 023 with three of its food items in the nook
// behind the big stone and the second tree, so that the other five and the stone leave no food
// for either tree (the five items, then the stone); 024 without its sawmill, where the first house's
// repair and the bridge leave too little wood for the second house (the cheap order).
TEST(PricesStayPayable, FindsTheDeadEndsOfReachAndOfOnePriceOnAnother)
{
    const struct
    {
        const char* key;
        const char* kind;
        const char* line;
        const char* edited;
    } cases[] = {
        {"004", "food", "W.base(13, 2)", "W.base(13, 2)\nW.build(\"house\", 25, 4, {tag = \"1;0\"})"},
        {"023", "food", "W.item(\"food\", 16, 10)\nW.item(\"food\", 10, 11)\nW.item(\"food\", 19, 2)",
         "W.item(\"food\", 5, 19)\nW.item(\"food\", 7, 18)\nW.item(\"food\", 6, 19)"},
        {"024", "wood", "W.build(\"sawmill\", 20, 3, {tag = \"2\", name = \"sawmill0\"})", ""},
    };
    for (const auto& c : cases)
    {
        const std::string fault = CheckEditedLevel(c.key, c.line, c.edited);
        EXPECT_EQ(fault.rfind(c.kind, 0), 0u) << c.key << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, PricesStayPayable, testing::Range(0, 41),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + Key(info.param); });
}  // namespace
