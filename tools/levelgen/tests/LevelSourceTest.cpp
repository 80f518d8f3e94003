/*
 * Checks how Lua level scripts are read into a cLevelSource and how that source is written out as
 * a binary level record. Some tests read the data set's own scripts; the others write a small
 * script to the temporary folder, read it back and look at the source, the record or the error
 * text. The record is a plain sequence with no field names, so the reads in a test must follow the
 * order in which the writer lays the fields down.
 */
#include "tools/levelgen/LevelSource.h"

#include "game/framework/LevelScenario.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/WorldKinds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace
{
const std::string kLevels = VGK_DATA_SOURCE_DIR "/level/";

// The check is an EXPECT because an ASSERT cannot return from a function that gives back a value.
// After a failed read the caller goes on with whatever the source then holds.
cLevelSource Read(const std::string& name)
{
    cLevelSource source;
    std::string error;
    EXPECT_TRUE(ReadLevelSource(kLevels + name + ".lua", source, error)) << error;
    return source;
}

// A type that does not occur gets no entry, so the size of the map is the number of different
// types.
std::map<int32_t, int> CountTypes(const cLevelSource& source)
{
    std::map<int32_t, int> counts;
    for (const cSourceObject& object : source.objects)
        ++counts[object.type];
    return counts;
}
}  // namespace

TEST(LevelSource, MapHasAPointPerLevelOneRoadAndNoBackground)
{
    const cLevelSource map = Read("map");
    EXPECT_EQ(map.name, "map");
    // Not const, since operator[] adds a zero for an absent type; that is how the check for no
    // OBJ_BACK gets its 0.
    auto counts = CountTypes(map);
    const int levels = ScenarioLevelCount();
    EXPECT_EQ(counts[OBJ_MAP_POINT], levels);
    EXPECT_EQ(counts[OBJ_MAP_PATH], 1);
    EXPECT_EQ(counts[OBJ_BACK], 0);
    // A ruin for each pair of levels after the first two.
    EXPECT_EQ(counts[OBJ_MAP_DESTR], (levels - 1) / 2);
    // Points are named by level number from "0". As there are exactly as many points as levels,
    // finding each number also proves that no name is used twice.
    std::set<std::string> names;
    for (const cSourceObject& object : map.objects)
        if (object.type == OBJ_MAP_POINT)
        {
            names.insert(object.record.name);
            EXPECT_TRUE(object.record.position.x > 30 && object.record.position.x < 994) << object.record.name;
            EXPECT_TRUE(object.record.position.y > 100 && object.record.position.y < 740) << object.record.name;
        }
    for (int i = 0; i < levels; ++i)
        EXPECT_TRUE(names.count(std::to_string(i))) << i;
}

TEST(LevelSource, MenuIsSceneryOnlyAndAchieveHasEighteenMedals)
{
    const auto menu = CountTypes(Read("menu"));
    // One entry in the map means one type, and at() throws, which fails the test, if that type is
    // not OBJ_DECOR.
    EXPECT_EQ(menu.size(), 1u);
    EXPECT_GT(menu.at(OBJ_DECOR), 20);

    const cLevelSource achieve = Read("achieve");
    std::vector<cSourceObject> medals;
    for (const cSourceObject& object : achieve.objects)
        if (object.type == OBJ_ACHIEVE)
            medals.push_back(object);
    // An ASSERT, because the lines below index up to medals[17].
    ASSERT_EQ(medals.size(), 18u);
    EXPECT_EQ(medals[0].record.typeName, "achieve_helicopter");
    EXPECT_EQ(medals[17].record.typeName, "achieve_rabbit");
    // Six rows of three, as the editor lays them out.
    EXPECT_EQ(medals[0].record.position.y, 1550.0f);
    EXPECT_EQ(medals[2].record.position.x, 760.0f);
    EXPECT_EQ(medals[17].record.position.y, 200.0f);
}

