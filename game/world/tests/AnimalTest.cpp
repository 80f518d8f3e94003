/*
 * Tests the animals of a level: the catchable cAnimalEx with its tint, price, wandering, catching
 * and achievements, and the decorative cAnimal. The fixture loads the sprites and lists the free
 * cells, MakeAnimal places an animal through the level's own factory, and Catch stands in for the
 * worker. The tests then drive Update or UpdateWork by hand and check states, counters, sounds and
 * the random seed. Only chip and rabbit get sprites, so "mole" serves as the unknown kind.
 */
#include "WorldFixture.h"

#include "engine/base/FixedStep.h"
#include "game/framework/Player.h"

#include <set>
#include <utility>

namespace
{
class AnimalTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Both kinds get eight numbered run sprites and eight alert ones, as chip_run0 to
        // chip_run7.
        for (const char* kind : {"chip", "rabbit"})
            for (int i = 0; i < 8; ++i)
            {
                AddSprite(std::string(kind) + "_run" + std::to_string(i), 16, 16, 4);
                AddSprite(std::string(kind) + "_alert" + std::to_string(i), 16, 16, 4);
            }
        AddSprite("animal_shadow", 16, 8);
        // One run of the gather animation: 8 frames at 10 a second.
        AddSprite("worker_gather0", 16, 24, 8, 10.0f);
        (*gLocaleTable)["Price"] = "Price";
        // The cells random walks may lead to, as the level start lists them.
        level->GetLevelGrid().CollectFreeCells();
    }

    // Data and position are set before Init, so that Init already sees the variant and the
    // starting place. In these tests data 0 is the plain animal and another value a coloured one.
    cAnimalEx* MakeAnimal(const std::string& kind, int32_t data, const vec2& at = {400, 400})
    {
        cObject* object = level->CreateObject(OBJ_ANIMAL_EX, 0);
        object->SetData(data);
        object->SetPosition(at);
        object->Init(kind);
        return static_cast<cAnimalEx*>(object);
    }
    // A worker's catch: it holds the animal and drives its countdown to the end.
    static void Catch(cAnimalEx* animal)
    {
        animal->SetState(ANIMAL_HELD);
        // The first step is forced, since the countdown may still read zero before any work has
        // been done. The limit of 1000 steps ends the loop if the countdown never runs out; the
        // test then fails on the state instead of hanging.
        for (int i = 0; i < 1000 && (i == 0 || animal->GetWorkLeft() > 0.0f); ++i)
            animal->UpdateWork(kFixedStep);
    }
    // What an animal goal counts: caught animals of the kind with the goal's variant.
    int CountCaught(const std::string& kind, int32_t variant)
    {
        std::vector<cObject*> animals;
        level->FindObjectsOfType(animals, OBJ_ANIMAL_EX, 6);
        int count = 0;
        for (cObject* animal : animals)
            if (animal->GetTypeName() == kind && animal->GetData() == variant && animal->GetState() == ANIMAL_CAUGHT)
                ++count;
        return count;
    }
};

// Repeats the game's random generator so that a test can predict its draws. The seed is advanced
// in place, wrapping at 32 bits, and the low 15 bits are the draw: seed 1 becomes 69070, which
// gives 69070 - 2 * 32768 = 3534.
uint32_t NextSeed(uint32_t& seed)
{
    seed = seed * 69069u + 1u;
    return seed & 0x7FFFu;
}

TEST_F(AnimalTest, ColouredAnimalPicksItsTintOnceFromFiveDraws)
{
    cAnimalEx* rabbit = MakeAnimal("rabbit", 1);
    cAnimalEx* chip = MakeAnimal("chip", 0);
    // Read after both animals are made, so that draws made during their creation cannot shift the
    // prediction.
    uint32_t seed = g_middle->GetSeed();
    bool bright[3] = {false, false, false};
    // Two draws choose the bright channels and may choose the same one, which is why one or two
    // end up bright. The three draws for the values follow, and this order has to match the
    // game's.
    bright[NextSeed(seed) % 3] = true;
    bright[NextSeed(seed) % 3] = true;
    uint32_t expected = 0xFF000000u;
    for (int channel = 0; channel < 3; ++channel)
    {
        // A bright channel lies from 0.7 up to 1.0 and a dark one from 0.1 up to 0.4. Times 255
        // and cut to whole numbers, the lowest are 178 and 25, the bounds checked below. Channel 0
        // goes to the highest of the three colour bytes.
        const float value = static_cast<float>(NextSeed(seed)) / 32768.0f * 0.3f + (bright[channel] ? 0.7f : 0.1f);
        expected += (static_cast<uint32_t>(value * 255.0f) & 0xFFu) << (8 * (2 - channel));
    }
    rabbit->Update();
    // Equal seeds prove that the first update made exactly five draws, no more.
    EXPECT_EQ(g_middle->GetSeed(), seed);
    EXPECT_EQ(rabbit->GetColor(), expected);
    int brightChannels = 0;
    for (int channel = 0; channel < 3; ++channel)
    {
        const uint32_t byte = (expected >> (8 * channel)) & 0xFFu;
        EXPECT_TRUE((byte >= 178 && byte <= 255) || (byte >= 25 && byte <= 102)) << byte;
        brightChannels += byte >= 178 ? 1 : 0;
    }
    EXPECT_GE(brightChannels, 1);
    EXPECT_LE(brightChannels, 2);
    rabbit->Update();
    EXPECT_EQ(rabbit->GetColor(), expected);
    chip->Update();
    EXPECT_EQ(chip->GetColor(), 0xFFFFFFFFu);
    // Neither the rabbit's second update nor the plain chip's has drawn a random number.
    EXPECT_EQ(g_middle->GetSeed(), seed);
}

