/*
 * The fixture replaces what a level decides for its objects with plain public fields, so that a
 * test sets an answer before a step and reads the recorded calls after it. WorldTest builds the
 * level on an open grid and offers helpers to make sprites, objects, nodes and stock; sprites are
 * added before the objects that show them. Objects move only when a test calls Update, directly or
 * through Steps. Posted events and arrivals are recorded and then passed on to the real level
 * code, while sounds are read back from the console's log.
 */
#pragma once
// A small played level for the world objects: the real level screen base with a 32 x 24 grid
// of 32-unit cells, the application for sprites and random draws, and test sprites of known
// sizes. It records the events the objects post or send and the sounds they play.

#include "engine/files/Image.h"
#include "engine/gui/Console.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/SpriteInfo.h"
#include "game/framework/tests/AppFixture.h"
#include "game/framework/tests/VertexArea.h"
#include "game/scene/FloatingTextList.h"
#include "game/world/AnimalEx.h"
#include "game/world/Barrier.h"
#include "game/world/Base.h"
#include "game/world/Boat.h"
#include "game/world/BoatItem.h"
#include "game/world/Build.h"
#include "game/world/ComicsBase.h"
#include "game/world/Cop.h"
#include "game/world/Firefighter.h"
#include "game/world/GameEvents.h"
#include "game/world/Helicopter.h"
#include "game/world/Item.h"
#include "game/world/ManCloud.h"
#include "game/world/Marauder.h"
#include "game/world/MarauderBase.h"
#include "game/world/Medic.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/TargetJob.h"
#include "game/world/Person.h"
#include "game/world/Port.h"
#include "game/world/Station.h"
#include "game/world/Tap.h"
#include "game/world/Terminal.h"
#include "game/world/Train.h"
#include "game/world/Worker.h"
#include "game/world/WorldLevel.h"
#include "game/world/WorldObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The getters hand out the fields below and the setters fill them, so objects that register
// themselves and tests that assign directly share one state. The pointers are not owned.
class cTestLevel : public cWorldLevel
{
public:
    cTestLevel()
    {
        // With cells of 32 units this gives 1024 / 32 = 32 columns and 768 / 32 = 24 rows, the
        // bounds OpenGrid loops over. Size, cell and loops must change together.
        SetWorldSize(1024.0f, 768.0f);
        // As on the played level, which alone shows floating texts.
        m_floatingTexts = std::make_unique<cFloatingTextList>(GetBatch(), "no font");
        // The global points at the level from its construction on, before any object is created on
        // it.
        g_vamirWidget = this;
    }
    ~cTestLevel() override
    {
        // Cleared only while it still points here, so that deleting an old level doesn't unhook a
        // newer one.
        if (g_vamirWidget == this)
            g_vamirWidget = nullptr;
    }

    vec2 GetCellSize() const override { return vec2{32.0f, 32.0f}; }

    cBase* GetBase() override { return base; }
    void SetBase(cBase* value) override { base = value; }
    cStation* GetPoliceStation() override { return police; }
    cStation* GetFireStation() override { return fire; }
    cStation* GetHospital() override { return hospital; }
    // As the real level: the registered vehicle's own state, else the one a case sets.
    cGameObject* GetDynamiteBarrier() override { return dynamite; }
    void SetDynamiteBarrier(cGameObject* barrier) override { dynamite = barrier; }
    bool HasFasterWorkers() override { return fasterWorkers; }
    // The range is checked before the array is read, so an unknown kind counts as not running. The
    // 6 must match the size of runningBonuses.
    bool IsBonusRunning(int32_t kind) override { return kind >= 0 && kind < 6 && runningBonuses[kind]; }
    // Asking for a job with no vehicle inserts a null entry and returns it, so the answer is null
    // and not an error.
    cVehicle* GetVehicle(eJob job) override { return vehicles[job]; }
    void SetVehicle(eJob job, cVehicle* vehicle) override { vehicles[job] = vehicle; }
    cTrain* GetTrain() override { return train; }
    void SetTrain(cTrain* value) override { train = value; }
    cGameObject* FindNearestMarauderBase(cMan*) override { return marauderBase; }
    void CountRepairedBuilding() override { ++repaired; }
    // Counts downwards from 0, so one call leaves -1 and a test has to expect negative numbers.
    void CountOccupation() override { --occupations; }
    void SetPersonPutToWork() override { personPutToWork = true; }
    // Returns the count after the change: 2 with delta -1 gives 1. The counter is not checked and
    // must be 0 to 2.
    int32_t ChangeBarrierCount(int32_t counter, int32_t delta) override { return barrierCounts[counter] += delta; }
    void LowerFireAllowance() override { --fireAllowance; }
    void SwitchBarriers(const std::string& name, bool on) override
    {
        // The barriers are gathered into a list of their own before any state changes, so the loop
        // doesn't depend on the level's containers. All barriers of that name are switched: state
        // -1 for on, 1 for off.
        std::vector<cObject*> barriers;
        CollectObjectsOfType(barriers, OBJ_BARRIER, -1);
        for (cObject* barrier : barriers)
            if (barrier->GetName() == name)
                barrier->SetState(on ? -1 : 1);
    }
    // Only notes the call. IsBonusRunning stays false until a test sets the entry in
    // runningBonuses itself.
    void StartBonus(int32_t kind, cItem* item) override { bonuses.push_back({kind, item}); }
    void SetDynamiteTaken() override { dynamiteTaken = true; }
    int32_t AddFreeChips(int32_t change) override { return freeChips += change; }
    int32_t AddFreeRabbits(int32_t change) override { return freeRabbits += change; }