TEST(LevelSource, RecordHoldsTheObjectsInLayerOrderWithTheirFields)
{
    const std::string path = testing::TempDir() + "levelgen_small.lua";
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // read. The layer 8 object is added first to show that the record sorts by layer.
    std::ofstream(path) << "level('menu')\n"
                           "add{type = OBJ_FLY_DECOR, init = 'map_cloud0', layer = 8, x = 5, y = 6}\n"
                           "add{type = OBJ_DECOR, init = 'simple=menu_back', layer = 0, x = 512, y = 384}\n";
    cLevelSource source;
    std::string error;
    ASSERT_TRUE(ReadLevelSource(path, source, error)) << error;
    cByteBuffer buffer;
    WriteLevelRecord(source, 100, buffer);
    buffer.Rewind();
    EXPECT_EQ(buffer.ReadInt(), 100);
    EXPECT_EQ(buffer.ReadString(), "menu");
    EXPECT_EQ(buffer.ReadInt(), 2);
    EXPECT_EQ(buffer.ReadInt(), 2);
    EXPECT_EQ(buffer.ReadInt(), OBJ_DECOR);
    // Ids count from 1 in layer order, so the decor of layer 0 gets id 1 although the script adds
    // it second.
    EXPECT_EQ(buffer.ReadInt(), 1);
    ObjectRecord first;
    first.Read(buffer);
    EXPECT_EQ(first.typeName, "simple=menu_back");
    EXPECT_EQ(first.position.x, 512.0f);
    EXPECT_EQ(buffer.ReadInt(), OBJ_FLY_DECOR);
    EXPECT_EQ(buffer.ReadInt(), 2);
    ObjectRecord second;
    second.Read(buffer);
    EXPECT_EQ(second.layer, 8);
    // The flying decor's editor position follows its record.
    float editor[2];
    buffer.ReadRaw4(&editor[0]);
    buffer.ReadRaw4(&editor[1]);
    EXPECT_EQ(editor[0], 5.0f);
    EXPECT_EQ(editor[1], 6.0f);
    // Nothing follows the last object in this record, unlike that of the played level further
    // down, whose grid comes after its objects.
    EXPECT_EQ(buffer.Remaining(), 0u);
    std::remove(path.c_str());
}

// What a level declares it must hold is kept, in order, with its arguments as text, and the
// record is the same without it.
TEST(LevelSource, ExpectationsAreKeptBesideTheObjectsAndLeaveTheRecordAlone)
{
    const std::string path = testing::TempDir() + "levelgen_expect.lua";
    std::ofstream(path) << "level('menu')\n"
                           "expect('burnable', 'gas0', 'gas1')\n"
                           "add{type = OBJ_DECOR, init = 'simple=menu_back'}\n"
                           "expect('named', 'tap1', OBJ_TAP)\n"
                           "expect('watched')\n";
    cLevelSource source;
    std::string error;
    ASSERT_TRUE(ReadLevelSource(path, source, error)) << error;
    ASSERT_EQ(source.expectations.size(), 3u);
    EXPECT_EQ(source.expectations[0].rule, "burnable");
    EXPECT_EQ(source.expectations[0].args, (std::vector<std::string>{"gas0", "gas1"}));
    // A number among the arguments, here the value of OBJ_TAP, is kept as decimal text.
    EXPECT_EQ(source.expectations[1].args, (std::vector<std::string>{"tap1", std::to_string(OBJ_TAP)}));
    EXPECT_TRUE(source.expectations[2].args.empty());
    // The same source is written twice with just the expectations cleared in between, so any
    // difference in length could come from them alone.
    cByteBuffer with, without;
    WriteLevelRecord(source, 100, with);
    source.expectations.clear();
    WriteLevelRecord(source, 100, without);
    EXPECT_EQ(with.Length(), without.Length());

    // Opening the path again empties the old script. The rule given here is a table instead of a
    // name, which must be refused.
    std::ofstream(path) << "level('menu')\nexpect({})\n";
    EXPECT_FALSE(ReadLevelSource(path, source, error)) << "a rule is a name";
    std::remove(path.c_str());
}

