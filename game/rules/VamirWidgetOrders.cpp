// Orders: a click becomes an order, each step the nearest free unit of the right kind takes
// one, and the unit walks to a point beside its target. Refusals show why.
#include "game/rules/VamirWidget.h"

#include "engine/gui/LocaleTable.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/Vec2Math.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/JobCheck.h"
#include "game/scene/OrderStatus.h"
#include "game/world/Person.h"
#include "game/world/ResourceText.h"
#include "game/world/Vehicle.h"
#include "game/world/Worker.h"

namespace
{
const int kReachableTypes[] = {OBJ_BUILD, OBJ_BARRIER, OBJ_ITEM, OBJ_ANIMAL_EX, OBJ_MARAUDER,
                               OBJ_TAP, OBJ_PERSON, 0};
constexpr float kHintDelay = 4.0f;
// A unit this far or farther by path is never chosen.
constexpr float kFarthestUnit = 10000.0f;

std::string Localised(const char* key)
{
    return gLocaleTable ? (*gLocaleTable)[key] : std::string();
}
}  // namespace

int cVamirWidget::OnObjectClicked(cObject* object)
{
    if (!object || !object->IsKindOf(OBJ_GAME_OBJECT))
        return 0;
    auto* target = static_cast<cGameObject*>(object);
    const int32_t part = target->HitTest(GetCursorWorldPos());
    // A vehicle is called and a person sent to a slot at once, without the queue; every other
    // order is queued, and the queue marks the target as the arrival unmarks it: only for the
    // body and part 0.
    const bool slot = IsSlotPress(target, part);
    const bool atOnce = slot || IsVehicleJob(target->GetJob());
    const int32_t code = RunOrder(target, part, atOnce);
    // A slot's press says only that nobody can be sent; any other refusal of it is silent.
    if (!slot)
        AnswerClick(target, code);
    else if (code == ORDER_NO_PERSON_IN_BASE)
        ShowRefusal(target, Localised(RefusalKeyOf(code)), code);
    if (code == ORDER_ALLOWED && (atOnce || QueueOrder(target, part)))
        ++m_ordersGiven;
    return 0;
}

bool cVamirWidget::IsSlotPress(cGameObject* target, int32_t part)
{
    return cBuild::IsSlotPart(part) && target->IsKindOf(OBJ_BUILD) && static_cast<cBuild*>(target)->IsIntact();
}

int32_t cVamirWidget::TestOrder(cGameObject* target, int32_t part)
{
    return RunOrder(target, part, false);
}

int32_t cVamirWidget::RunOrder(cGameObject* target, int32_t part, bool carryOut)
{
    if (IsSlotPress(target, part))
        return RunSlotOrder(static_cast<cBuild*>(target), part, carryOut);
    const int32_t code = cLevelWidget::TestOrder(target, part);
    if (!carryOut || code != ORDER_ALLOWED)
        return code;
    return CarryOutOrder(target, part, nullptr);
}

int32_t cVamirWidget::CarryOutOrder(cGameObject* target, int32_t part, cMan* unit)
{
    const cResources price = target->GetPrice();
    const eJob job = target->GetJob();
    if (IsVehicleJob(job))
    {
        PayOrder(*target, price);
        target->SetState(0);
        if (cVehicle* vehicle = GetVehicle(job))
            vehicle->SetTarget(target);
        return ORDER_ALLOWED;
    }
    // No way from the unit now: the order waits, unpaid.
    if (!unit || !FindPathToObject(unit, target, part))
        return ORDER_BUSY;
    PayOrder(*target, price);
    unit->SetOrder(job, price);
    return ORDER_ALLOWED;
}

void cVamirWidget::PayOrder(cGameObject& target, const cResources& price)
{
    PayResources(price);
    if (price.IsEmpty())
        return;
    const vec2 at = target.GetPosition();
    FloatStockChange(*this, price, vec2{at.x, at.y + target.GetBounds(-1).h * 0.5f}, eStockChange::COST);
}