    // Filled by position, so the order police, fire, hospital must follow that of the fields in
    // cLevelStations.
    cLevelStations GetStationSlots() override { return {police, fire, hospital}; }

    void PostEvent(int event, intptr_t param) override
    {
        // The parameter is kept as a bare number; if it carries an address, nothing behind it is
        // copied.
        posted.push_back(PostedWidgetEvent{event, param});
        cWorldLevel::PostEvent(event, param);
    }
    int OnEvent(int event, intptr_t data) override
    {
        // For this event the data is the address of a UnitArrivedEvent. The event is copied, since
        // the sender's own may not outlive the call, and before the base class acts on it. The
        // object and unit inside are still plain pointers.
        if (event == WEVT_UNIT_ARRIVED)
            unitArrivals.push_back(*reinterpret_cast<const UnitArrivedEvent*>(data));
        return cWorldLevel::OnEvent(event, data);
    }

    // The dispatcher's way of sending a unit: a smoothed path to the object.
    bool FindPathToObject(cMan* unit, cObject* target, int part) override
    {
        // Without a path the unit is left as it was and the caller gets false. With one,
        // FollowPath receives the target and the part along with the points.
        std::vector<vec2> path;
        if (!FindPathBetween(path, unit, target, true))
            return false;
        unit->FollowPath(path, target, part);
        return true;
    }
    void SetFlags(int32_t flags) { m_flags = flags; }
    void UseLevelName(const std::string& name) { m_levelName = name; }
    void SetHoveredPart(int32_t part) { m_hoveredPart = part; }
    const std::list<FloatingText>& FloatingTexts() const { return m_floatingTexts->GetTexts(); }

    // Every cell passable and none occupied.
    void OpenGrid()
    {
        // Column and row run over the whole 32 x 24 grid, so tests can place objects anywhere in
        // the world without a wall in the way.
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 24; ++r)
                SetCellKind(c, r, 0);
    }

    cBase* base = nullptr;
    cStation* police = nullptr;
    cStation* fire = nullptr;
    cStation* hospital = nullptr;
    cGameObject* dynamite = nullptr;
    bool fasterWorkers = false;
    cGameObject* marauderBase = nullptr;
    int repaired = 0;
    int occupations = 0;
    bool personPutToWork = false;
    // One count for each value of the counter that ChangeBarrierCount accepts.
    int32_t barrierCounts[3] = {0, 0, 0};
    int32_t fireAllowance = 20;
    std::vector<std::pair<int32_t, cItem*>> bonuses;
    bool dynamiteTaken = false;
    bool runningBonuses[6] = {false, false, false, false, false, false};
    std::map<eJob, cVehicle*> vehicles;
    cTrain* train = nullptr;
    int32_t freeChips = 0;
    int32_t freeRabbits = 0;
    std::vector<PostedWidgetEvent> posted;
    std::vector<UnitArrivedEvent> unitArrivals;
};

