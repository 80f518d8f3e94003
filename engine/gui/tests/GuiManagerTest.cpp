/*
 * Checks how the GUI manager routes messages among its windows. Input walks the shown windows from
 * the top down, posted messages wait in a queue for an update, and showing or hiding tells the
 * affected windows directly. The windows get recording functions, and the tests compare the names
 * and the order in the journal with what is expected. Lookups go by name while input goes by the
 * stack, so a window may exist unshown, or stay shown after its name has passed to another.
 */
#include "GuiTestSupport.h"

#include "engine/gui/ImageCtrl.h"

#include <gtest/gtest.h>

#include <memory>

using vgk::cWindow;

namespace
{

class GuiManagerTest : public ::testing::Test
{
protected:
    GuiManagerTest() : gui(1024.0f, 768.0f, nullptr) { gui.SetClientRect(0, 0, 1024, 768); }

    // Creates the window without showing it; an existing one of the same name loses its place to
    // it. The returned function lets a test choose messages to consume or react to.
    cRecordingWF* Add(const std::string& name, bool active = true, bool modal = false)
    {
        auto* wf = new cRecordingWF(&journal);
        cWindow* w = gui.CreateWnd(name, wf);
        w->SetActive(active);
        w->SetModal(modal);
        return wf;
    }

    std::vector<RecordedMessage> journal;
    cGUI gui;
};

// The prefixes of the flags name windows: b is in the middle of the stack and c on top.
struct WalkCase
{
    const char* what;
    bool bModal;
    bool bActive;
    bool cConsumes;
    std::vector<std::string> reached;
    bool consumed;
};

TEST_F(GuiManagerTest, InputWalksFromTheTopAndStopsAtModalOrConsumed)
{
    // A modal window makes the walk count as consumed even when no function returned 1. An
    // inactive b does not get the key itself but still shields a from it.
    const WalkCase cases[] = {
        {"all plain", false, true, false, {"c", "b", "a"}, false},
        {"top consumes", false, true, true, {"c"}, true},
        {"modal ends the walk", true, true, false, {"c", "b"}, true},
        {"inactive modal still ends it", true, false, false, {"c"}, true},
    };
    for (const WalkCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        journal.clear();
        cGUI local(1024.0f, 768.0f, nullptr);
        for (const char* name : {"a", "b", "c"})
        {
            auto* wf = new cRecordingWF(&journal);
            cWindow* w = local.CreateWnd(name, wf);
            w->SetActive(name[0] != 'b' || c.bActive);
            w->SetModal(name[0] == 'b' && c.bModal);
            if (name[0] == 'c' && c.cConsumes)
                wf->consume.insert(GUI_KEYDOWN);
            local.ShowWnd(name);
        }
        journal.clear();
        EXPECT_EQ(local.OnKeyDown(65), c.consumed);
        EXPECT_EQ(Windows(Only(journal, GUI_KEYDOWN)), c.reached);
    }
}

TEST_F(GuiManagerTest, EmptyStackConsumesNothingAndPostsNoUpdates)
{
    Add("a");
    EXPECT_FALSE(gui.OnKeyDown(13));
    EXPECT_FALSE(gui.OnMouseButton(10, 10, 0, 0));
    gui.Update(kFixedStep);
    // One update would prove nothing, since GUI_UPDATE arrives an update after it was posted.
    gui.Update(kFixedStep);
    EXPECT_TRUE(Only(journal, GUI_UPDATE).empty());
}

TEST_F(GuiManagerTest, PostedMessagesArriveAtTheNextUpdate)
{
    cRecordingWF* wf = Add("a");
    cWindow* w = gui.FindWnd("a");
    // A message posted during delivery is delivered in the same update.
    wf->onCall = [&](cWindow* window, int message) {
        // Answering GUI_CLICK alone keeps the delivery finite: the GUI_EDITDONE posted here
        // triggers no further post, so the queue runs dry.
        if (message == GUI_CLICK)
            gui.PostMessage(window, GUI_EDITDONE, 0, 7);
    };
    gui.PostMessage(w, GUI_CLICK, 0, 3);
    EXPECT_TRUE(Only(journal, GUI_CLICK).empty());
    gui.Update(kFixedStep);
    ASSERT_EQ(Only(journal, GUI_CLICK).size(), 1u);
    EXPECT_EQ(Only(journal, GUI_CLICK)[0].p2, 3);
    ASSERT_EQ(Only(journal, GUI_EDITDONE).size(), 1u);
    EXPECT_EQ(Only(journal, GUI_EDITDONE)[0].p2, 7);
}

TEST_F(GuiManagerTest, UpdateMessageCarries33AndArrivesOneUpdateLate)
{
    Add("a");
    gui.ShowWnd("a");
    // This update posts GUI_UPDATE too late for its own delivery; the next one hands it over.
    gui.Update(kFixedStep);
    EXPECT_TRUE(Only(journal, GUI_UPDATE).empty());
    gui.Update(kFixedStep);
    ASSERT_EQ(Only(journal, GUI_UPDATE).size(), 1u);
    EXPECT_EQ(Only(journal, GUI_UPDATE)[0].p1, 33);
}

TEST_F(GuiManagerTest, QueuedMessagesForAReplacedWindowAreDropped)
{
    Add("a");
    // The message was posted for a window pointer, so it has to go when that window is destroyed,
    // or the update would call into a dead object.
    gui.PostMessage(gui.FindWnd("a"), GUI_CLICK, 0, 1);
    Add("a"); // the first "a" is destroyed: it was never shown
    gui.Update(kFixedStep);
    EXPECT_TRUE(Only(journal, GUI_CLICK).empty());
}

TEST_F(GuiManagerTest, ReplacedShownWindowStaysOnTheStackButLosesItsName)
{
    Add("a");
    gui.ShowWnd("a");
    cWindow* old = gui.FindWnd("a");
    gui.PostMessage(old, GUI_CLICK, 0, 1);
    Add("a");
    EXPECT_NE(gui.FindWnd("a"), old);
    EXPECT_FALSE(gui.IsWndShown("a"));
    gui.Update(kFixedStep);
    EXPECT_EQ(Only(journal, GUI_CLICK).size(), 1u); // the old window still lives
    journal.clear();
    gui.OnKeyDown(1);
    // Both windows record themselves as "a", so the count matters: just one gets the key, the old
    // one, because its replacement was never shown.
    EXPECT_EQ(Only(journal, GUI_KEYDOWN).size(), 1u);
}

TEST_F(GuiManagerTest, ClientToGuiMapsIntoTheCentredFourToThreeArea)
{
    struct Case
    {
        int w, h, x, y, gx, gy;
    };
    // In 1920 x 1080 the 4:3 area is 1440 wide and starts at (1920 - 1440) / 2 = 240. So x 240
    // gives 0, and x 0 gives -240 * 1024 / 1440 = -170.67, cut towards zero. A client area without
    // width or height leaves the point as it is, since there is nothing to scale by.
    const Case cases[] = {
        {1024, 768, 0, 0, 0, 768},      {1024, 768, 512, 384, 512, 384},
        {1920, 1080, 240, 1080, 0, 0},  {1920, 1080, 1680, 0, 1024, 768},
        {1920, 1080, 0, 540, -170, 384}, {0, 768, 17, 23, 17, 23},
        {1024, 0, 17, 23, 17, 23},
    };
    for (const Case& c : cases)
    {
        gui.SetClientRect(0, 0, c.w, c.h);
        int x = c.x;
        int y = c.y;
        gui.ClientToGUI(x, y);
        EXPECT_EQ(x, c.gx) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
        EXPECT_EQ(y, c.gy) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    }
}

TEST_F(GuiManagerTest, HoverArrivesOnceWithTheSixteenthUpdate)
{
    cRecordingWF* wf = Add("a");
    (void)wf;
    auto* image = new vgk::cImageCtrl(gui.FindWnd("a"), "pic");
    image->SetRect(100, 100, 50, 50, 0);
    gui.ShowWnd("a");
    gui.OnMouseMove(120, 768 - 120);
    // Counts delivered GUI_UPDATE messages rather than calls of Update, as the first call delivers
    // none. Emptying the journal in each pass keeps a message from being counted twice.
    int updatesSeen = 0;
    int hoverAt = -1;
    for (int i = 0; i < 40; ++i)
    {
        gui.Update(kFixedStep);
        for (const RecordedMessage& m : journal)
        {
            if (m.message == GUI_UPDATE)
                ++updatesSeen;
            if (m.message == GUI_HOVER)
            {
                EXPECT_EQ(hoverAt, -1) << "hover came twice";
                hoverAt = updatesSeen;
                EXPECT_EQ(m.p2, image->GetId());
            }
        }
        journal.clear();
    }
    EXPECT_EQ(hoverAt, 16);
}

TEST_F(GuiManagerTest, ButtonsMapToTheirMessagesAndAModalWindowEatsTheRightButton)
{
    Add("a", true, true);
    gui.ShowWnd("a");
    struct Case
    {
        int button, state, message;
    };
    // The function consumes none of these; the result is true because the window is modal. Button
    // 2 still arrives, as GUI_NONE.
    for (const Case& c : {Case{0, 0, GUI_LBUTTONDOWN}, Case{0, 1, GUI_LBUTTONUP},
                          Case{1, 0, GUI_BUTTON1DOWN}, Case{1, 1, GUI_BUTTON1UP},
                          Case{2, 0, GUI_NONE}})
    {
        journal.clear();
        EXPECT_TRUE(gui.OnMouseButton(10, 758, c.button, c.state));
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].message, c.message);
        EXPECT_EQ(journal[0].p2, PackGuiPos(10, 10));
    }
}

