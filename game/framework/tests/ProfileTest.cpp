/*
 * Pins down the profile files and the rules for players and levels in an undamaged game. Init
 * creates or loads the active player, NewPlayer adds one without switching to it, and Logon saves
 * the old player and loads the new. The tests compare files byte by byte, or read them back
 * through a second object, so that values left in memory cannot pass for saved ones. The ids come
 * from a running number kept in the index beside the names, and several tests move that number to
 * force a collision.
 */
#include "AppFixture.h"

#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "game/framework/Player.h"
#include "game/framework/PlayerLevel.h"

#include <algorithm>
#include <cstring>

namespace
{
// Builds text from byte values, including zeros, which a plain string literal would stop at when
// turned into a string.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

TEST_F(AppTest, FirstStartWritesTheGoldenProfileIndexAndAFreshProfile)
{
    app->Init();
    EXPECT_EQ(app->GetPlayer()->id, "plr000");
    EXPECT_EQ(app->GetPlayer()->name, "");
    app->Save();
    // After four leading bytes come next number 1 and count 1, four bytes each with the low byte
    // first. Strings carry a two-byte length: 6 for the id, 0 for the empty name, 6 for the active
    // id.
    const std::string expected = Bytes({0x1C, 0x67, 0xFA, 0x3E, 1, 0, 0, 0, 1, 0, 0, 0, 6, 0}) +
                                 "plr000" + Bytes({0, 0, 6, 0}) + "plr000";
    EXPECT_EQ(ReadFile(AppFile("profile/info.dat")), expected);

    const std::string profile = ReadFile(AppFile("profile/plr000/middle.dat"));
    // The 41 level records take 36 bytes each with empty lists, 1476 of this size, so a change to
    // the record or to the level count shows up here.
    ASSERT_EQ(profile.size(), 1655u);
    cByteBuffer buffer;
    ASSERT_EQ(ReadBinary(&buffer, cFilePath(AppFile("profile/plr000/middle.dat")), true), DATA_OK);
    EXPECT_EQ(buffer.ReadString(), "");
    EXPECT_EQ(buffer.ReadInt(), 0);
    EXPECT_EQ(buffer.ReadByte(), 1) << "hints on";
    EXPECT_EQ(buffer.ReadInt(), 0);
    EXPECT_EQ(buffer.ReadInt(), 18) << "progress values";
}

TEST_F(AppTest, ProfileSurvivesASaveAndALogon)
{
    app->Init();
    cPlayer* player = app->GetPlayer();
    player->SetName("Ann");
    player->hints = false;
    player->achievementProgress[3] = 1.0f;
    player->achievementNew[3] = 1;
    player->levels[2].state = 4;
    player->levels[2].lastTime = 20.25f;
    player->levels[2].bestTime = 12.5f;
    player->levels[2].lastScore = 300;
    player->levels[2].bestScore = 500;
    // The times and the progress value are exact in binary, so they can be compared for equality
    // after the round trip.
    player->levels[2].listA = {7, 8};
    player->SetCurrentLevel(2);
    const std::string other = app->NewPlayer("Bob");
    // No Save is called here: switching to another player has to write the old one, and switching
    // back has to read it.
    app->Logon(other);
    EXPECT_EQ(app->GetPlayer()->name, "Bob");
    app->Logon("plr000");

    // The pointer is fetched again because Logon put other players in its place; the old one must
    // not be used.
    player = app->GetPlayer();
    EXPECT_EQ(player->name, "Ann");
    EXPECT_FALSE(player->hints);
    EXPECT_EQ(player->achievementProgress[3], 1.0f);
    EXPECT_EQ(player->achievementNew[3], 1);
    EXPECT_EQ(player->levels[2].state, 4);
    EXPECT_EQ(player->levels[2].lastTime, 20.25f);
    EXPECT_EQ(player->levels[2].bestTime, 12.5f);
    EXPECT_EQ(player->levels[2].lastScore, 300);
    EXPECT_EQ(player->levels[2].bestScore, 500);
    EXPECT_EQ(player->levels[2].listA, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(player->currentLevel, 2);
}

TEST_F(AppTest, NewPlayerTakesTheNextNumberAndLeavesTheActiveProfile)
{
    app->Init();
    app->SetNextPlayerNumber(3);
    EXPECT_EQ(app->NewPlayer("Cleo"), "plr003");
    EXPECT_EQ(app->GetPlayer()->id, "plr000");
    EXPECT_TRUE(Exists(AppFile("profile/plr003/middle.dat")));
    // Reading the index again replaces the values in memory, which shows that NewPlayer wrote the
    // entry and the next number 4 to disk.
    app->ReadProfileIndex();
    EXPECT_EQ(app->GetProfiles().at("plr003"), "Cleo");
    EXPECT_EQ(app->GetNextPlayerNumber(), 4);
    EXPECT_EQ(app->FindPlayerId("Cleo"), "plr003");
    // Names are matched with their case, and an unknown name gives an empty id.
    EXPECT_EQ(app->FindPlayerId("cleo"), "");
}

// A stale next number must not hand out a listed id or the folder of an unlisted profile.
TEST_F(AppTest, NewIdsSkipListedIdsAndExistingFolders)
{
    app->Init();
    WriteFile(AppFile("profile/plr002/middle.dat"), "left over");
    // Number 0 is listed, so x gets 1. For y, number 2 has a folder though no entry, so it gets 3
    // and the leftover file stays as it was.
    app->SetNextPlayerNumber(0);
    EXPECT_EQ(app->NewPlayer("x"), "plr001");
    EXPECT_EQ(app->NewPlayer("y"), "plr003");
    EXPECT_EQ(ReadFile(AppFile("profile/plr002/middle.dat")), "left over");

    // At the end of the number range the ids start again low, past the taken ones, so the
    // profile can be saved.
    app->SetNextPlayerNumber(INT32_MAX);
    EXPECT_EQ(app->NewPlayer("z"), "plr004");
    EXPECT_FALSE(ReadFile(AppFile("profile/plr004/middle.dat")).empty());
}

TEST_F(AppTest, DeletePlayerRefusals)
{
    // Refusals are told apart by number: 1 without an active profile, 2 for the active one, 3 for
    // an id that is malformed or not listed. This check has to come before Init, which makes a
    // profile active.
    EXPECT_EQ(app->DeletePlayer("plr000"), 1) << "no active profile";
    app->Init();
    const std::string other = app->NewPlayer("Bob");
    EXPECT_EQ(app->DeletePlayer("plr000"), 2);
    // The last id, plr007, is well formed and simply not listed; the others do not have the form
    // of an id.
    for (const char* id : {"", "..", "/", "plr", "plr1/..", "plr007"})
        EXPECT_EQ(app->DeletePlayer(id), 3) << "'" << id << "'";
    EXPECT_TRUE(Exists(AppFile("profile/plr000")));
    EXPECT_TRUE(Exists(AppFile("profile/" + other)));
    EXPECT_EQ(app->DeletePlayer(other), 0);
    EXPECT_FALSE(Exists(AppFile("profile/" + other)));
    EXPECT_EQ(app->GetProfiles().count(other), 0u);
}

TEST_F(AppTest, LogonOfTheActiveIdDoesNothing)
{
    app->Init();
    cPlayerBase* before = app->GetActivePlayer();
    app->Logon("plr000");
    // The same object stays in place, so changes not yet saved are not lost to a reload.
    EXPECT_EQ(app->GetActivePlayer(), before);
}

TEST_F(AppTest, ProfileTablesOfOtherSizesAreReadInStep)
{
    // 16 and 20 achievements wrote files the 18 of this game must read around.
    app->Init();
    for (size_t stored : {16u, 20u})
    {
        cPlayer written("plr050");
        // The tables are resized before the save, so the file states 16 or 20 values where this
        // game expects 18.
        written.achievementProgress.assign(stored, 1.0f);
        written.achievementNew.assign(stored, 1);
        written.currentLevel = 5;
        written.Save();

        cPlayer read("plr050");
        ASSERT_TRUE(read.Load()) << stored;
        for (size_t i = 0; i < 18; ++i)
        {
            // With 16 stored, the values at 16 and 17 keep the default 0; with 20 stored, the last
            // two are read past and dropped.
            const bool inFile = i < stored;
            EXPECT_EQ(read.achievementProgress[i], inFile ? 1.0f : 0.0f) << stored << " " << i;
            EXPECT_EQ(read.achievementNew[i], inFile ? 1 : 0) << stored << " " << i;
        }
        // The level is stored behind the progress table, so a reader that skipped too few or too
        // many values would get another number here.
        EXPECT_EQ(read.currentLevel, 5) << "read in step after the extra values";
    }
}

// A level record's fields lie in the profile in this order: state, plays, last and best time,
// last, best and total score, then the two lists, each a count and its values.
TEST(PlayerLevelTest, ARecordIsWrittenInItsFieldsOrder)
{
    // State, plays, last and best time, last, best and total score, the lists.
    const cPlayerLevel level{3, 7, 20.25f, 12.5f, 300, 500, 1900, {9}, {}};
    cByteBuffer buffer;
    level.Write(buffer);
    std::vector<int32_t> words;
    while (buffer.Remaining() > 0)
        words.push_back(buffer.ReadInt());
    // The buffer is read as whole words, so a float is compared by its bit pattern and not by its
    // rounded value.
    const auto bits = [](float value) {
        int32_t word = 0;
        std::memcpy(&word, &value, sizeof(word));
        return word;
    };
    // Ten words: seven fields, then 1 and 9 for the list with one value, then 0 for the empty
    // list, which still writes its count.
    EXPECT_EQ(words, (std::vector<int32_t>{3, 7, bits(20.25f), bits(12.5f), 300, 500, 1900, 1, 9, 0}));
}

TEST_F(AppTest, LevelRecordRules)
{
    app->Init();
    cPlayer* player = app->GetPlayer();
    EXPECT_EQ(player->levels[0].state, 1);
    EXPECT_EQ(player->levels[1].state, 0);
    // The return value is the number of levels, not the level chosen; the level itself is held
    // within 0 to 40.
    EXPECT_EQ(player->SetCurrentLevel(-5), 41);
    EXPECT_EQ(player->currentLevel, 0);
    player->SetCurrentLevel(99);
    EXPECT_EQ(player->currentLevel, 40);

    // Marks outside 0 to 40 are ignored, so of the three calls just the last one leaves a mark.
    player->SetLevelMark(-1);
    player->SetLevelMark(41);
    player->SetLevelMark(3);
    EXPECT_EQ(std::count(player->levelMarks.begin(), player->levelMarks.end(), 1), 1);
    EXPECT_EQ(player->ClearLevelMarks(), 41);
    EXPECT_EQ(std::count(player->levelMarks.begin(), player->levelMarks.end(), 1), 0);

    cPlayerLevel level;
    level.state = 1;
    level.AddScore(500);
    EXPECT_EQ(level.lastScore, 500);
    EXPECT_EQ(level.bestScore, 500);
    EXPECT_EQ(level.totalScore, 500);
    level.state = 3;
    // The last score is replaced even by a lower one, the best stays at 500, and the total grows
    // to 500 + 300 = 800.
    level.AddScore(300);
    EXPECT_EQ(level.lastScore, 300);
    EXPECT_EQ(level.bestScore, 500);
    EXPECT_EQ(level.totalScore, 800);
}
}  // namespace
