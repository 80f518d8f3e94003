// The played level's life: construction, activation, loading, clearing and the start of play.
#include "game/rules/VamirWidget.h"

#include "engine/audio/Music.h"
#include "engine/files/ByteBuffer.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/rules/TrainingChains.h"
#include "game/scene/FloatingTextList.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/SpriteEffectList.h"
#include "game/scene/WanderingSpriteList.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/Vehicle.h"
#include "game/world/Item.h"
#include "game/world/Marauder.h"
#include "game/world/Person.h"
#include "game/world/Station.h"
#include "game/world/Train.h"
#include "game/world/Worker.h"

namespace
{
// The list is passed without a count, so the 0 must stay last. StartLevel() casts what it finds to
// cGameObject, so a type added here has to be one.
const int kBlockingTypes[] = {OBJ_BUILD, OBJ_BASE, OBJ_BARRIER, OBJ_MARAUDER, OBJ_TAP, 0};
constexpr float kCellSize = 32.0f;
// The units a station holds at the start.
constexpr int32_t kUnitInStation = 4;
constexpr int32_t kUnitRest = 5;
constexpr int32_t kMarauderWaiting = 1;

// Strict: rectangles that only touch do not overlap.
bool Overlap(const rect& a, const rect& b)
{
    // With a at x 0 and 32 wide and b at x 32, the first test 0 + 32 > 32 fails, so neighbours on
    // the grid do not count as overlapping.
    return a.x + a.w > b.x && b.y + b.h > a.y && b.x + b.w > a.x && a.y + a.h > b.y;
}

std::vector<cObject*> Collect(cBaseWidget& screen, int type)
{
    std::vector<cObject*> found;
    screen.FindObjectsOfType(found, type, -1);
    return found;
}

}  // namespace

cVamirWidget::cVamirWidget() : m_tasks(this), m_wanderingSprites(std::make_unique<cWanderingSpriteList>())
{
    // From here on the code that goes through the global, such as the tutorial lookups, reaches
    // this level.
    g_vamirWidget = this;
    SetLayerBlend(1, BLEND_ADD);
    m_floatingTexts = std::make_unique<cFloatingTextList>(g_middle->GetBatch(), "tmpCalibriBold20");
    SetWorldSize(1024.0f, 768.0f);
    // Cell -1, -1 lies outside the grid, whose columns and rows count from 0, so no cell is
    // selected at first.
    m_selectionAnchor = GridCell{-1, -1};
    m_selectionEnd = GridCell{-1, -1};
    m_progressSprite = g_middle->GetSpriteInfoEx("progress");
    m_burnSprite = g_middle->GetSpriteInfoEx("progress_burn");
    // Layers 5 to 7 are left out and keep the value they had.
    for (int layer : {0, 1, 2, 3, 4, 8, 9})
        m_frozenLayers[layer] = 1;
    // The windows exist before the screens: the hint look comes from window "hint".
    SetHintStyle("hint", "text", "frame");
    FindTrainingWindow();
}

cVamirWidget::~cVamirWidget()
{
    // The objects may still reach the level while they go.
    ClearLevel();
    // Another level may have set the pointer to itself in the meantime; then it must stay.
    if (g_vamirWidget == this)
        g_vamirWidget = nullptr;
}

void cVamirWidget::Step()
{
    if (!m_returnToMap)
    {
        cBaseWidget::Step();
        return;
    }
    // Cleared before the change of screen, so that one request leads to one change, even if
    // ChangeScreen() comes back into this object.
    m_returnToMap = false;
    g_middle->ChangeScreen("map", "level");
}

void cVamirWidget::Activate()
{
    // An empty level could never end: back to the map, once this screen has the focus.
    m_returnToMap = !ReloadLevel();
    // Without a level neither the loading mode nor the music is started; the next Step() leaves
    // the screen.
    if (m_returnToMap)
        return;
    SetMode(MODE_LOADING);
    PlayMusic(m_musicName);
}

void cVamirWidget::Deactivate()
{
    // A return still pending is dropped, or a later Step() would switch to the map from a screen
    // that is no longer active.
    m_returnToMap = false;
    cBaseWidget::Deactivate();
}

int cVamirWidget::SetMode(int mode)
{
    return cBaseWidget::SetMode(mode);
}

