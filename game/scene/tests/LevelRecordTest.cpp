#include "SceneFixture.h"

#include "engine/files/ByteBuffer.h"

#include <cstring>
#include <limits>
#include <random>

namespace
{

// The "menu" record: one decor with id 1 in layer 2, "simple=menu_back" at (512, 384).
std::vector<uint8_t> MenuRecord()
{
    std::vector<uint8_t> bytes = {0x64, 0, 0, 0, 4, 0, 'm', 'e', 'n', 'u', 1, 0, 0, 0, 1, 0, 0, 0,
                                  2,    0, 0, 0, 1, 0, 0,   0,   2,   0,   0, 0, 0, 0, 0x10, 0};
    for (char c : std::string("simple=menu_back"))
        bytes.push_back(static_cast<uint8_t>(c));
    const uint8_t tail[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x44, 0, 0, 0xC0, 0x43,
                            0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F};
    bytes.insert(bytes.end(), std::begin(tail), std::end(tail));
    return bytes;
}

// Offsets into the menu record.
constexpr size_t kLastId = 10;
constexpr size_t kCount = 14;
constexpr size_t kType = 18;
constexpr size_t kId = 22;
constexpr size_t kLayer = 26;

void Patch(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    std::memcpy(&bytes[at], &value, 4);
}

class LevelRecordTest : public SceneTest
{
protected:
    void Load(const std::vector<uint8_t>& bytes)
    {
        cByteBuffer buffer;
        buffer.SetData(bytes);
        screen->LoadLevel(buffer, 100);
    }
    std::vector<uint8_t> Save()
    {
        cByteBuffer buffer;
        screen->SaveLevel(buffer, 100);
        return buffer.Data();
    }
    std::vector<cObject*> All()
    {
        std::vector<cObject*> out;
        screen->FindObjectsOfType(out, OBJ_OBJECT, -1);
        return out;
    }
};

TEST_F(LevelRecordTest, GoldenMenuRecordIsWrittenAndReadBack)
{
    screen->SetLevelName("menu");
    cObject* decor = screen->CreateObject(OBJ_DECOR, 1);
    ASSERT_NE(decor, nullptr);
    screen->SetObjectLayer(decor, 2);
    decor->Init("simple=menu_back");
    decor->SetPositionXY(512.0f, 384.0f);
    const std::vector<uint8_t> golden = MenuRecord();
    ASSERT_EQ(golden.size(), 76u);
    EXPECT_EQ(Save(), golden);

    Load(golden);
    EXPECT_EQ(screen->GetLevelName(), "menu");
    EXPECT_EQ(screen->GetIdCounter(), 1);
    ASSERT_EQ(screen->GetLayer(2).size(), 1u);
    cObject* read = screen->GetLayer(2)[0];
    EXPECT_EQ(read->GetTypeId(), OBJ_DECOR);
    EXPECT_EQ(read->GetId(), 1);
    EXPECT_EQ(read->GetTypeName(), "simple=menu_back");
    EXPECT_EQ(read->GetPosition().x, 512.0f);
    EXPECT_EQ(Save(), golden);
}

TEST_F(LevelRecordTest, SavedSceneReadsBackInLayerOrder)
{
    cProbeObject* a = AddProbe(5);
    cProbeObject* b = AddProbe(1);
    cProbeObject* c = AddProbe(5);
    a->Init("a");
    b->Init("b");
    c->Init("c");
    cProbeObject* queued = AddProbe(3);
    cProbeObject* removed = AddProbe(3);
    screen->RemoveObject(removed);
    screen->Step();
    screen->RemoveObject(queued);  // still in its layer: saved
    const std::vector<uint8_t> saved = Save();
    Load(saved);
    std::vector<std::string> names;
    for (cObject* object : All())
        names.push_back(object->GetTypeName() + ":" + std::to_string(object->GetId()));
    EXPECT_EQ(names, (std::vector<std::string>{"b:2", ":4", "a:1", "c:3"}));
    EXPECT_EQ(screen->GetIdCounter(), 5);
    EXPECT_EQ(Save(), saved);
}

TEST_F(LevelRecordTest, EmptyBufferGivesAnEmptySceneWithoutWarning)
{
    AddProbe(3);
    Load({});
    EXPECT_TRUE(All().empty());
    EXPECT_EQ(screen->GetLevelName(), "");
    EXPECT_EQ(screen->GetIdCounter(), 0);
    EXPECT_FALSE(LogHas("Invalid object"));
}

TEST_F(LevelRecordTest, PatchedRecords)
{
    struct Case
    {
        const char* what;
        size_t at;
        int32_t value;
        size_t objects;
        int32_t id;
        int32_t layer;
        const char* warning;
    };
    const Case cases[] = {
        {"count beyond the objects", kCount, 3, 1, 1, 2, "Invalid object type: 0"},
        {"negative count", kCount, -5, 0, 0, 0, "Invalid object count: -5"},
        {"unknown type", kType, 55, 0, 0, 0, "Invalid object type: 55"},
        {"id 0 continues the counter", kLastId, 5, 1, 6, 2, nullptr},
        {"layer 12", kLayer, 12, 1, 1, 9, nullptr},
        {"layer -1", kLayer, -1, 1, 1, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = MenuRecord();
        Patch(bytes, c.at, c.value);
        if (c.at == kLastId)
            Patch(bytes, kId, 0);
        Load(bytes);
        const std::vector<cObject*> objects = All();
        ASSERT_EQ(objects.size(), c.objects);
        if (!objects.empty())
        {
            EXPECT_EQ(objects[0]->GetId(), c.id);
            EXPECT_EQ(objects[0]->GetLayer(), c.layer);
        }
        if (c.warning)
        {
            EXPECT_TRUE(LogHas(c.warning));
        }
    }
}

TEST_F(LevelRecordTest, RefusedObjectStaysAndEndsTheRead)
{
    std::vector<uint8_t> bytes = MenuRecord();
    Patch(bytes, kCount, 2);
    const std::vector<uint8_t> object(bytes.begin() + kType, bytes.end());
    bytes.insert(bytes.end(), object.begin(), object.end());
    screen->probeTypes = {OBJ_BACK};
    // A screen whose decor refuses its record.
    struct cRefusingScreen : cProbeScreen
    {
        cObject* CreateObject(int type, int id) override
        {
            auto* object = new cProbeObject(this, type);
            object->refuseLoad = true;
            AddObject(object, id);
            return object;
        }
    };
    auto* refusing = new cRefusingScreen();
    cByteBuffer buffer;
    buffer.SetData(bytes);
    refusing->LoadLevel(buffer, 100);
    EXPECT_EQ(refusing->GetLayer(2).size(), 1u);
    EXPECT_TRUE(LogHas("Can't load object. Object type: 2, version: 100"));
}

TEST_F(LevelRecordTest, LevelNamesThatCouldLeaveTheFoldersAreRefused)
{
    screen->SetLevelName("040");
    for (const char* name : {"../000", "a/b", "a\\b", "c:x", ".."})
    {
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes = {0x64, 0, 0, 0, 0, 0};
        const std::string text(name);
        bytes[4] = static_cast<uint8_t>(text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
        Load(bytes);
        EXPECT_EQ(screen->GetLevelName(), "040");
        screen->SetLevelName(name);
        EXPECT_EQ(screen->GetLevelName(), "040");
    }
    EXPECT_TRUE(LogHas("Refused level name: ../000"));
}

TEST_F(LevelRecordTest, RenamingReinitialisesTheOneBackground)
{
    // Probes stand for the background, which the factory makes as a real one.
    auto* probe = new cProbeObject(screen, OBJ_BACK);
    screen->AddObject(probe, 0);
    cObject* back = probe;
    back->Init("back");
    screen->SetLevelName("001");
    EXPECT_EQ(probe->inits, 2);
    EXPECT_EQ(back->GetTypeName(), "back");
    screen->AddObject(new cProbeObject(screen, OBJ_BACK), 0);
    screen->SetLevelName("002");
    EXPECT_EQ(probe->inits, 2);
    EXPECT_EQ(screen->GetLevelName(), "002");
    EXPECT_TRUE(LogHas("More than one backgrounds found on the level: 002"));
}

TEST_F(LevelRecordTest, CutAndRandomRecordsNeitherCrashNorHang)
{
    const std::vector<uint8_t> golden = MenuRecord();
    for (size_t cut = 0; cut <= golden.size(); ++cut)
    {
        Load(std::vector<uint8_t>(golden.begin(), golden.begin() + cut));
        EXPECT_LE(All().size(), 1u);
    }
    std::mt19937 random(20261219);
    for (int run = 0; run < 300; ++run)
    {
        std::vector<uint8_t> bytes = golden;
        if (run % 2 == 0)
            bytes.resize(random() % 400);
        for (uint8_t& byte : bytes)
            if (run % 2 == 0 || random() % 8 == 0)
                byte = static_cast<uint8_t>(random());
        Load(bytes);
        // Every object read consumed at least its type and id.
        EXPECT_LE(All().size(), bytes.size() / 8 + 1);
    }
}

}  // namespace

// Found by fuzzing: a record whose last id is the largest one made the next fresh id overflow.
TEST_F(LevelRecordTest, ALastIdAtTheTopLeavesNewObjectsWithoutAnId)
{
    std::vector<uint8_t> record = MenuRecord();
    Patch(record, kLastId, std::numeric_limits<int32_t>::max());
    Load(record);
    EXPECT_EQ(screen->GetIdCounter(), std::numeric_limits<int32_t>::max());
    cObject* fresh = screen->CreateObject(OBJ_DECOR, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetId(), 0);
    EXPECT_EQ(screen->GetIdCounter(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(LogHas("No object id is left"));
}