int32_t cVamirWidget::TestQueuedOrder(const cOrder& order)
{
    // The order's own mark books the target's place: it is the order's, not a rival's.
    const bool marked = order.kind <= 1 && order.target->GetTargetMarks() > 0;
    if (marked)
        order.target->RemoveTargetMark();
    const int32_t code = RunOrder(order.target, order.kind, false);
    if (marked)
        order.target->AddTargetMark();
    return code;
}

void cVamirWidget::AnswerClick(cGameObject* target, int32_t code)
{
    const std::string text = RefusalText(code, target);
    if (!text.empty())
        ShowRefusal(target, text, code);
    else if (code == ORDER_ALLOWED)
        EndRefusal(target);
}

int32_t cVamirWidget::RunSlotOrder(cBuild* building, int32_t part, bool carryOut)
{
    cMan* chosen = FindPersonForSlotButton(building, part);
    if (!chosen)
        return building->IsSlotButtonLive(part - cBuild::kFirstSlotPart) && !FindPersonForSlot()
                   ? ORDER_NO_PERSON_IN_BASE
                   : ORDER_NOTHING_TO_DO;
    if (!carryOut)
        return ORDER_ALLOWED;
    return FindPathToObject(chosen, building, part) ? ORDER_ALLOWED : ORDER_BUSY;
}

cMan* cVamirWidget::FindPersonForSlotButton(cBuild* building, int32_t part)
{
    // A working or resting slot, or one the building cannot fill now, takes its click and
    // orders nothing.
    if (!cBuild::IsSlotPart(part) || !building->IsSlotButtonLive(part - cBuild::kFirstSlotPart))
        return nullptr;
    std::vector<cObject*> persons;
    FindObjectsOfType(persons, OBJ_PERSON, -1);
    for (cObject* person : persons)
    {
        const auto* man = static_cast<cMan*>(person);
        if (man->GetTarget() == building && man->GetTargetPart() == part)
            return nullptr;  // the second would find the slot taken
    }
    return FindPersonForSlot();
}

cMan* cVamirWidget::FindPersonForSlot()
{
    std::vector<cObject*> persons;
    FindObjectsOfType(persons, OBJ_PERSON, -1);
    for (cObject* person : persons)
        if (person->GetState() == PERSON_IN_BASE)
            return static_cast<cMan*>(person);
    if (m_base)
        for (cObject* person : persons)
            if (person->GetState() == PERSON_RUN && static_cast<cMan*>(person)->GetTarget() == m_base)
                return static_cast<cMan*>(person);
    return nullptr;
}

std::string cVamirWidget::RefusalText(int32_t code, cGameObject* target)
{
    const char* key = RefusalOf(target->GetJob(), code);
    if (!key)
        return std::string();
    if (code != ORDER_NEED_MORE)
        return Localised(key);
    const cResources missing = m_stock.Shortfall(target->GetPrice());
    std::string text = Localised("NeedMore") + ": " + ResourcesToText(missing, true);
    if (const cResources coming = CargoOnTheWay(missing); !coming.IsEmpty())
        text += "\n" + Localised("OnTheWay") + ": " + ResourcesToText(coming, false);
    return text;
}

cResources cVamirWidget::CargoOnTheWay(const cResources& missing)
{
    cResources coming(static_cast<int>(missing.amounts.size()));
    std::vector<cObject*> workers;
    FindObjectsOfType(workers, OBJ_WORKER, -1);
    for (cObject* worker : workers)
    {
        const cResources& cargo = static_cast<cWorker*>(worker)->GetCargo();
        for (size_t i = 0; i < coming.amounts.size() && i < cargo.amounts.size(); ++i)
            if (missing.amounts[i] < 0)
                coming.amounts[i] += cargo.amounts[i];
    }
    return coming;
}

bool cVamirWidget::CanGiveOrder(cGameObject* target, int32_t part, bool showHint)
{
    const int32_t code = TestOrder(target, part);
    if (showHint)
        AnswerClick(target, code);
    return code == ORDER_ALLOWED;
}

void cVamirWidget::ShowRefusal(cGameObject* target, const std::string& text, int32_t code)
{
    ShowObjectHint(target, text, kHintDelay);
    target->SetRefusal(code);
}