void cVamirWidget::SetLevelName(const std::string& name)
{
    cLevelWidget::SetLevelName(name);
    ApplyScenario(name);
}

bool cVamirWidget::ReloadLevel()
{
    // A negative index skips the reload altogether. Activate() treats both failures alike and goes
    // back to the map.
    return CurrentLevelIndex("load", true) >= 0 && cLevelWidget::ReloadLevel();
}

// A damaged record leaves an empty level behind and not a half loaded one, and the player gets a
// notice as well as the log its line.
bool cVamirWidget::CanStartLoadedLevel()
{
    if (IsLevelRecordWhole())
        return true;
    Log("cVamirWidget", "^5", "Level '%s' is damaged and is not started", m_levelName);
    ClearLevel();
    g_middle->PostNotice(LocaleString("ErrorLevelLoad"));
    return false;
}

// Brings the level back to its state before a run. The same object plays one level after another,
// so a new field that belongs to a run must be reset here, or its value carries over into the
// next. It has to bear being called on an empty level: a damaged record clears it, and the
// destructor does so again.
void cVamirWidget::ClearLevel()
{
    cLevelWidget::ClearLevel();
    // The step points at a target among the level's objects, so it goes together with them.
    m_training.reset();
    m_script.Reset();
    StopAmbienceLoop();
    m_ambienceBed.FadeOut();
    m_ambienceName.clear();
    m_lightning.Reset();
    SetTint(0xFFFFFFFF);
    m_stock.Clear();
    m_loseText.clear();
    // These pointers are only forgotten here, not deleted. One left set would make StartLevel()
    // place persons and units by a building of the previous level.
    m_base = nullptr;
    m_hospital = nullptr;
    m_dynamiteBarrier = nullptr;
    m_policeStation = nullptr;
    m_fireStation = nullptr;
    m_vehicles.clear();
    m_train = nullptr;
    m_trainTimer.Reset(0.0f);
    m_trainInterval = 0.0f;
    m_trainCargo = cResources(4);
    m_wanderingSprites = std::make_unique<cWanderingSpriteList>();
    m_orders.clear();
    // The events of the run that ended name its objects: a restart must not receive them.
    m_posted.clear();
    // The grid keeps its size, but no walkable cell of the old level may remain, so each cell goes
    // back to CELL_BLOCKED.
    const cPathGrid& grid = m_grid.GetGrid();
    for (int32_t column = 0; column < grid.GetColumns(); ++column)
        for (int32_t row = 0; row < grid.GetRows(); ++row)
            SetCellKind(column, row, CELL_BLOCKED);
    m_clock = 0.0f;
    m_timeLimit = 0.0f;
    m_incomePhase = 0.0f;
    m_timeWarningSent = false;
    m_overTime = false;
    m_bonuses.Clear();
    m_musicName.clear();
    m_freedUnits = 0;
    m_repairedCount = 0;
    m_totalIncome = 0;
    m_medicTimer = 360.0f;
    m_occupations = 0;
    m_dynamiteTaken = false;
    m_barrierFiresAllowed = 0;
    m_personPutToWork = false;
    for (int32_t& count : m_barrierCounts)
        count = 0;
    m_freeChips = 0;
    m_freeRabbits = 0;
    m_levelEnded = false;
    m_levelEndPending = false;
}

void cVamirWidget::ClearGoals()
{
    m_tasks.Clear();
}