TEST(LevelSource, PlayedLevelLinksOwnersByKeyAndAppendsItsGrid)
{
    const std::string path = testing::TempDir() + "levelgen_played.lua";
    // The first row has the eight ground characters and 24 dots, which makes the 32 cells a row
    // needs. The node names its owner 'bar' before the building with that key is added, so the
    // link can be settled only after the whole script has run.
    std::ofstream(path) << "level('007')\n"
                           "local rows = {}\n"
                           "for i = 1, 24 do rows[i] = ('.'):rep(32) end\n"
                           "rows[1] = '#~^,=*:.' .. ('.'):rep(24)\n"
                           "grid(rows)\n"
                           "add{type = OBJ_NODE, layer = 7, owner = 'bar', x = 1, y = 2}\n"
                           "add{type = OBJ_BUILD, init = 'burger', layer = 5, key = 'bar'}\n"
                           "add{type = OBJ_ITEM, init = 'food', layer = 5, owner = 'nobody', data = 9}\n";
    cLevelSource source;
    std::string error;
    ASSERT_TRUE(ReadLevelSource(path, source, error)) << error;
    cByteBuffer buffer;
    WriteLevelRecord(source, 100, buffer);
    buffer.Rewind();
    EXPECT_EQ(buffer.ReadInt(), 100);
    EXPECT_EQ(buffer.ReadString(), "007");
    EXPECT_EQ(buffer.ReadInt(), 3);
    EXPECT_EQ(buffer.ReadInt(), 3);
    // Layer order: the building (5) is id 1, the item 2, the node (7) 3 and owned by id 1.
    ObjectRecord records[3];
    // The two numbers skipped before each record are the object's type and id.
    for (ObjectRecord& record : records)
    {
        buffer.ReadInt();
        buffer.ReadInt();
        record.Read(buffer);
    }
    EXPECT_EQ(records[0].typeName, "burger");
    // No object has the key 'nobody', so the item keeps the data it was given.
    EXPECT_EQ(records[1].data, 9);
    EXPECT_EQ(records[2].data, 1);
    EXPECT_EQ(buffer.ReadInt(), 32);
    EXPECT_EQ(buffer.ReadInt(), 24);
    // Column 0 from the bottom row up: the top row of the source is the last row.
    const float top[] = {-1.0f, -1.0f, -1.0f, 0.7f, 10.0f, 0.0f, 0.0f, 0.0f};
    // The grid is stored column by column, each cell as a cost and then an int of -1. Eight of the
    // 32 columns are read because the special characters stand there. Column 3, for example, gives
    // 23 zeros and then 0.7 for the ',' in the top row.
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 24; ++row)
        {
            float cost = 0.0f;
            buffer.ReadRaw4(&cost);
            EXPECT_EQ(buffer.ReadInt(), -1);
            EXPECT_EQ(cost, row == 23 ? top[column] : 0.0f) << column << "," << row;
        }
    std::remove(path.c_str());
}