TEST_F(GuiManagerTest, PointsOutsideTheSpacePackAsLargeUnsignedCoordinates)
{
    const int p2 = PackGuiPos(-170, -5);
    // A coordinate keeps its low 16 bits, so -170 reads back as 65366, far beyond the right edge
    // instead of slightly left of the area.
    EXPECT_EQ(GuiPosX(p2), 0x10000u - 170u);
    EXPECT_EQ(GuiPosY(p2), 0x10000u - 5u);
    EXPECT_EQ(GuiPosX(PackGuiPos(1024, 768)), 1024u);
    EXPECT_EQ(GuiPosY(PackGuiPos(1024, 768)), 768u);
}

TEST_F(GuiManagerTest, ShowAndHideOfModalWindowsReachTheRightWindows)
{
    Add("a");
    Add("b", true, true);
    Add("c");
    Add("m", true, true);
    for (const char* name : {"a", "b", "c"})
        gui.ShowWnd(name);
    journal.clear();
    gui.ShowWnd("m");
    // The modal b had already cut a off from input, so the change concerns only c and b.
    EXPECT_EQ(Windows(Only(journal, GUI_DEACTIVATE)), (std::vector<std::string>{"c", "b"}));
    journal.clear();
    gui.HideWnd("m");
    EXPECT_EQ(Windows(Only(journal, GUI_DEACTIVATE)), (std::vector<std::string>{"m"}));
    EXPECT_EQ(Windows(Only(journal, GUI_ACTIVATE)), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(Windows(Only(journal, GUI_HIDE)), (std::vector<std::string>{"m"}));
    journal.clear();
    gui.HideWnd("m"); // not shown: nothing
    EXPECT_TRUE(journal.empty());
    gui.ShowWnd("a"); // already shown: order kept, show and activate again
    EXPECT_EQ(Windows(Only(journal, GUI_SHOW)), (std::vector<std::string>{"a"}));
    journal.clear();
    // Showing a again did not raise it: the key still starts at c and ends at the modal b.
    gui.OnKeyDown(1);
    EXPECT_EQ(Windows(Only(journal, GUI_KEYDOWN)), (std::vector<std::string>{"c", "b"}));
}

TEST_F(GuiManagerTest, HandlersMayChangeTheStackDuringTheWalk)
{
    cRecordingWF* top = Add("top");
    Add("low");
    gui.ShowWnd("low");
    gui.ShowWnd("top");
    top->onCall = [&](cWindow*, int message) {
        if (message == GUI_KEYDOWN)
        {
            // The walk goes on over the windows it started with: low gets the key although it is
            // hidden by then, and the new top does not. The replaced window has to stay alive
            // until its function returns.
            gui.HideWnd("top");
            gui.HideWnd("low");
            Add("top"); // replaces the window whose function is running
        }
    };
    journal.clear();
    EXPECT_FALSE(gui.OnKeyDown(1));
    EXPECT_EQ(Windows(Only(journal, GUI_KEYDOWN)), (std::vector<std::string>{"top", "low"}));
}

TEST_F(GuiManagerTest, LookupsNeverAddWindows)
{
    Add("a");
    Add("c");
    // The name sorts between the two that exist, so a search that settled for the next name would
    // find c, and one that inserted would raise the count below.
    EXPECT_EQ(gui.FindWnd("b"), nullptr);
    EXPECT_FALSE(gui.IsWndShown("b"));
    EXPECT_EQ(gui.ShowWnd("b"), 0);
    gui.HideWnd("b");
    gui.CloseWnd("b");
    int count = 0;
    for (cWindow* w = gui.FirstWnd(); w; w = gui.NextWnd(w))
        ++count;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(gui.NextWnd(nullptr), nullptr);
}

TEST_F(GuiManagerTest, CloseHidesThroughTheDefaultFunctionAndDestroyReachesEveryWindow)
{
    // Declared outside the block because the GUI's destructor still writes into it. That last
    // round goes by name: a comes first although it was created second.
    std::vector<RecordedMessage> destroyed;
    {
        cGUI local(1024.0f, 768.0f, nullptr);
        for (const char* name : {"b", "a"})
            local.CreateWnd(name, new cRecordingWF(&destroyed));
        local.ShowWnd("a");
        local.CloseWnd("a");
        EXPECT_FALSE(local.IsWndShown("a"));
        destroyed.clear();
    }
    EXPECT_EQ(Windows(Only(destroyed, GUI_DESTROY)), (std::vector<std::string>{"a", "b"}));
}

// A modal menu that fades out after its close: the pointer passes it by at once (a click
// right after "Resume" reaches the level), keys still reach it, and shown again it is modal.
TEST_F(GuiManagerTest, AWindowFadingOutAfterItsCloseLetsThePointerPass)
{
    Add("under");
    cRecordingWF* menu = Add("menu", true, true);
    // Consuming GUI_CLOSE keeps the default function from hiding the window, which leaves it in
    // the state of a fading menu. Consuming the press as well shows that the menu is not even
    // offered the later one.
    menu->consume = {GUI_CLOSE, GUI_LBUTTONDOWN};
    gui.ShowWnd("under");
    gui.ShowWnd("menu");
    EXPECT_TRUE(gui.OnMouseButton(10, 10, 0, 0));
    gui.CloseWnd("menu");
    ASSERT_TRUE(gui.IsWndShown("menu")) << "still fading";
    journal.clear();
    EXPECT_FALSE(gui.OnMouseButton(10, 10, 0, 0));
    EXPECT_FALSE(gui.OnMouseMove(12, 12));
    EXPECT_EQ(Windows(Only(journal, GUI_LBUTTONDOWN)), (std::vector<std::string>{"under"}));
    EXPECT_TRUE(gui.OnKeyDown(27));
    EXPECT_EQ(Windows(Only(journal, GUI_KEYDOWN)), (std::vector<std::string>{"menu"}));
    gui.ShowWnd("menu");
    EXPECT_TRUE(gui.OnMouseButton(10, 10, 0, 0));
}

TEST_F(GuiManagerTest, LanguageChangeReachesEveryWindowShownOrNotInNameOrder)
{
    // Created out of order, inactive and mostly unshown, so that only the names can explain the
    // order of delivery.
    for (const char* name : {"c", "a", "b"})
        Add(name, false);
    gui.ShowWnd("b");
    journal.clear();
    gui.OnLocaleChanged();
    EXPECT_EQ(Windows(Only(journal, GUI_LOCALECHANGED)),
              (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(GuiManagerTest, CaretBlinksAboutEverySixteenSteps)
{
    int flips = 0;
    bool last = gui.IsCaretBlinkOn();
    int firstFlip = -1;
    for (int i = 1; i <= 32; ++i)
    {
        gui.Update(kFixedStep);
        if (gui.IsCaretBlinkOn() != last)
        {
            last = gui.IsCaretBlinkOn();
            if (firstFlip < 0)
                firstFlip = i;
            ++flips;
        }
    }
    // Only the first flip is tied to an exact step; the second has to fall within the 32.
    EXPECT_EQ(firstFlip, 16);
    EXPECT_EQ(flips, 2);
}

} // namespace
