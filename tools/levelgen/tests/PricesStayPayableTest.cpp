// No order of purchases locks a played level: whatever the player buys first, every price on
// the way to the goals can still be paid. The level is loaded into the real played level and
// its objects give their own prices, profits and products; the check adds only the walk.
//
// Per resource kind, what the level holds once (the stock, the free items, the profits of
// what must be bought anyway, such as a tree's wood) either pays for every price of the kind,
// or some producer of the kind can always be opened (its repair and the barriers on its way)
// whatever else was bought first, or the buys left to the player's taste (upgrades, fires on
// a level without a fires goal) can never eat into what the needed ones ask. A purchase comes
// after the lower levels of its building and the barriers on the way crossing the fewest of
// them; every other order is tried.
#include "tools/levelgen/LevelSource.h"
#include "tools/levelgen/tests/PlayedLevel.h"

#include "engine/base/Format.h"
#include "game/framework/LevelScenario.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"
#include "game/world/Build.h"
#include "game/world/Marauder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace
{
const std::string kLevelDir = VGK_DATA_DIR "/level/";
const std::string kSourceDir = VGK_DATA_SOURCE_DIR "/level/";
const char* const kKindNames[] = {"food", "wood", "money", "gas"};

struct cPurchase
{
    std::string what;
    cResources price{4};
    cResources profit{4};
    bool needed = true;         // on the way to the goals, not to the player's taste
    std::vector<size_t> after;  // what must be bought first: the level below, the barriers on the way
    bool fetched = false;       // brought by the boat or the helicopter
};

struct cProducer
{
    std::string what;
    int kind = 0;
    std::vector<size_t> opening;  // the purchases that open it
    bool raided = false;          // a raider can shut it for good
};

int Amount(const cResources& r, int kind)
{
    return static_cast<size_t>(kind) < r.amounts.size() ? r.amounts[static_cast<size_t>(kind)] : 0;
}

// The most a player can spend of one kind before some purchases: every choice of the others
// that keeps the order (what must come first is bought too) and costs at most the limit.
// Scored on all of it, or on the chosen ones only.
class cSpendSearch
{
public:
    cSpendSearch(const std::vector<cPurchase>& purchases, int kind, const std::vector<size_t>& barred, bool chosenOnly)
        : m_purchases(purchases), m_kind(kind), m_chosenOnly(chosenOnly), m_state(purchases.size(), FREE)
    {
        for (size_t i : barred)
            m_state[i] = BARRED;
        for (size_t i = 0; i < purchases.size(); ++i)
            if (Amount(purchases[i].price, kind) > 0)
                Take(i);
    }

    int Best(int limit)
    {
        m_limit = limit;
        m_best = 0;
        std::vector<char> in(m_purchases.size(), 0);
        Walk(0, 0, 0, in);
        return m_best;
    }

private:
    enum { FREE, BARRED, TAKEN };

    // The purchase and what must come before it, those first.
    void Take(size_t i)
    {
        if (std::find(m_order.begin(), m_order.end(), i) != m_order.end())
            return;
        for (size_t before : m_purchases[i].after)
            Take(before);
        m_order.push_back(i);
    }

    void Walk(size_t at, int spent, int score, std::vector<char>& in)
    {
        m_best = std::max(m_best, score);
        if (at == m_order.size() || m_best == m_limit)
            return;
        const size_t i = m_order[at];
        const cPurchase& p = m_purchases[i];
        const int price = Amount(p.price, m_kind);
        bool open = m_state[i] != BARRED && spent + price <= m_limit;
        for (size_t before : p.after)
            open = open && in[before];
        if (open)
        {
            in[i] = 1;
            Walk(at + 1, spent + price, score + (m_chosenOnly && p.needed ? 0 : price), in);
            in[i] = 0;
        }
        Walk(at + 1, spent, score, in);
    }

    const std::vector<cPurchase>& m_purchases;
    const int m_kind;
    const bool m_chosenOnly;
    std::vector<int> m_state;
    std::vector<size_t> m_order;
    int m_limit = 0;
    int m_best = 0;
};

class cPurchaseWalk
{
public:
    cPurchaseWalk(cPlayedLevel& played, const LevelScenario& scenario) : m_played(played), m_scenario(scenario)
    {
        cVamirWidget& level = played.Level();
        for (int k = 0; k < 4; ++k)
            m_once[k] = level.GetResource(k);
        for (const ScenarioGoal& goal : scenario.goals)
            m_firesGoal = m_firesGoal || goal.kind == GOAL_FIRES;
        ReadGrid();
        // The copies that price a building's levels join the level: only the record's objects count.
        const std::vector<cObject*> objects = played.Objects();
        for (cObject* o : objects)
            Read(o);
        OrderByTheWays();
        for (cObject* o : objects)
            if (o->GetTypeId() == OBJ_BUILD || o->GetTypeId() == OBJ_TERMINAL)
                ReadProducer(static_cast<cBuild*>(o));
        // What the boat or the helicopter brings once its port is repaired cannot pay for the repair.
        for (size_t i = 0; i < m_purchases.size(); ++i)
            if (m_purchases[i].needed)
                for (int k = 0; k < 4; ++k)
                    if (!m_purchases[i].fetched || !ComesAfterAPriceOf(i, k))
                        m_once[k] += Amount(m_purchases[i].profit, k);
    }

    // Empty when no order of purchases leaves a needed price of the kind unpayable.
    std::string Check(int kind) const
    {
        int all = 0, needed = 0, chosen = 0;
        for (const cPurchase& p : m_purchases)
        {
            all += Amount(p.price, kind);
            (p.needed ? needed : chosen) += Amount(p.price, kind);
        }
        const int once = m_once[kind];
        if (all <= once)
            return "";
        std::string tried;
        for (const cProducer& producer : m_producers)
        {
            if (producer.kind != kind)
                continue;
            if (producer.raided)
            {
                tried += "; " + producer.what + " can be taken by a raider for good";
                continue;
            }
            int opening = 0;
            for (size_t i : producer.opening)
                opening += Amount(m_purchases[i].price, kind);
            const int spent = cSpendSearch(m_purchases, kind, producer.opening, false).Best(once);
            if (once - spent >= opening)
                return "";
            tried += Format("; %s needs %i once %i are spent elsewhere", producer.what, opening, spent);
        }
        const int spent = cSpendSearch(m_purchases, kind, {}, true).Best(once);
        if (needed <= once && spent <= once - needed)
            return "";
        return Format("%s: %i held once, needed prices %i, %i of the chosen %i spent first%s", kKindNames[kind], once,
                      needed, spent, chosen, tried);
    }

private:
    struct Cell
    {
        int column, row;
        bool operator<(const Cell& o) const { return column != o.column ? column < o.column : row < o.row; }
    };

    bool ComesAfterAPriceOf(size_t i, int kind) const
    {
        for (size_t before : m_purchases[i].after)
            if (Amount(m_purchases[before].price, kind) > 0 || ComesAfterAPriceOf(before, kind))
                return true;
        return false;
    }

    void ReadGrid()
    {
        cVamirWidget& level = m_played.Level();
        for (cObject* o : m_played.Objects())
        {
            const int32_t type = o->GetTypeId();
            const bool barrier = type == OBJ_BARRIER || (type == OBJ_MARAUDER && o->GetTypeName() == "barrier");
            if (!barrier && !o->IsKindOf(OBJ_BUILD) && type != OBJ_BASE && type != OBJ_TAP)
                continue;
            if (barrier && (o->GetTypeName() == "fire" || o->GetTypeName() == "green_fog"))
                continue;  // areas, walked through
            GridCell first, last;
            if (!level.GetObjectCellRange(o, first, last))
                continue;
            for (int c = first.column; c <= last.column; ++c)
                for (int r = first.row; r <= last.row; ++r)
                    (barrier ? m_barrierAt[{c, r}] : m_wallAt[{c, r}]) = o;
        }
    }

    bool Open(const Cell& c) const
    {
        return m_played.GroundCost(c.column, c.row) >= 0.0f && !m_wallAt.count(c);
    }

    Cell CellOf(cObject* o) const
    {
        GridCell cell;
        m_played.Level().GetObjectCell(cell, o);
        return {cell.column, cell.row};
    }

    cObject* NodeOf(cObject* owner) const
    {
        for (cObject* o : m_played.Objects(OBJ_NODE))
            if (o->GetData() == owner->GetId())
                return o;
        return nullptr;
    }

    // The barriers on a way from the base's spot to the cell crossing the fewest of them.
    std::vector<cObject*> BarriersOnTheWay(const Cell& goal) const
    {
        const std::vector<cObject*> bases = m_played.Objects(OBJ_BASE);
        cObject* spot = bases.empty() ? nullptr : NodeOf(bases.front());
        if (!spot)
            return {};
        const Cell start = CellOf(spot);
        std::map<Cell, int> cost{{start, 0}};
        std::map<Cell, Cell> from;
        std::deque<Cell> open{start};
        while (!open.empty())
        {
            const Cell c = open.front();
            open.pop_front();
            for (const Cell& n : {Cell{c.column + 1, c.row}, Cell{c.column - 1, c.row}, Cell{c.column, c.row + 1},
                                  Cell{c.column, c.row - 1}})
            {
                if (!Open(n))
                    continue;
                const int step = m_barrierAt.count(n) ? 1 : 0;
                const auto known = cost.find(n);
                if (known != cost.end() && known->second <= cost[c] + step)
                    continue;
                cost[n] = cost[c] + step;
                from[n] = c;
                step ? open.push_back(n) : open.push_front(n);
            }
        }
        std::vector<cObject*> barriers;
        for (Cell c = goal; from.count(c); c = from.at(c))
            if (m_barrierAt.count(c) &&
                std::find(barriers.begin(), barriers.end(), m_barrierAt.at(c)) == barriers.end())
                barriers.push_back(m_barrierAt.at(c));
        return barriers;
    }

    // The new purchase's index, or none for a price of nothing.
    std::optional<size_t> Add(cObject* o, const cResources& price, const cResources& profit, bool needed,
                              const std::string& step = "")
    {
        if (price.IsEmpty())
            return std::nullopt;
        cPurchase p;
        p.what = o->GetTypeName() + (o->GetName().empty() ? "" : " '" + o->GetName() + "'") + step;
        p.price = price;
        p.profit = profit;
        p.needed = needed;
        if (!m_purchaseOf[o].empty())
            p.after.push_back(m_purchaseOf[o].back());
        m_purchaseOf[o].push_back(m_purchases.size());
        m_purchases.push_back(p);
        return m_purchases.size() - 1;
    }

    void Read(cObject* object)
    {
        const int32_t type = object->GetTypeId();
        auto* o = dynamic_cast<cGameObject*>(object);
        if (!o)
            return;
        if (type == OBJ_ITEM)
        {
            cObject* owner = o->GetData() ? m_played.Find(o->GetData()) : nullptr;
            if (!owner || !owner->IsKindOf(OBJ_BUILD))
                for (int k = 0; k < 4; ++k)
                    m_once[k] += Amount(o->GetProfit(), k);
            return;
        }
        if (o->IsKindOf(OBJ_BUILD))
        {
            ReadLevels(static_cast<cBuild*>(o));
            return;
        }
        if (type == OBJ_MARAUDER && IsOccupant(o))
            return;  // thrown out through the building, at its price
        const bool fire = type == OBJ_BARRIER && o->GetTypeName() == "fire";
        Add(o, o->GetPrice(), o->GetProfit(), !fire || m_firesGoal);
    }

    // A station's repair opens its rescues; a house's or a bar's is needed where a goal counts them.
    bool IsCounted(cBuild* building) const
    {
        if (building->GetTypeId() != OBJ_BUILD)
            return true;
        for (const ScenarioGoal& goal : m_scenario.goals)
            if (GetGoalKindInfo(goal.kind).type == OBJ_BUILD && building->GetTypeName() == GetGoalKindInfo(goal.kind).name)
                return true;
        return false;
    }

    // Each object's first purchase comes after the barriers on the way to it (to a building's
    // work point); the helicopter and the boat fetch their passengers and cargo once their port
    // is repaired.
    void OrderByTheWays()
    {
        for (const auto& [object, purchases] : m_purchaseOf)
        {
            const int32_t type = object->GetTypeId();
            const std::string& kind = object->GetTypeName();
            const bool byBoat = type == OBJ_BOAT_ITEM || (type == OBJ_PERSON && kind == "boat");
            if (byBoat || (type == OBJ_PERSON && kind == "helicopter"))
            {
                m_purchases[purchases.front()].fetched = true;
                for (const auto& [port, repair] : m_working)
                    if (repair && port->GetTypeId() == (byBoat ? OBJ_SEAPORT : OBJ_HELIPORT))
                        m_purchases[purchases.front()].after.push_back(*repair);
                continue;
            }
            cObject* node = object->IsKindOf(OBJ_BUILD) ? NodeOf(object) : object;
            if (!node)
                continue;
            for (cObject* barrier : BarriersOnTheWay(CellOf(node)))
                if (barrier != object && m_purchaseOf.count(barrier))
                    for (size_t i : m_purchaseOf.at(barrier))
                        m_purchases[purchases.front()].after.push_back(i);
        }
    }

    // A building's repair, which the goals may need, and its upgrades, which they do not, each
    // priced by a copy of the building at that level.
    void ReadLevels(cBuild* building)
    {
        // A raider inside is thrown out first, at the price the building asks for it.
        if (building->GetOccupant())
            m_working[building] = Add(building, building->GetPrice(), cResources(4), true, " freed");
        for (int level = building->GetLevel(); level < building->GetMaxLevel(); ++level)
        {
            cObject* copy = m_played.Level().CreateObject(building->GetTypeId(), 0);
            copy->SetPosition(vec2{-1000.0f, -1000.0f});
            copy->SetTag(Format("%i;%i", building->GetMaxLevel(), level));
            copy->Init(building->GetTypeName());
            const cResources price = static_cast<cGameObject*>(copy)->GetPrice();
            const auto added = Add(building, price, cResources(4), level < 0 && IsCounted(building),
                                   level < 0 ? " repair" : Format(" upgrade to %i", level + 1));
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
    // the barriers on the way to its work point; the terminal makes the trains' cargo.
    void ReadProducer(cBuild* building)
    {
        cProducer producer;
        producer.what = building->GetTypeName() + (building->GetName().empty() ? "" : " '" + building->GetName() + "'");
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
            const cResources income = static_cast<cBuild*>(copy)->GetIncome();
            producer.kind = -1;
            for (int k = 0; k < 4; ++k)
                if (Amount(income, k) > 0)
                    producer.kind = k;
            if (producer.kind < 0)
                return;
            // A raider may take it while the stock of its kind is below the price of throwing
            // him out, and then it makes nothing ever again.
            producer.raided = IsRaided(building, static_cast<cBuild*>(copy)) &&
                              Amount(FreeingPrice(static_cast<cBuild*>(copy)), producer.kind) > 0;
        }
        if (m_working.count(building) && m_working.at(building))
            producer.opening.push_back(*m_working.at(building));
        if (cObject* node = NodeOf(building))
            for (cObject* barrier : BarriersOnTheWay(CellOf(node)))
                for (size_t i : m_purchaseOf[barrier])
                    producer.opening.push_back(i);
        m_producers.push_back(producer);
    }

    cPlayedLevel& m_played;
    const LevelScenario& m_scenario;
    bool m_firesGoal = false;
    int m_once[4] = {};
    std::vector<cPurchase> m_purchases;
    std::map<cObject*, std::vector<size_t>> m_purchaseOf;
    std::map<cObject*, std::optional<size_t>> m_working;  // the purchase after which a building works
    std::vector<cProducer> m_producers;
    std::map<Cell, cObject*> m_barrierAt;
    std::map<Cell, cObject*> m_wallAt;
};

std::string Key(int i)
{
    return Format("%03i", i);
}

// Every kind of a level, checked on its record; empty when nothing locks.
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
    const cPurchaseWalk walk(played, *scenario);
    std::string faults;
    for (int kind = 0; kind < 4; ++kind)
    {
        const std::string fault = walk.Check(kind);
        if (!fault.empty())
            faults += (faults.empty() ? "" : "\n") + fault;
    }
    return faults;
}

class PricesStayPayable : public testing::TestWithParam<int>
{
};

TEST_P(PricesStayPayable, NoOrderOfPurchasesLeavesANeededPriceUnpayable)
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

// The check finds the lock-ups of four levels as they were: 023 with only two food items, so
// that the stone leaves nothing for the tree in front of the only bar; 019 with one tree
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
             return o.type == OBJ_ITEM && o.record.typeName == "food" && o.owner.empty() && ++food > 2;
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

INSTANTIATE_TEST_SUITE_P(AllLevels, PricesStayPayable, testing::Range(0, 41),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + Key(info.param); });
}  // namespace