// Settles the loaded objects for play, in an order that matters: obstacles are marked before paths
// are searched, and states and positions are set before the tutorial and the goals look at them.
void cVamirWidget::StartLevel()
{
    cLevelWidget::StartLevel();
    // Marked before the reachability update and the path search below, which would otherwise run
    // over a grid without these obstacles.
    std::vector<cObject*> blocking;
    FindObjectsOfTypes(blocking, kBlockingTypes, -1);
    for (cObject* object : blocking)
        static_cast<cGameObject*>(object)->MarkCells(true);

    const std::vector<cObject*> workers = Collect(*this, OBJ_WORKER);
    const std::vector<cObject*> persons = Collect(*this, OBJ_PERSON);
    const std::vector<cObject*> buildings = Collect(*this, OBJ_BUILD);
    const std::vector<cObject*> items = Collect(*this, OBJ_ITEM);
    const std::vector<cObject*> medics = Collect(*this, OBJ_MEDIC);
    const std::vector<cObject*> marauders = Collect(*this, OBJ_MARAUDER);
    const std::vector<cObject*> cops = Collect(*this, OBJ_COP);
    const std::vector<cObject*> firefighters = Collect(*this, OBJ_FIREFIGHTER);

    UpdateReachability(3);
    // Only the answer counts, the path itself is thrown away. A worker cut off from the base has
    // to wait, one with a path keeps its loaded state, and without a base no worker is touched.
    if (m_base)
        for (cObject* worker : workers)
        {
            std::vector<vec2> path;
            if (!FindPathBetween(path, worker, m_base, true))
                worker->SetState(WORKER_WAIT);
        }
    LinkItems(items);
    PlaceStartingPersons(m_base, persons);
    PlaceUnitsInStation(medics, m_hospital);
    PlaceVehicles();
    // The editor shows marauders and buildings as they were placed, so nothing is occupied there.
    if (!IsEditing())
        OccupyRaidedBuildings(marauders, buildings);
    PlaceUnitsInStation(cops, m_policeStation);
    PlaceUnitsInStation(firefighters, m_fireStation);
    if (LevelHasTrait(m_levelName, TRAIT_SLOTS_HIDDEN))
        for (cObject* building : buildings)
            static_cast<cBuild*>(building)->ShowSlotButtons(false);
    // Made after the placing above because a first step may look up its target at once. A level
    // without a tutorial passes null here.
    SetTraining(MakeFirstTrainingStep(m_levelName));
    // Comes last, so that the recount sees the states set above.
    OnGameEvent(WEVT_RECOUNT_TASKS, 0);
}

// The kind is tested although the type was asked for, since the cast to cBuild holds only for
// buildings; null when there is none.
cBuild* cVamirWidget::FindFirstBuilding(int type)
{
    for (cObject* object : Collect(*this, type))
        if (object->IsKindOf(OBJ_BUILD))
            return static_cast<cBuild*>(object);
    return nullptr;
}

cVehicle* cVamirWidget::GetVehicle(eJob job)
{
    // Searched with find(), as operator[] would add an empty entry for a job the level has no
    // vehicle for.
    const auto found = m_vehicles.find(job);
    return found == m_vehicles.end() ? nullptr : found->second;
}

// Vehicles enter service at the start only in play, while the train gets its route in the editor
// too.
void cVamirWidget::PlaceVehicles()
{
    if (!IsEditing())
    {
        for (const auto& [job, vehicle] : m_vehicles)
        {
            // An entry may hold null, and a level may lack the port; such a vehicle is passed
            // over.
            cBuild* port = vehicle ? FindFirstBuilding(vehicle->GetPortType()) : nullptr;
            // A port that is not intact leaves its vehicle out of service for now.
            if (port && port->IsIntact())
                vehicle->EnterService(port);
        }
    }
    if (m_train)
        m_train->SetupRoute();
}

// Ties an item to the building that holds it, in both directions, and hides it. The item's data
// value is the id of its owner: if it is 12 and object 12 is a building, the two are linked; if no
// building has that id, the item stays as it was loaded and visible.
void cVamirWidget::LinkItems(const std::vector<cObject*>& items)
{
    for (cObject* object : items)
    {
        cObject* owner = FindObjectById(object->GetData(), -1);
        if (!owner || !owner->IsKindOf(OBJ_BUILD))
            continue;
        auto* item = static_cast<cItem*>(object);
        auto* building = static_cast<cBuild*>(owner);
        building->SetItem(item);
        item->SetBuilding(building);
        item->SetVisible(false);
    }
}

// Sorts persons by where they stand: those over the base go inside, the others become idle.
// Without a base they all count as outside.
void cVamirWidget::PlaceStartingPersons(cBase* base, const std::vector<cObject*>& persons)
{
    for (cObject* person : persons)
    {
        const int32_t state = person->GetState();
        // These persons keep their loaded state, because they wait for a rescue or a cure. The
        // hints of levels "031" and "033" are done as soon as "man0" leaves such a state.
        if (state == PERSON_WAIT_HELICOPTER || state == PERSON_WAIT_BOAT || state == PERSON_ILL)
            continue;
        if (base && Overlap(person->GetBounds(-1), base->GetBounds(-1)))
        {
            person->SetState(PERSON_IN_BASE);
            const std::vector<vec2> route = base->GetNodeRoute();
            // With an empty route the person stays where it was placed, but is in the base all the
            // same.
            if (!route.empty())
                person->SetPosition(route.front());
        }
        else
            person->SetState(PERSON_IDLE);
    }
}