TEST_F(AnimalTest, KindsHaveTheirHintsPricesShadowsAndCounts)
{
    const struct
    {
        const char* kind;
        int32_t data;
        const char* hintKey;
        int money;
        float shadowY;
        bool drawn;
    } cases[] = {
        {"rabbit", 1, "rabbit_color", 100, -5.0f, true},
        {"rabbit", 0, "rabbit_clear", 100, -5.0f, true},
        {"chip", 0, "chip_clear", 100, 0.0f, true},
        {"chip", 2, "chip_color", 100, 0.0f, true},
        {"mole", 0, "mole_clear", 0, 0.0f, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.hintKey);
        (*gLocaleTable)[c.hintKey] = std::string("<") + c.hintKey + ">";
        cAnimalEx* animal = MakeAnimal(c.kind, c.data);
        EXPECT_EQ(animal->GetPrice().amounts, (std::vector<int32_t>{0, 0, c.money, 0}));
        const std::string hint = animal->GetHintText();
        const std::string key = std::string("<") + c.hintKey + ">";
        EXPECT_EQ(hint.substr(0, key.size()), key);
        // The hint goes on past the kind's own text only when there is a price to show.
        EXPECT_EQ(hint.size() > key.size(), c.money > 0);
        EXPECT_EQ(animal->GetShadowOffset().y, c.shadowY);
        EXPECT_EQ(animal->GetState(), ANIMAL_ALERT);
        // The work lasts one run of worker_gather0: 8 frames at 10 a second are 0.8 s.
        EXPECT_EQ(animal->GetWorkTime(), 0.8f);
        EXPECT_EQ(animal->HitTest(animal->GetPosition()) == 1, c.drawn);
        EXPECT_EQ(animal->GetLayer(), 6);
    }
    // Two of the five cases are rabbits and two are chips; the mole is counted in neither.
    EXPECT_EQ(level->freeRabbits, 2);
    EXPECT_EQ(level->freeChips, 2);
}

TEST_F(AnimalTest, AnimalsWanderBetweenAlertLooks)
{
    cAnimalEx* chip = MakeAnimal("chip", 0);
    cAnimalEx* mole = MakeAnimal("mole", 0, {600, 600});
    std::vector<int32_t> states{chip->GetState()};
    // Only changes of state are recorded, so the list shows the order of the states and not their
    // length. The loop ends at the fifth state, which shows the cycle starting again.
    for (int i = 0; i < 2000 && states.size() < 5; ++i)
    {
        chip->Update();
        mole->Update();
        if (chip->GetState() != states.back())
            states.push_back(chip->GetState());
    }
    EXPECT_EQ(states, (std::vector<int32_t>{ANIMAL_ALERT, ANIMAL_ROAM, ANIMAL_RUN, ANIMAL_ALERT, ANIMAL_ROAM}));
    EXPECT_EQ(chip->GetMove().speed, 20.0f);
    // An unknown kind has no alert look that could end: it never starts.
    EXPECT_EQ(mole->GetState(), ANIMAL_ALERT);
    EXPECT_EQ(mole->GetPosition().x, 600.0f);
}