void cVamirWidget::RefreshRefusal(cGameObject* target)
{
    // Only the missing amounts change by themselves; a shortfall made up ends the refusal.
    if (target->GetRefusal() != ORDER_NEED_MORE)
        return;
    if (m_stock.Shortfall(target->GetPrice()).IsEmpty())
        EndRefusal(target);
    else
        SetHintText(target->GetHint(), RefusalText(ORDER_NEED_MORE, target));
}

int cVamirWidget::UnitKindFor(cGameObject* target) const
{
    return UnitKindOf(target->GetJob());
}

void cVamirWidget::ProcessOrders()
{
    if (m_orders.empty())
        return;
    std::vector<cObject*> units;
    FindObjectsOfTypes(units, kUnitKinds, 6);
    std::vector<cMan*> free;
    for (cObject* unit : units)
        if (static_cast<cMan*>(unit)->IsFree())
            free.push_back(static_cast<cMan*>(unit));

    for (auto order = m_orders.begin(); order != m_orders.end();)
    {
        cGameObject* target = order->target;
        const int kind = UnitKindFor(target);
        if (free.empty())
            return;
        if (order->unit)
        {
            ++order;
            continue;
        }
        // Busy or booked by another, it waits; a refusal or nothing left to do drops it, with
        // the refusal's word.
        const int32_t code = TestQueuedOrder(*order);
        if (code != ORDER_ALLOWED && code != ORDER_BUSY && code != ORDER_NO_PLACE)
        {
            AnswerClick(target, code);
            if (order->kind <= 1)
                target->RemoveTargetMark();
            order = m_orders.erase(order);
            continue;
        }
        auto chosen = free.end();
        float best = kFarthestUnit;
        for (auto unit = free.begin(); code == ORDER_ALLOWED && unit != free.end(); ++unit)
        {
            std::vector<vec2> path;
            if (!(*unit)->IsKindOf(kind) || !FindPathBetween(path, *unit, target, true))
                continue;
            const float length = GetPathLength(path);
            if (length < best)
            {
                best = length;
                chosen = unit;
            }
        }
        // Tested just now, with nothing changed since but the search for a unit: carried out
        // without asking again.
        if (chosen == free.end() || CarryOutOrder(target, order->kind, *chosen) != ORDER_ALLOWED)
        {
            ++order;
            continue;
        }
        EndRefusal(target);
        order->unit = *chosen;
        free.erase(chosen);
        ++order;
    }
}

bool cVamirWidget::FindPathToObject(cMan* unit, cObject* target, int32_t part)
{
    if (!unit || !target)
        return false;
    const std::vector<vec2> route = target->GetNodeRoute();
    if (route.empty())
        return false;
    const GridCell start = WalkableCellOf(unit);
    vec2 goalPoint = route.front();
    if (unit->IsKindOf(OBJ_WORKER))
    {
        auto* worker = static_cast<cWorker*>(unit);
        worker->SetWorkPoints(route);
        goalPoint = worker->PickWorkPoint();
    }
    GridCell goal;
    WorldToCell(goal, goalPoint);
    const cPathGrid& grid = m_grid.GetGrid();
    if (goal.column < 0 || goal.row < 0 || goal.column >= grid.GetColumns() ||
        goal.row >= grid.GetRows())
        return false;
    // The search frees an occupied start or goal cell and blocks it again itself.
    std::vector<GridCell> cells;
    if (!m_grid.FindCellPath(cells, start, goal, true))
        return false;
    std::vector<vec2> points;
    CellsToPoints(cells, points);
    vec2 last = goalPoint;
    if (points.size() >= 2 && target->IsKindOf(OBJ_GAME_OBJECT))
    {
        vec2 approach;
        if (FindApproachPoint(static_cast<cGameObject*>(target), points, approach))
            last = approach;
    }
    // A goal in the unit's own cell is still a step away: one point alone would leave the
    // unit walking its previous leg again instead of arriving.
    if (points.size() < 2)
        points.assign(2, last);
    points.back() = last;
    points.front() = unit->GetPosition();
    unit->FollowPath(points, target, part);
    return true;
}

