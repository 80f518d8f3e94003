/*
 * Checks what the message box's setters accept, which answer a key or click gives, and how the box
 * pauses the game while open. Make builds and fills a box with the chosen controls; ShowBox turns
 * flags into icon and captions, hands them to the setters and opens the window. Filling has to
 * come before the setters, since an unfilled box refuses them. Result 0 stands for the first
 * button and 1 for the second.
 */
#include "BaseWFFixture.h"

#include "game/framework/MessageBoxWF.h"

namespace
{
class MessageBoxTest : public WFTest
{
protected:
    void Make(const std::vector<std::string>& controls)
    {
        box = new cMessageBoxWF();
        window = MakeWindow("messagebox", box, controls);
        Fill(window);
    }
    // As the application fills and opens the box.
    void ShowBox(int flags, const std::string& text, const std::string& command)
    {
        const cMessageBoxLook look = GetMessageBoxLook(flags);
        box->SetIcon(look.icon, look.icon);
        box->SetText(text, "");
        // An empty second caption, as 0x101 gives, leaves the cancel button hidden.
        box->SetButtons(look.first, look.second);
        box->SetCommand(command);
        app->OpenWindow("messagebox", 1);
        Settle();
    }

    cMessageBoxWF* box = nullptr;
    vgk::cWindow* window = nullptr;
};

const std::vector<std::string> kFullLayout = {"image", "icon", "title", "text", "ok", "cancel"};
}  // namespace

TEST_F(MessageBoxTest, SettersWaitForTheFilledWindow)
{
    box = new cMessageBoxWF();
    window = MakeWindow("messagebox", box, kFullLayout);
    // Before Fill the setters answer 1 and change nothing; afterwards SetText answers 0 and the
    // controls show the text.
    EXPECT_EQ(box->SetText("early", "title"), 1);
    EXPECT_EQ(box->SetCommand("exit_game"), 1);
    EXPECT_EQ(Probe(window, "text")->shown, "");
    EXPECT_EQ(box->GetCommand(), "");
    Fill(window);
    EXPECT_EQ(box->SetText("now", "Title"), 0);
    EXPECT_EQ(Probe(window, "text")->shown, "now");
    EXPECT_EQ(Probe(window, "title")->shown, "Title");
}

TEST_F(MessageBoxTest, ErrorOkAndQuestionYesNoAnswerByKeysWithResultsAndThePause)
{
    (*gLocaleTable)["Ok"] = "OK";
    (*gLocaleTable)["Yes"] = "Yes";
    (*gLocaleTable)["No"] = "No";
    Make(kFullLayout);
    struct
    {
        int flags;
        int key;
        const char* icon;
        bool cancelShown;
        int result;
    } const cases[] = {
        {0x101, 27, "icon_error", false, 0},   // Esc without a cancel button is Ok
        {0x408, 27, "icon_question", true, 1}, // Esc is No
        {0x408, 13, "icon_question", true, 0}, // Enter is Yes
        {0x101, 13, "icon_error", false, 0},
    };
    for (const auto& c : cases)
    {
        // Starting from 0, opening must raise the counter to 1 and closing must bring it back to
        // 0.
        game->m_pauseCounter = 0;
        ShowBox(c.flags, "Question?", "exit_game");
        EXPECT_EQ(game->m_pauseCounter, 1) << c.flags;
        EXPECT_EQ(Probe(window, "icon")->texture, c.icon);
        EXPECT_EQ(Probe(window, "image")->texture, c.icon);
        EXPECT_EQ(Probe(window, "ok")->shown, c.flags == 0x101 ? "OK" : "Yes");
        EXPECT_EQ(Probe(window, "cancel")->TestFlag(vgk::CTRL_VISIBLE), c.cancelShown);
        gui->OnKeyDown(c.key);
        Settle();
        EXPECT_FALSE(gui->IsWndShown("messagebox"));
        EXPECT_EQ(box->GetResult(), c.result) << c.flags << " " << c.key;
        EXPECT_EQ(game->m_pauseCounter, 0);
        // The command outlives the closing, so it can still be read together with the result.
        EXPECT_EQ(box->GetCommand(), "exit_game");
    }
}

TEST_F(MessageBoxTest, PauseCounterNeverDropsBelowZeroAndResultOutlivesTheBox)
{
    Make(kFullLayout);
    ShowBox(0x408, "Delete?", "delete,plr001,plr000");
    PostClick(window, "cancel");
    Settle();
    EXPECT_EQ(box->GetResult(), 1);

    ShowBox(0x408, "Again?", "exit_game");
    // The screen was left meanwhile and reset the counter.
    game->m_pauseCounter = 0;
    // A click on the text closes the box as well. With the counter already at 0, closing must not
    // take it to -1.
    PostClick(window, "text");
    Settle();
    EXPECT_FALSE(gui->IsWndShown("messagebox"));
    EXPECT_EQ(game->m_pauseCounter, 0);
    EXPECT_EQ(box->GetResult(), 1);
}

TEST_F(MessageBoxTest, WithoutATextControlTheLinesTakeTheNonEmptyPieces)
{
    Make({"line0", "line1", "line2", "line3", "ok"});
    // Old text in a line beyond the two pieces shows that SetText also clears the lines it does
    // not fill.
    Probe(window, "line3")->SetText("stale", 0);
    // The empty piece between the two line breaks is skipped, so the second text lands in line1
    // and not in line2. The title has no control in this layout and is dropped.
    box->SetText("First line\n\nSecond line", "ignored");
    EXPECT_EQ(Probe(window, "line0")->shown, "First line");
    EXPECT_EQ(Probe(window, "line1")->shown, "Second line");
    EXPECT_EQ(Probe(window, "line2")->shown, "");
    EXPECT_EQ(Probe(window, "line3")->shown, "");
    // No cancel: Esc answers as Ok.
    app->OpenWindow("messagebox", 1);
    Settle();
    gui->OnKeyDown(27);
    Settle();
    EXPECT_EQ(box->GetResult(), 0);
}
