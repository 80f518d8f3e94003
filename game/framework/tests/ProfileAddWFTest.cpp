/*
 * Exercises the window that names a player profile, built once as "profile_add" for a further
 * profile and once as "profile_new" for the first start. The same class serves both: the first
 * leads back to "profile_select", the second names the profile already active and leads to the
 * menu. Typed characters pass a filter on their way into the edit field, while tests that set the
 * text directly skip it and reach the checks made on confirming. A refusal appears in app->boxes
 * with the window's own name as its command.
 */
#include "BaseWFFixture.h"
#include "FullDisk.h"

#include "game/framework/BaseWF.h"
#include "game/framework/ProfileAddWF.h"

#include <fstream>
#include <sys/stat.h>

namespace
{
class ProfileAddWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        (*gLocaleTable)["ErrorEmptyPlayerName"] = "Empty.";
        (*gLocaleTable)["ErrorPlayerExist"] = "Taken.";
        addWindow = MakeWindow("profile_add", new cProfileAddWF());
        addName = new cTestEdit(addWindow, "name");
        new cProbeCtrl(addWindow, "ok");
        new cProbeCtrl(addWindow, "cancel");
        // This window gets no "cancel" control, and Esc has to work in it all the same.
        newWindow = MakeWindow("profile_new", new cProfileAddWF());
        newName = new cTestEdit(newWindow, "name");
        new cProbeCtrl(newWindow, "ok");
        for (const char* name : {"menu", "profile_select"})
            MakeWindow(name, new cBaseWF());
        app->Logon("");
    }
    void Open(const char* name)
    {
        app->OpenWindow(name, 1);
        Settle();
    }
    void Type(const std::string& text)
    {
        // The unsigned type keeps bytes above 0x7F from turning into negative character codes.
        for (unsigned char c : text)
            gui->OnChar(c);
    }

    vgk::cWindow* addWindow = nullptr;
    vgk::cWindow* newWindow = nullptr;
    cTestEdit* addName = nullptr;
    cTestEdit* newName = nullptr;
};
}  // namespace

TEST_F(ProfileAddWFTest, FirstStartNamesTheActiveProfileFromFilteredTyping)
{
    Open("profile_new");
    EXPECT_EQ(newName->text, "Player");
    EXPECT_EQ(newWindow->GetFocus(), newName);
    EXPECT_TRUE(newName->IsAllSelected());
    // The filter drops '-', '/' and ':' but keeps the spaces, which are trimmed only on
    // confirming. The first character also replaces the selected default name.
    Type("  A-n/n:a  ");
    gui->OnChar(0xE9);
    // The code 0xE9 is stored as UTF-8, so one character adds two bytes.
    EXPECT_EQ(newName->text, "  Anna  \xC3\xA9");
    newName->text = "  Anna  ";
    gui->OnKeyDown(13);
    Settle();
    EXPECT_EQ(app->GetActivePlayer()->name, "Anna");
    // The name has to land on the profile that is already active, not on a second one.
    EXPECT_EQ(app->FindPlayerId("Anna"), app->GetActivePlayer()->id);
    EXPECT_TRUE(gui->IsWndShown("menu"));
    EXPECT_FALSE(gui->IsWndShown("profile_new"));
}

// The default name is offered selected: Backspace clears it whole, then one letter at a time;
// each showing offers it again.
TEST_F(ProfileAddWFTest, BackspaceClearsTheOfferedNameWholeAndThenLetterByLetter)
{
    Open("profile_add");
    gui->OnKeyDown(8);
    EXPECT_EQ(addName->text, "");
    Type("Bob");
    gui->OnKeyDown(8);
    EXPECT_EQ(addName->text, "Bo");
    // Going to another window and back makes the add window show again, which restores the
    // selected default. That is why "x" stands alone afterwards and does not follow "Bo".
    Open("profile_select");
    Open("profile_add");
    Type("x");
    EXPECT_EQ(addName->text, "x");
}

TEST_F(ProfileAddWFTest, EscOnTheFirstStartLeavesTheProfileUnnamed)
{
    Open("profile_new");
    gui->OnKeyDown(27);
    Settle();
    EXPECT_TRUE(gui->IsWndShown("menu"));
    EXPECT_EQ(app->GetActivePlayer()->name, "");
}