GridCell cVamirWidget::WalkableCellOf(cObject* unit) const
{
    GridCell own;
    GetObjectCell(own, unit);
    if (GetCellKindAt(own) >= 0)
        return own;
    // A smoothed path cuts the corners of a wall: a unit between two waypoints may stand on
    // a closed cell, from which no search starts. It sets off from the open cell nearest it.
    const vec2 position = unit->GetPosition();
    GridCell best = own;
    float nearest = 100000.0f;
    for (int32_t dc = -1; dc <= 1; ++dc)
        for (int32_t dr = -1; dr <= 1; ++dr)
        {
            const GridCell cell{own.column + dc, own.row + dr};
            if (GetCellKindAt(cell) < 0)
                continue;
            vec2 centre;
            GetCellCenter(centre, cell);
            const float distance = Length(vec2{centre.x - position.x, centre.y - position.y});
            if (distance < nearest)
            {
                nearest = distance;
                best = cell;
            }
        }
    return best;
}

bool cVamirWidget::FindApproachPoint(cGameObject* target, const std::vector<vec2>& points,
                                     vec2& out)
{
    const float radius = target->GetApproachRadius();
    if (radius <= 0.0f)
        return false;
    vec2 origin;
    vec2 columnAxis;
    vec2 rowAxis;
    GetGridAxes(origin, columnAxis, rowAxis);
    const vec2 position = target->GetPosition();
    GridCell cell;
    WorldToCell(cell, position);
    const struct
    {
        GridCell cell;
        vec2 point;
    } candidates[] = {
        {{cell.column + 1, cell.row}, {position.x + columnAxis.x * radius, position.y + columnAxis.y * radius}},
        {{cell.column, cell.row + 1}, {position.x + rowAxis.x * radius, position.y + rowAxis.y * radius}},
        {{cell.column - 1, cell.row}, {position.x - columnAxis.x * radius, position.y - columnAxis.y * radius}},
        {{cell.column, cell.row - 1}, {position.x - rowAxis.x * radius, position.y - rowAxis.y * radius}},
    };
    const vec2 towards = points[points.size() - 2];
    const vec2 direction = Normalize(vec2{towards.x - position.x, towards.y - position.y});
    const vec2 wanted{position.x + direction.x * radius, position.y + direction.y * radius};
    float best = 100000.0f;
    bool found = false;
    for (const auto& candidate : candidates)
    {
        if (IsCellBlockedAt(candidate.cell) || GetCellKindAt(candidate.cell) < 0)
            continue;
        const float distance = Length(vec2{candidate.point.x - wanted.x, candidate.point.y - wanted.y});
        if (distance < best)
        {
            best = distance;
            out = candidate.point;
            found = true;
        }
    }
    return found;
}

void cVamirWidget::UpdateReachability(int mode)
{
    if (!m_base)
        return;
    std::vector<cObject*> objects;
    FindObjectsOfTypes(objects, kReachableTypes, -1);
    // Marking a target changes no cell: one labelling answers for all of them.
    const cPathRegions regions = LabelRegions();
    for (cObject* object : objects)
    {
        if (object == m_base)
            continue;
        auto* target = static_cast<cGameObject*>(object);
        if ((mode == 1 && target->IsActive()) || (mode == 2 && !target->IsActive()))
            continue;
        cObject* source = m_base;
        if (mode == 1)
        {
            float best = 100000.0f;
            for (cObject* other : objects)
            {
                if (other == object || !static_cast<cGameObject*>(other)->IsActive() ||
                    other->IsKindOf(OBJ_BARRIER) || other->IsKindOf(OBJ_MARAUDER))
                    continue;
                const vec2 a = other->GetPosition();
                const vec2 b = object->GetPosition();
                const float distance = Length(vec2{a.x - b.x, a.y - b.y});
                if (distance < best)
                {
                    best = distance;
                    source = other;
                }
            }
        }
        target->SetActive(CanReachBetween(regions, source, object));
    }
}