// A test fixture that derives from this one must call its SetUp first, as the level and the
// texture behind the sprites exist only after it.
class WorldTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // All test sprites share this one texture, made from an empty image: sizes come from the
        // frames, not from pixels.
        m_texture = std::make_shared<vgk::cTexture>("world_test", cImage());
        g_textureRegistry["world_test"] = m_texture;
        // The engine core owns its screens and deletes them at shutdown.
        level = new cTestLevel();
        level->OpenGrid();
        // Seeded last, so that every test starts at the same place in the sequence, whatever the
        // setup has drawn.
        g_middle->SetSeed(1);
    }
    void TearDown() override
    {
        // Order matters here. The global is cleared first, so nothing reaches the level through it
        // during the shutdown. The sprites go before the texture, because they hold it by a raw
        // pointer. The base class comes last, as it shuts down what the rest stands on.
        g_vamirWidget = nullptr;
        g_spriteInfoMap.clear();
        g_textureRegistry.clear();
        m_texture.reset();
        AppTest::TearDown();
    }

    // A sprite of equal frames of w x h, centred on the object's position.
    void AddSprite(const std::string& name, float w, float h, int frames = 1, float fps = 10.0f)
    {
        // The count must be at least 1; a negative one would turn into a huge size in the cast.
        std::vector<cTextureInfoExNode> nodes(static_cast<size_t>(frames));
        for (cTextureInfoExNode& node : nodes)
            node = cTextureInfoExNode{w / 2.0f, h / 2.0f, 0.0f, 0.0f, 1.0f, 1.0f, w, h};
        cTextureInfoEx* sprite = cTextureInfoEx::Create(name);
        sprite->SetFrames(fps, nodes.data(), frames);
        sprite->SetTexture(m_texture.get());
    }
    // A person's figures standing and walking, for men and women.
    void AddWalkerSprites()
    {
        // Twelve names for each prefix: three idles, a shadow and run0 to run7, so 24 sprites in
        // all.
        for (const char* prefix : {"man_", "wman_"})
        {
            for (const char* name : {"idle0", "idle1", "idle2", "shadow"})
                AddSprite(std::string(prefix) + name, 16, 24, 4);
            for (int i = 0; i < 8; ++i)
                AddSprite(std::string(prefix) + "run" + std::to_string(i), 16, 24, 4);
        }
    }
    void AddBuildingSprites(const std::string& prefix, float w, float h)
    {
        // For the prefix house this gives house0 to house2 and the same three with _br, each of
        // four frames.
        for (const char* suffix : {"0", "1", "2", "0_br", "1_br", "2_br"})
            AddSprite(prefix + suffix, w, h, 4);
    }

    // The cast at the end is unchecked, so T must be the class that the level creates for the
    // type. The level keeps the object; the caller only borrows the pointer.
    template <typename T>
    T* Create(int type, const std::string& kind, const vec2& position, const std::string& tag = "")
    {
        cObject* object = level->CreateObject(type, 0);
        // Tag and position are set before Init, so that Init can already rely on them. A
        // building's tag in particular must not come later.
        object->SetTag(tag);
        object->SetPosition(position);
        object->Init(kind);
        return static_cast<T*>(object);
    }
    cBuild* MakeBuilding(const std::string& kind, const std::string& tag, const vec2& position = {512, 384})
    {
        // The default position (512, 384) is the middle of the world. Kind and tag stand side by
        // side here, while Create takes the tag last.
        return Create<cBuild>(OBJ_BUILD, kind, position, tag);
    }
    // A route node at the point, given to the owner (a port's mooring, a vehicle's route, a
    // building's work points).
    void AddNode(cObject* owner, const vec2& point)
    {
        cObject* node = level->CreateObject(OBJ_NODE, 0);
        // The node is placed before it is attached, so the owner never receives one without its
        // position.
        node->SetPosition(point);
        owner->AttachNode(node);
    }

    static cResources Amounts(int food, int wood, int money, int gas)
    {
        cResources amounts(4);
        // The order is food, wood, money, gas, the same as in Stock(): a stock of 80 money reads
        // {0, 0, 80, 0}.
        amounts.amounts = {food, wood, money, gas};
        return amounts;
    }
    void SetStock(int food, int wood, int money, int gas)
    {
        // Paying out the whole stock empties it first; adding alone would pile the new amounts on
        // top of the old.
        level->PayResources(level->GetStock());
        level->AddResources(Amounts(food, wood, money, gas));
    }
    // How much of a price the stock holds: nothing, one short in each kind it asks, or all.
    enum Purse
    {
        PURSE_EMPTY,
        PURSE_SHORT,
        PURSE_ENOUGH,
    };
    void SetStock(const cResources& price, Purse purse = PURSE_ENOUGH)
    {
        cResources stock = price;
        // A price of 20 wood and 50 money becomes 19 and 49 with PURSE_SHORT, and 0 and 0 with
        // PURSE_EMPTY. A kind the price doesn't ask for stays at 0 and never drops to -1.
        for (int32_t& amount : stock.amounts)
            amount = purse == PURSE_EMPTY ? 0 : purse == PURSE_SHORT && amount > 0 ? amount - 1 : amount;
        level->PayResources(level->GetStock());
        level->AddResources(stock);
    }
    // Returns a copy, so a value taken before a step can be compared with one taken after it.
    std::vector<int32_t> Stock() { return level->GetStock().amounts; }

    // Sounds asked for since the last call, in order: the test data set has no samples, so
    // each play names itself in the log.
    std::vector<std::string> TakeSounds()
    {
        std::vector<std::string> sounds;
        const auto& lines = g_game->GetConsole()->GetLines();
        // Must match the engine's log message to the letter; if that wording changes, the lists
        // here come back empty and tests that expect silence still pass.
        const std::string marker = "sound buffer not found '";
        // Reading resumes where the last call stopped, which relies on the console only appending
        // lines.
        for (size_t i = m_seenLines; i < lines.size(); ++i)
        {
            const size_t at = lines[i].find(marker);
            if (at == std::string::npos)
                continue;
            const size_t start = at + marker.size();
            // Takes what lies between the quotes: a line ending in 'worker_out' yields worker_out.
            sounds.push_back(lines[i].substr(start, lines[i].find('\'', start) - start));
        }
        // All lines are marked as read, including those that weren't about sounds.
        m_seenLines = lines.size();
        return sounds;
    }
    int CountLog(const std::string& text) const
    {
        // Searches the whole log, whatever TakeSounds has read, and counts a line once even if it
        // holds the text twice.
        int count = 0;
        for (const std::string& line : g_game->GetConsole()->GetLines())
            if (line.find(text) != std::string::npos)
                ++count;
        return count;
    }
    int CountPosted(int event, intptr_t param) const
    {
        // Both the event and its parameter must match. The list is never emptied, so the count
        // runs from the start of the test.
        int count = 0;
        for (const PostedWidgetEvent& e : level->posted)
            if (e.event == event && e.param == param)
                ++count;
        return count;
    }

    // Vertices pushed by the drawing call.
    template <typename Draw>
    static int32_t VerticesOf(cBatch* batch, Draw draw)
    {
        // Cleared first, so only this drawing is counted. The drawing must not flush and clear the
        // batch itself, or its vertices would be missed.
        batch->Clear();
        draw();
        int32_t count = 0;
        for (int32_t i = 0; i < batch->GetRunCount(); ++i)
            count += batch->GetRun(i).count;
        return count;
    }
    // The screen area that the vertices pushed by the drawing call cover.
    template <typename Draw>
    static rect ExtentOf(cBatch* batch, Draw draw)
    {
        batch->Clear();
        draw();
        // Nothing drawn gives an empty rectangle; there would be no first run to read below.
        if (batch->GetRunCount() == 0)
            return rect{};
        const int32_t first = batch->GetRun(0).first;
        const cBatchRun& last = batch->GetRun(batch->GetRunCount() - 1);
        // The runs are taken as one unbroken stretch of vertices. With runs of 6 from 0 and 12
        // from 6, the count is 6 + 12 - 0 = 18.
        return VertexArea(batch->GetVertices() + first, last.first + last.count - first);
    }
    static bool Overlap(const rect& a, const rect& b)
    {
        // Edges that merely touch don't count: a box from x = 0 to 10 and one starting at x = 10
        // don't overlap, as 10 < 10 is false.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    static void Steps(cObject* object, int count)
    {
        // Steps this object alone; the level and its other objects stand still unless a test
        // updates them too.
        for (int i = 0; i < count; ++i)
            object->Update();
    }

    cTestLevel* level = nullptr;

private:
    // Keeps the texture alive for as long as the sprites point to it.
    std::shared_ptr<vgk::cTexture> m_texture;
    size_t m_seenLines = 0;
};