TEST_F(ProfileAddWFTest, NamesAreTrimmedAndRefusedWhenEmptyOrTaken)
{
    app->GetActivePlayer()->SetName("Bob");
    struct
    {
        const char* typed;
        const char* error;
    } const refused[] = {{"   ", "Empty."}, {"  Bob ", "Taken."}};
    // Both texts are trimmed before they are checked: three spaces count as empty, and "  Bob "
    // equals the existing "Bob".
    for (const auto& c : refused)
    {
        Open("profile_add");
        addName->text = c.typed;
        PostClick(addWindow, "ok");
        Update(1);
        ASSERT_FALSE(app->boxes.empty());
        EXPECT_EQ(app->boxes.back().flags, 0x101);
        EXPECT_EQ(app->boxes.back().text, c.error);
        EXPECT_EQ(app->boxes.back().command, "profile_add");
        // A refusal must not leave a half made profile in the list.
        EXPECT_EQ(app->GetProfiles().size(), 1u);
    }
    Open("profile_add");
    // Names are compared with case, so "bob" is free although "Bob" is taken. The new profile also
    // becomes the active one.
    addName->text = "  bob  ";
    gui->OnKeyDown(13);
    Settle();
    EXPECT_EQ(app->GetProfiles().size(), 2u);
    EXPECT_EQ(app->GetActivePlayer()->name, "bob");
    EXPECT_TRUE(gui->IsWndShown("profile_select"));

    // The empty name is refused on the first start too.
    Open("profile_new");
    newName->text = "";
    PostClick(newWindow, "ok");
    Update(1);
    EXPECT_EQ(app->boxes.back().command, "profile_new");
    EXPECT_EQ(app->boxes.back().text, "Empty.");
}

TEST_F(ProfileAddWFTest, CancelGoesBackToTheList)
{
    Open("profile_add");
    gui->OnKeyDown(27);
    Settle();
    EXPECT_TRUE(gui->IsWndShown("profile_select"));
    EXPECT_EQ(app->GetProfiles().size(), 1u);
}

TEST_F(ProfileAddWFTest, CjkLocalesTakeOnlyLettersDigitsAndUnderscore)
{
    // mkdir makes one level at a time, so the parent folder has to come first.
    mkdir((m_root + "/data").c_str(), 0755);
    mkdir((m_root + "/data/conf").c_str(), 0755);
    std::ofstream(m_root + "/data/conf/locale_ja.lua") << "-- fixture\n";
    game->ChangeLocale("ja");
    ASSERT_TRUE(game->IsCJK());
    Open("profile_new");
    // Removes the offered default name, so that the field holds only what passed the filter.
    newName->text.clear();
    Type("a-B_9/");
    gui->OnChar(0xE9);
    EXPECT_EQ(newName->text, "aB_9");

    struct
    {
        int character;
        bool plain;
        bool cjk;
    } const table[] = {{'a', true, true}, {'-', false, false}, {'/', false, false},
                       {'_', false, true}, {0xE9, true, false}, {' ', true, false}};
    // The two sets overlap without one containing the other: '_' is allowed only in the CJK case,
    // the space and 0xE9 only in the plain one.
    for (const auto& row : table)
    {
        EXPECT_EQ(cProfileAddWF::IsAllowedChar(row.character, false), row.plain) << row.character;
        EXPECT_EQ(cProfileAddWF::IsAllowedChar(row.character, true), row.cjk) << row.character;
    }
}

TEST_F(ProfileAddWFTest, AProfileThatCannotBeSavedIsToldAndLeavesNoFolder)
{
    (*gLocaleTable)["ErrorSavePlayer"] = "Not made: %s.";
    (*gLocaleTable)["SaveCauseNoSpace"] = "no space left";
    // Kept for comparison, since a failed save must not switch the active profile.
    const std::string active = app->GetActivePlayer()->id;
    Open("profile_add");
    addName->text = "Cleo";
    {
        // The disk counts as full while this object lives. The click is handled in the update, so
        // both have to stay inside the braces.
        const cFullDisk full;
        PostClick(addWindow, "ok");
        Update(1);
    }
    ASSERT_EQ(app->boxes.size(), 1u);
    EXPECT_EQ(app->boxes[0].text, "Not made: no space left.");
    EXPECT_EQ(app->boxes[0].command, "profile_add");
    EXPECT_EQ(app->GetActivePlayer()->id, active);
    // The failed profile must be gone from the list as well as from the disk, or its name would
    // count as taken at the next try.
    EXPECT_EQ(app->FindPlayerId("Cleo"), "");
    EXPECT_FALSE(std::filesystem::exists(m_root + "/app/profile/plr001"));
}
