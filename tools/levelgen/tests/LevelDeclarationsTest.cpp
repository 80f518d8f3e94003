/*
 * Holds a level to the rules its own source lists. For each declaration HoldsWhatItsSourceDeclares
 * calls Check, which loads the level into the game and picks a branch by the rule's name; an
 * unknown name is a failure. The level file gives names, types and positions, the loaded level
 * answers what can burn and how far fire reaches, and object ids join the two. A further test asks
 * the same burning question about the buildings a script lights by name.
 */
#include "tools/levelgen/tests/LevelFilesFixture.h"
#include "tools/levelgen/tests/LevelGrid.h"
#include "tools/levelgen/tests/PlayedLevel.h"

#include "game/rules/FireSpread.h"
#include "game/rules/LevelScript.h"
#include "game/world/Build.h"

#include <cstdlib>
#include <map>

namespace
{
// A building of the loaded level that the game would set on fire now.
bool CanCatchFire(cPlayedLevel& played, int32_t id)
{
    cObject* o = played.Find(id);
    // IsKindOf must come before the cast, since CanCatchFire is called on a cBuild; an id that is
    // not found counts as not flammable.
    return o && o->IsKindOf(OBJ_BUILD) && static_cast<cBuild*>(o)->CanCatchFire();
}
}  // namespace

