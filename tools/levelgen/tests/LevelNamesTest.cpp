#include "tools/levelgen/tests/LevelFilesFixture.h"
#include "tools/levelgen/tests/LevelObjects.h"

#include "game/scene/ObjectTypes.h"

namespace
{
// The names each level's scenario, script and tutorial look up, with the kind they must have.
struct NeededName
{
    const char* level;
    const char* name;
    int32_t type;
    const char* kind;  // "*" for any
};

const NeededName kNeededNames[] = {
    {"002", "heliport0", OBJ_HELIPORT, "heliport"}, {"002", "man0", OBJ_PERSON, "helicopter"},
    {"003", "seaport0", OBJ_SEAPORT, "seaport"},    {"003", "fish0", OBJ_BOAT_ITEM, "fish"},
    {"003", "wood0", OBJ_BOAT_ITEM, "wood"},        {"003", "gas0", OBJ_BUILD, "derrick"},
    {"011", "burger0", OBJ_BUILD, "burger"},        {"015", "marauder0", OBJ_MARAUDER, "*"},
    {"015", "bonus0", OBJ_ITEM, "bonus_fast_money"}, {"019", "terminal0", OBJ_TERMINAL, "terminal"},
    {"023", "food0", OBJ_ITEM, "food"},             {"023", "tree0", OBJ_BARRIER, "tree00"},
    {"023", "burger0", OBJ_BUILD, "burger"},        {"023", "money0", OBJ_ITEM, "money"},
    {"023", "stone0", OBJ_BARRIER, "stone_big00"}, {"023", "money1", OBJ_ITEM, "money"},
    {"023", "worker0", OBJ_WORKER, "*"},            {"024", "sawmill0", OBJ_BUILD, "sawmill"},
    {"024", "house0", OBJ_BUILD, "house"},          {"024", "stone0", OBJ_BARRIER, "stone00"},
    {"024", "burger0", OBJ_BUILD, "burger"},        {"028", "firestation0", OBJ_FIRE_STATION, "firestation"},
    {"028", "firefighter0", OBJ_FIREFIGHTER, "*"},  {"028", "fire0", OBJ_BARRIER, "fire"},
    {"031", "hospital0", OBJ_HOSPITAL, "hospital"}, {"031", "barrier0", OBJ_BARRIER, "*"},
    {"031", "man0", OBJ_PERSON, "medic"},           {"033", "man0", OBJ_PERSON, "boat"},
    {"035", "tap1", OBJ_BARRIER, "green_fog"},
};

// The first object of a type name that a tutorial step looks up.
const NeededName kNeededFirsts[] = {
    {"002", "bonus_fast_people", OBJ_ITEM, ""},  {"013", "bonus_fast_helicopter", OBJ_ITEM, ""},
    {"013", "bonus_fast_boat", OBJ_ITEM, ""},    {"025", "stone_dynamite", OBJ_BARRIER, ""},
    {"025", "dynamite", OBJ_ITEM, ""},
};
}  // namespace

TEST_P(LevelFiles, EveryNameTheScenarioScriptsAndTutorialLookUpExistsWithItsKind)
{
    for (const NeededName& n : kNeededNames)
        if (m_key == n.level)
        {
            const cFileObject* o = Named(m_level, n.name);
            ASSERT_NE(o, nullptr) << n.name;
            EXPECT_EQ(o->type, n.type) << n.name;
            if (std::string(n.kind) != "*")
            {
                EXPECT_EQ(o->record.typeName, n.kind) << n.name;
            }
        }
    for (const NeededName& n : kNeededFirsts)
        if (m_key == n.level)
        {
            EXPECT_FALSE(OfType(m_level, n.type, n.name).empty()) << n.name;
        }
}