// The level helpers place every building and barrier on the cells the game gives its kind, so
// a footprint changed in the kinds' table moves the levels' objects with it.
TEST(LevelSource, HelpersPlaceEachKindOnItsFootprintFromTheKindsTable)
{
    struct Placed
    {
        std::string call;
        const cWorldKind* kind;
    };
    std::vector<Placed> placed;
    // The loop takes the kind by reference because its address is kept; the address of a loop copy
    // would be stale after the pass.
    for (const cWorldKind& kind : kBuildingKinds)
        placed.push_back({kind.type == OBJ_BASE ? "W.base(4, 6)" : "W.build('" + std::string(kind.name) + "', 4, 6)", &kind});
    for (const cWorldKind& kind : kBarrierKinds)
        placed.push_back({"W.barrier('" + std::string(kind.name) + "', 4, 6)", &kind});
    // An older name and a bridge of another number lie as the game finds their kinds.
    placed.push_back({"W.build('gas', 4, 6)", FindWorldKind(OBJ_BUILD, "gas")});
    placed.push_back({"W.barrier('bridge_auto7', 4, 6)", FindWorldKind(OBJ_BARRIER, "bridge_auto7")});

    const std::string path = testing::TempDir() + "levelgen_kinds.lua";
    {
        // The inner block closes the stream, so that all the calls are in the file before it is
        // read.
        std::ofstream source(path);
        // The package path lets the script load the level helpers from the data set's lib folder.
        source << "package.path = '" << kLevels << "lib/?.lua'\nlocal W = require 'world'\nlevel('007')\n";
        for (const Placed& p : placed)
            source << p.call << "\n";
    }
    cLevelSource source;
    std::string error;
    ASSERT_TRUE(ReadLevelSource(path, source, error)) << error;
    std::vector<const cSourceObject*> objects, nodes;
    // Nodes are split from the rest with both orders kept, so objects[i] answers to placed[i] and
    // the nodes follow the buildings in turn.
    for (const cSourceObject& object : source.objects)
        (object.type == OBJ_NODE ? nodes : objects).push_back(&object);
    ASSERT_EQ(objects.size(), placed.size());
    size_t node = 0;
    for (size_t i = 0; i < placed.size(); ++i)
    {
        const cWorldKind& kind = *placed[i].kind;
        const ObjectRecord& record = objects[i]->record;
        EXPECT_EQ(objects[i]->type, kind.type) << placed[i].call;
        // The division by 2.0f keeps half cells: a footprint 3 wide placed at column 4 has its
        // middle at (4 + 1.5) * 32 = 176.
        EXPECT_EQ(record.position.x, (4 + kind.footprintW / 2.0f) * 32) << placed[i].call;
        EXPECT_EQ(record.position.y, (6 + kind.footprintH / 2.0f) * 32) << placed[i].call;
        // Barriers get no node, so the node index must not move on for them.
        if (kind.type == OBJ_BARRIER)
            continue;
        // A building's node is on the cell below the middle of its footprint.
        ASSERT_LT(node, nodes.size());
        // This halving drops the remainder and 0.5 then gives the middle of a cell. A width of 3
        // gives (4 + 1 + 0.5) * 32 = 176, the building's own middle; a width of 2 also gives 176,
        // half a cell right of its middle at 160.
        EXPECT_EQ(nodes[node]->record.position.x, (4 + kind.footprintW / 2 + 0.5f) * 32) << placed[i].call;
        // The index moves on here, at the last use of this building's node.
        EXPECT_EQ(nodes[node++]->record.position.y, 5.5f * 32) << placed[i].call;
    }
    std::remove(path.c_str());
}

TEST(LevelSource, BadSourcesAreRefusedWithTheReason)
{
    const std::string path = testing::TempDir() + "levelgen_bad.lua";
    // Each reason is looked for anywhere in the error, so text that the reader or Lua puts around
    // it does not matter.
    const struct { const char* text; const char* reason; } cases[] = {
        {"add{type = 103}", "unknown object type 103"},
        {"grid{}", "grid: row 1 has 0 cells, not 32"},
        {"local r = {} for i = 1, 24 do r[i] = ('.'):rep(32) end r[5] = ('.'):rep(31) .. '?' grid(r)",
         "row 5 has the unknown ground '?'"},
        {"local r = {} for i = 1, 25 do r[i] = ('.'):rep(32) end grid(r)", "grid: 25 rows, not 24"},
        {"add{}", "unknown object type 0"},
        {"add('x')", "table expected"},
        {"level(", "expected"},
        {"footprint('castle')", "footprint: no building or barrier kind is named 'castle'"},
    };
    for (const auto& row : cases)
    {
        std::ofstream(path) << row.text;
        // Source and error are new for each case, so a message left from one cannot satisfy the
        // next.
        cLevelSource source;
        std::string error;
        EXPECT_FALSE(ReadLevelSource(path, source, error)) << row.text;
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
    }
    cLevelSource source;
    std::string error;
    // This path was never written; the read has to fail, whatever the message.
    EXPECT_FALSE(ReadLevelSource(path + ".missing", source, error));
    std::remove(path.c_str());
}