// Units that overlap their station belong to it from the start, the others get the rest state and
// keep their place. If the level has no such station, the units keep the state they were loaded
// with.
void cVamirWidget::PlaceUnitsInStation(const std::vector<cObject*>& units, cObject* station)
{
    if (!station)
        return;
    const std::vector<vec2> route = station->GetNodeRoute();
    for (cObject* unit : units)
    {
        if (!Overlap(unit->GetBounds(-1), station->GetBounds(-1)))
        {
            unit->SetState(kUnitRest);
            continue;
        }
        unit->SetState(kUnitInStation);
        // At the door, as a unit that came home stands: inside the footprint no path leads out.
        if (!route.empty())
            unit->SetPosition(route.front());
    }
}

// Gives each marauder the first building it overlaps that can be raided and is intact. Both sides
// are told: the building gets its occupant, the marauder its waiting state. A marauder that stands
// on no such building keeps its state.
void cVamirWidget::OccupyRaidedBuildings(const std::vector<cObject*>& marauders,
                                         const std::vector<cObject*>& buildings)
{
    for (cObject* marauder : marauders)
        for (cObject* object : buildings)
        {
            auto* building = static_cast<cBuild*>(object);
            if (!building->CanBeRaided() || !building->IsIntact() ||
                !Overlap(building->GetBounds(-1), marauder->GetBounds(-1)))
                continue;
            building->SetOccupant(static_cast<cMarauder*>(marauder));
            marauder->SetState(kMarauderWaiting);
            // One marauder holds one building.
            break;
        }
}

vec2 cVamirWidget::GetCellSize() const
{
    return vec2{kCellSize, kCellSize};
}

void cVamirWidget::ResizeGrid()
{
    const vec2 cell = GetCellSize();
    m_gridOrigin = vec2{0.0f, 0.0f};
    // The cast drops a cell that does not fit whole: 1024 by 768 at 32 gives 32 columns and 24
    // rows, while a width of 1000 gives 31.25 and so 31 columns.
    m_grid.GetGrid().Resize(static_cast<int32_t>(m_worldSize.x / cell.x),
                            static_cast<int32_t>(m_worldSize.y / cell.y));
}

// Adds to two layers only. On layer 7 the wandering sprites are drawn after the effects and so lie
// over them.
void cVamirWidget::OnDrawLayer(cBatch* batch, int layer)
{
    if (layer == 7)
    {
        m_spriteEffects->Draw(batch);
        m_wanderingSprites->Draw(batch);
    }
    else if (layer == 9)
        DrawLightning(batch);
}

// A level with an intro skips the base class's handling and begins a cutscene in its place.
int cVamirWidget::OnModeEntered()
{
    if (!LevelHasTrait(m_levelName, TRAIT_INTRO))
        return cLevelWidget::OnModeEntered();
    // Flags and hovered object are emptied before the cutscene begins, so that nothing pointed at
    // earlier stays active during it.
    m_flags = 0;
    m_hovered = nullptr;
    BeginCutscene();
    // Added after BeginCutscene() and with |=, so the flags that call leaves set are kept; set
    // earlier, it would depend on that call not touching it.
    m_flags |= WFLAG_NO_OVERLAY;
    return 0;
}

float cVamirWidget::GetElapsedTime() const
{
    return m_clock;
}

// Worked out from the clock at each call, so during play the rating can change from one call to
// the next.
int cVamirWidget::GetTimeRating() const
{
    return RateTime(m_clock, m_timeLimit);
}

int cVamirWidget::GetScore() const
{
    // Uses the same rating as GetTimeRating(), so the score and the rating shown beside it agree
    // for the same clock.
    return ScoreFor(m_totalIncome, RateTime(m_clock, m_timeLimit));
}

int cVamirWidget::GetFreedUnitCount() const
{
    return m_freedUnits;
}

int cVamirWidget::GetRepairedCount() const
{
    return m_repairedCount;
}

int cVamirWidget::GetTotalIncome() const
{
    return m_totalIncome;
}