// What the level's source declares it must hold (data/level/lib/world.lua lists the rules):
// the names its scripts light in order, what its fires must reach so that the player has to
// answer them, and its exceptions to the reach checks. What burns and how far fire reaches
// the started level's own objects and the fire rules tell.
void LevelFiles::Check(const cLevelExpectation& e)
{
    // Collects prefix0, prefix1 and so on up to the first number missing: with fire0, fire1 and
    // fire3 it returns two objects.
    auto numbered = [&](const std::string& prefix) {
        std::vector<const cFileObject*> out;
        for (int i = 0; const cFileObject* o = Named(m_level, prefix + std::to_string(i)); ++i)
            out.push_back(o);
        return out;
    };
    cPlayedLevel played;
    std::string error;
    // A failed ASSERT returns from Check alone, and the caller goes on with the next declaration.
    ASSERT_TRUE(played.Load(kLevelDir + "level" + m_key + ".lvl", error)) << error;
    // Whether the game would light it now.
    auto flammable = [&](const cFileObject& o) { return CanCatchFire(played, o.id); };
    // A missing argument reads as an empty string, which the named rule takes as any type or any
    // kind.
    auto arg = [&](size_t i) { return i < e.args.size() ? e.args[i] : std::string(); };
    const cLevelCheck check(m_level);
    if (e.rule == "watched")
    {
        EXPECT_FALSE(OfType(m_level, OBJ_COMICS_BASE).empty());
        EXPECT_FALSE(OfType(m_level, OBJ_PERSON).empty());
    }
    else if (e.rule == "named")
    {
        bool found = false;
        for (const cFileObject& o : m_level.objects)
            found = found || (o.record.name == arg(0) && (arg(1).empty() || o.type == std::atoi(arg(1).c_str())) &&
                              (arg(2).empty() || o.record.typeName == arg(2)));
        EXPECT_TRUE(found) << arg(0) << " of type " << arg(1) << " '" << arg(2) << "'";
    }
    else if (e.rule == "fires")
    {
        const std::vector<const cFileObject*> fires = numbered("fire");
        EXPECT_FALSE(fires.empty());
        for (const cFileObject* o : fires)
            if (arg(0) == "building")
            {
                EXPECT_EQ(o->type, OBJ_BUILD) << o->record.name;
            }
            else
            {
                EXPECT_TRUE(o->type == OBJ_BARRIER && o->record.typeName == arg(0)) << o->record.name;
            }
    }
    else if (e.rule == "spreadReaches")
    {
        // One pair of a fire and a flammable object in its reach is enough here; jumpReaches asks
        // for a neighbour for each fire.
        bool reached = false;
        for (const cFileObject* fire : numbered("fire"))
            for (const cFileObject& o : m_level.objects)
                reached = reached || (flammable(o) && IsInSpreadReach(played.Find(fire->id), played.Find(o.id)));
        EXPECT_TRUE(reached) << "no intact bar or derrick stands next to a tree burning at the start";
    }
    else if (e.rule == "jumpReaches")
        for (const cFileObject* fire : numbered("fire"))
        {
            bool neighbour = false;
            // The burning building itself is left out by id, or it could count as its own
            // neighbour.
            for (const cFileObject& o : OfType(m_level, OBJ_BUILD))
                neighbour = neighbour || (o.id != fire->id && IsInJumpReach(played.Find(fire->id), played.Find(o.id)));
            EXPECT_TRUE(neighbour) << fire->record.name << " has no building in reach";
        }
    else if (e.rule == "burnable")
        for (const std::string& name : e.args)
        {
            const cFileObject* o = Named(m_level, name);
            ASSERT_NE(o, nullptr) << name;
            EXPECT_TRUE(flammable(*o)) << name;
        }
    else if (e.rule == "soleSource")
    {
        // Per building type, all counts the buildings and named those bearing the given name. Two
        // houses both so named give 2 of 2 and pass; a third with another name gives 2 of 3 and
        // does not.
        std::map<std::string, int> named, all;
        for (const cFileObject& o : OfType(m_level, OBJ_BUILD))
        {
            ++all[o.record.typeName];
            named[o.record.typeName] += o.record.name == arg(0);
        }
        bool only = false;
        for (const auto& [kind, count] : named)
            only = only || (count > 0 && count == all[kind] && (kind == "burger" || kind == "house"));
        EXPECT_TRUE(only) << "the buildings named '" << arg(0) << "' leave a source of food and money untouched";
    }
    else if (e.rule == "cutOff")
    {
        const cFileObject* o = Named(m_level, arg(0));
        ASSERT_NE(o, nullptr) << arg(0);
        // Reach(false) keeps barriers in the way, so the object's own cell must lie outside what
        // is walkable at the start.
        EXPECT_FALSE(check.Reach(false).count({CellOf(*o).column, CellOf(*o).row})) << arg(0) << " must start cut off";
    }
    else if (e.rule == "metStanding")
    {
        // Other barriers count as cleared while this kind stands. With 8 people, 5 of them reached
        // and a goal of 5, both checks hold: 5 is enough and 3 remain behind.
        const auto reach = check.Reach(true, arg(0));
        int saved = 0;
        for (const cFileObject& o : OfType(m_level, OBJ_PERSON))
            saved += reach.count({CellOf(o).column, CellOf(o).row}) > 0;
        const int behind = static_cast<int>(OfType(m_level, OBJ_PERSON).size()) - saved;
        bool asked = false;
        for (const ScenarioGoal& goal : m_scenario->goals)
            if (goal.kind == GOAL_PEOPLE)
            {
                asked = true;
                EXPECT_GE(saved, goal.count) << "with every " << arg(0) << " left standing";
            }
        EXPECT_TRUE(asked) << "no people goal";
        EXPECT_GT(behind, 0) << "the " << arg(0) << " must still be worth clearing";
    }
    else if (e.rule == "barrierData")
    {
        bool found = false;
        for (const cFileObject& o : OfType(m_level, OBJ_BARRIER, arg(0)))
            found = found || o.record.data == std::atoi(arg(1).c_str());
        EXPECT_TRUE(found) << arg(0) << " with data " << arg(1);
    }
    else if (e.rule == "upgradable")
    {
        const cFileObject* o = Named(m_level, arg(0));
        ASSERT_NE(o, nullptr) << arg(0);
        // atoi reads the number the tag starts with, and the start level must be below it, so
        // there is an upgrade left to make.
        EXPECT_TRUE(StartsIntact(*o) && StartLevel(*o) < std::atoi(o->record.tag.c_str())) << arg(0);
    }
    else
        ADD_FAILURE() << "unknown rule '" << e.rule << "'";
}

// The buildings a script lights by name alone are there, and the game would light them.
TEST_P(LevelFiles, EveryBuildingItsScriptLightsByNameCanBurn)
{
    const std::vector<std::string>& names = cLevelScript::GetNamedTargets(m_key);
    if (names.empty())
        return;
    cPlayedLevel played;
    std::string error;
    ASSERT_TRUE(played.Load(kLevelDir + "level" + m_key + ".lvl", error)) << error;
    for (const std::string& name : names)
    {
        const cFileObject* o = Named(m_level, name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(CanCatchFire(played, o->id)) << name;
    }
}

TEST_P(LevelFiles, HoldsWhatItsSourceDeclares)
{
    for (const cLevelExpectation& e : m_source.expectations)
    {
        // Puts the rule's name into the message of a failure inside Check.
        SCOPED_TRACE(e.rule);
        Check(e);
    }
}