// A meadow of 5 x 5 cells walled in but for one gap a barrier blocks: once the barrier is
// gone the hare still keeps to the meadow it started in, and still runs about in it.
TEST_F(AnimalTest, AnimalKeepsToItsMeadowWhenTheWallOpens)
{
    // The ring at 9 and 15 leaves columns and rows 10 to 14 open, the 5 x 5 meadow.
    for (int c = 9; c <= 15; ++c)
        for (int r = 9; r <= 15; ++r)
            if (c == 9 || c == 15 || r == 9 || r == 15)
                level->SetCellKind(c, r, -1);
    // The gap is ordinary ground that is merely blocked, unlike the wall cells, so lifting the
    // block opens it.
    level->SetCellKind(15, 12, 0);
    level->SetCellBlocked(15, 12, true);
    cAnimalEx* rabbit = MakeAnimal("rabbit", 1);
    std::set<std::pair<int32_t, int32_t>> visited;
    for (int i = 0; i < 6000; ++i)
    {
        // The first 300 updates run with the gap closed, and the other 5700 give the animal time
        // to leave if it could.
        if (i == 300)
            level->SetCellBlocked(15, 12, false);
        rabbit->Update();
        GridCell cell;
        level->WorldToCell(cell, rabbit->GetPosition());
        visited.insert({cell.column, cell.row});
    }
    for (const auto& [column, row] : visited)
        EXPECT_TRUE(column >= 10 && column <= 14 && row >= 10 && row <= 14) << column << ", " << row;
    // Without this an animal that never moved would pass the check above.
    EXPECT_GT(visited.size(), 5u);
}

TEST_F(AnimalTest, LastRabbitOfItsLevelCompletesTheAchievement)
{
    app->Init();
    level->UseLevelName("014");
    g_middle->SetSeed(1);
    cAnimalEx* coloured = MakeAnimal("rabbit", 1);
    cAnimalEx* plain = MakeAnimal("rabbit", 0, {600, 400});
    const unsigned achievement = app->FindAchievement("achieve_rabbit");
    ASSERT_LT(achievement, app->GetAchievementCount());
    // Drops the sounds made so far, so that the list at the end holds those of the two catches
    // alone.
    TakeSounds();

    Catch(coloured);
    EXPECT_EQ(coloured->GetState(), ANIMAL_CAUGHT);
    EXPECT_EQ(coloured->GetAnimation(), nullptr);
    EXPECT_EQ(coloured->HitTest(coloured->GetPosition()), 0);
    EXPECT_EQ(level->freeRabbits, 1);
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_ANIMAL_EX), 1);
    // A coloured rabbit counts for the coloured goal only.
    EXPECT_EQ(CountCaught("rabbit", 1), 1);
    EXPECT_EQ(CountCaught("rabbit", 0), 0);
    // One rabbit is still free, and the achievement counts both variants, so it must not be
    // complete yet.
    EXPECT_LT(app->GetPlayer()->achievementProgress[achievement], 1.0f);

    Catch(plain);
    EXPECT_EQ(level->freeRabbits, 0);
    EXPECT_EQ(app->GetPlayer()->achievementProgress[achievement], 1.0f);
    // The achievement sound comes once, after the second catch.
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"take_rabbit", "take_rabbit", "achieve_done"}));
}

TEST_F(AnimalTest, LastChipCompletesItsAchievementOnlyOnItsLevel)
{
    app->Init();
    const unsigned achievement = app->FindAchievement("achieve_chip");
    ASSERT_LT(achievement, app->GetAchievementCount());
    // The order matters: both passes share one player, so finishing the achievement on "039" first
    // would leave it complete for "014" as well.
    for (const char* name : {"014", "039"})
    {
        SCOPED_TRACE(name);
        level->UseLevelName(name);
        cAnimalEx* chip = MakeAnimal("chip", 0);
        Catch(chip);
        EXPECT_EQ(level->freeChips, 0);
        EXPECT_EQ(app->GetPlayer()->achievementProgress[achievement] >= 1.0f, std::string(name) == "039");
    }
}

TEST_F(AnimalTest, DecorativeAnimalUsesFourDirectionsAndIsNeverHit)
{
    cAnimal* rabbit = Create<cAnimal>(OBJ_ANIMAL, "rabbit", {400, 400});
    EXPECT_EQ(rabbit->GetTypeId(), 17);
    EXPECT_TRUE(rabbit->IsKindOf(OBJ_MAN));
    EXPECT_FALSE(rabbit->IsKindOf(OBJ_ANIMAL_EX));
    EXPECT_EQ(rabbit->GetState(), ANIMAL_ALERT);
    EXPECT_EQ(rabbit->HitTest(rabbit->GetPosition()), 0);
    // The decorative rabbit shares its kind name with the catchable one but must not raise the
    // count of rabbits to catch.
    EXPECT_EQ(level->freeRabbits, 0);
    std::vector<std::string> walks;
    for (int i = 0; i < 3000; ++i)
    {
        rabbit->Update();
        const std::string& name = rabbit->GetAnimationName();
        if (rabbit->GetState() == ANIMAL_RUN && name.substr(0, 4) == "walk")
            walks.push_back(name);
    }
    // With no walk recorded, the loop below would check nothing and pass.
    ASSERT_FALSE(walks.empty());
    for (const std::string& name : walks)
        EXPECT_LE(name[4], '3') << name;
}
}  // namespace
