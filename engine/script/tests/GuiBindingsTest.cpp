/*
 * Runs Lua chunks against the GUI functions registered for scripts and checks what they did to the
 * C++ objects. A chunk reaches the fixture's window through the global "win" and leaves the
 * handles it makes in other globals, which the test reads back as pointers. The script state is
 * global to the program, so it has to be created before the bindings are registered or a handle is
 * set, and it is destroyed after each test.
 */
#include "engine/script/GuiBindings.h"

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "engine/gui/tests/GuiTestSupport.h"
#include "engine/render/FontRegistry.h"
#include "engine/script/Script.h"

#include <gtest/gtest.h>

#include <lua.hpp>

namespace
{

class GuiBindingsTest : public ::testing::Test
{
protected:
    // The state comes first, as both the bindings and SetHandle write into it. A failed
    // ASSERT_TRUE ends SetUp, and the test body is then skipped.
    void SetUp() override
    {
        ASSERT_TRUE(CreateScript());
        RegisterGuiBindings();
        gui.SetClientRect(0, 0, 1024, 768);
        w = gui.CreateWnd("w", new cRecordingWF(&journal));
        SetHandle("win", w);
    }
    // Runs before the members are destroyed, so gui and its controls outlive the script state that
    // holds their addresses. The font registry is global and would carry fonts such as "f" into
    // the next test.
    void TearDown() override
    {
        DestroyScript();
        g_fontRegistry.clear();
    }

    // A light userdata is a bare address: Lua neither owns nor frees the object behind it.
    void SetHandle(const char* name, void* handle)
    {
        lua_pushlightuserdata(g_script, handle);
        lua_setglobal(g_script, name);
    }
    // Gives null when the global is not userdata, for example nil. The pop keeps the Lua stack
    // level.
    void* Handle(const char* name)
    {
        lua_getglobal(g_script, name);
        void* handle = lua_touserdata(g_script, -1);
        lua_pop(g_script, 1);
        return handle;
    }
    // Goes through the global "result", which each call overwrites. lua_tonumber turns a value
    // that is no number, such as nil or a boolean, into 0.
    double Number(const char* expression)
    {
        EXPECT_EQ(RunScriptBuffer(std::string("result = ") + expression), 0) << expression;
        lua_getglobal(g_script, "result");
        const double value = lua_tonumber(g_script, -1);
        lua_pop(g_script, 1);
        return value;
    }
    // The cast has no check behind it, so the global must hold a control, not a window or a font.
    vgk::cCtrl* Ctrl(const char* name) { return static_cast<vgk::cCtrl*>(Handle(name)); }

    std::vector<RecordedMessage> journal;
    cGUI gui{1024.0f, 768.0f, nullptr};
    vgk::cWindow* w = nullptr;
};

TEST_F(GuiBindingsTest, AlignFlagsAdd)
{
    // Scripts combine flags with plus, which equals a bitwise OR as long as no bit occurs twice.
    // Each sum here has two bits set: 18 = 16 + 2, 33 = 32 + 1, 12 = 8 + 4.
    EXPECT_EQ(Number("align.Center + align.Middle"), 18);
    EXPECT_EQ(Number("align.Left + align.Bottom"), 33);
    EXPECT_EQ(Number("align.None + align.Right + align.Top"), 12);
}

TEST_F(GuiBindingsTest, SettersReadPartialTablesAsZero)
{
    // Absent fields and a nil table both read as 0: {x = 10, w = 5} gives a rect of 10, 0, 5, 0,
    // and the nil passed to setCtrlUVFrame leaves the UV rect's width at 0 while the border beside
    // it still arrives.
    ASSERT_EQ(RunScriptBuffer("img = createImageCtrl(win, 'img')\n"
                              "setCtrlRect(img, {x = 10, w = 5}, 0)\n"
                              "setCtrlUVRect(img, {x = 0.5, y = 0.25, w = 0.5, h = 0.5}, 0)\n"
                              "fr = createFrameCtrl(win, 'fr')\n"
                              "setCtrlFrame(fr, {x = 1, y = 2, w = 30, h = 40}, {x = 3}, 0)\n"
                              "setCtrlUVFrame(fr, nil, {y = 0.125}, 0)\n"
                              "setCtrlColor(img, 1, 0, 0.5, 0)"),
              0);
    const rect r = Ctrl("img")->GetRect();
    EXPECT_EQ(r.x, 10.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.w, 5.0f);
    EXPECT_EQ(r.h, 0.0f);
    auto* image = static_cast<vgk::cImageCtrl*>(Ctrl("img"));
    EXPECT_EQ(image->GetUVRect().y, 0.25f);
    // The parts 1, 0 and 0.5 become FF, 00 and 7F, as 0.5 * 255 = 127.5 is cut to 127. The final 0
    // does not reach the top byte, which stays FF.
    EXPECT_EQ(image->GetColor(), 0xFFFF007Fu);
    auto* frame = static_cast<vgk::cFrameCtrl*>(Ctrl("fr"));
    EXPECT_EQ(frame->GetRect().h, 40.0f);
    EXPECT_EQ(frame->GetBorder().x, 3.0f);
    EXPECT_EQ(frame->GetBorder().y, 0.0f);
    EXPECT_EQ(frame->GetUVRect().w, 0.0f);
    EXPECT_EQ(frame->GetUVBorder().y, 0.125f);
}

TEST_F(GuiBindingsTest, CreatorsAppendToTheWindowWithConsecutiveIds)
{
    ASSERT_EQ(RunScriptBuffer("a = createCtrl(win, 'same')\nb = createCtrl(win, 'same')\n"
                              "c = createLabelCtrl(win, 'label')"),
              0);
    // Equal names do not merge controls: both calls make one, with ids in order of creation.
    EXPECT_EQ(Ctrl("a")->GetId() + 1, Ctrl("b")->GetId());
    EXPECT_EQ(w->GetCtrl(2), Ctrl("c"));
    EXPECT_STREQ(Ctrl("c")->GetClassName(), "cLabelCtrl");
    // With two controls of the same name the lookup gives the first, at position 0.
    EXPECT_EQ(w->FindCtrl("same"), 0u);
}

TEST_F(GuiBindingsTest, FontsAreBuiltFromTheirScripts)
{
    // The chunk sets the texture size before it fills in the glyphs, whose cells are measured
    // against that size.
    ASSERT_EQ(RunScriptBuffer(
                  "f = createFont('f')\n"
                  "initFont(f, 'f', 'second', 7, 20)\n"
                  "setFontTexture(f, 'nothing', 256)\n"
                  "setFontTransform(f, 2, 1.5, 0.5)\n"
                  "r1 = fillFont(f, { {ch = 'A', fWidth = 10, u = 0, v = 0, cu = 16, cv = 16, dx = 12},\n"
                  "                   {ch = 'B', fWidth = 9.5} })\n"
                  "r2 = fillFont(nil, {})\n"
                  "r3 = fillFont(f, 'not a table')"),
              0);
    auto* font = static_cast<vgk::cFont*>(Handle("f"));
    EXPECT_EQ(font, g_fontRegistry["f"].get());
    EXPECT_EQ(font->GetTextureWidth(), 256);
    // Only one size was passed, so it serves as the height too. Both are kept although GetTexture
    // gives null.
    EXPECT_EQ(font->GetTextureHeight(), 256);
    EXPECT_EQ(font->GetTexture(), nullptr);
    EXPECT_EQ(font->GetHeight(), 20.0f);
    EXPECT_EQ(font->GetSecondName(), "second");
    EXPECT_EQ(font->GetValue(), 7);
    EXPECT_EQ(font->GetSpacing(), 2.0f);
    EXPECT_EQ(font->GetGlyph('B').dx, 12.0f); // kept from the symbol before
    EXPECT_EQ(font->GetGlyph('B').fWidth, 9.5f);
    // The table gives cu in texels and the glyph holds it as a share of the texture: 16 / 256 =
    // 0.0625.
    EXPECT_FLOAT_EQ(font->GetGlyph('A').cu, 16.0f / 256.0f);
    EXPECT_EQ(Number("r1"), 0);
    // A nil font is answered with 1, while a real font with a string in place of the table gives
    // 0.
    EXPECT_EQ(Number("r2"), 1);
    EXPECT_EQ(Number("r3"), 0);
    // A size of zero or below is ignored.
    ASSERT_EQ(RunScriptBuffer("setFontTexture(f, 'x', 0, 64)\nsetFontTexture(f, 'x', 64, -1)"), 0);
    EXPECT_EQ(font->GetTextureWidth(), 256);
}

TEST_F(GuiBindingsTest, TheSharedSwitchFollowsTheRealClass)
{
    // Both script names work on a frame control: setButtonSingleFrame turns its inner rect off
    // here, and drawFrameCtrlInnerRect turns it on again below. A label has no such switch, and
    // the call on it still ends without a Lua error.
    ASSERT_EQ(RunScriptBuffer("fr = createFrameCtrl(win, 'fr')\n"
                              "setButtonSingleFrame(fr, false)\n"
                              "lbl = createLabelCtrl(win, 'lbl')\n"
                              "drawFrameCtrlInnerRect(lbl, false)"),
              0);
    EXPECT_FALSE(static_cast<vgk::cFrameCtrl*>(Ctrl("fr"))->DrawsInnerRect());
    ASSERT_EQ(RunScriptBuffer("drawFrameCtrlInnerRect(fr, true)"), 0);
    EXPECT_TRUE(static_cast<vgk::cFrameCtrl*>(Ctrl("fr"))->DrawsInnerRect());
}

TEST_F(GuiBindingsTest, WindowFlagsLocaleAndDump)
{
    ASSERT_EQ(RunScriptBuffer("setWndActive(win, true)\nsetWndModal(win, true)\n"
                              "ok = setLocale('[b1]', 'Press')\nd = dump()"),
              0);
    EXPECT_TRUE(w->IsActive());
    EXPECT_TRUE(w->IsModal());
    EXPECT_EQ(gLocaleTable->at("[b1]"), "Press");
    EXPECT_EQ(Number("d"), 0);
    // Number would not do here, as lua_tonumber gives 0 for a boolean.
    lua_getglobal(g_script, "ok");
    EXPECT_TRUE(lua_toboolean(g_script, -1));
    lua_pop(g_script, 1);
    // The locale table is global and TearDown leaves it alone, so the entry has to be removed by
    // hand.
    gLocaleTable->erase("[b1]");
}

TEST_F(GuiBindingsTest, HostileCallsAreIgnored)
{
    // A registered font is a genuine handle of the wrong kind for the control and window functions
    // below.
    SetHandle("font", RegisterFont("hostile"));
    ASSERT_EQ(RunScriptBuffer("lbl = createLabelCtrl(win, 'lbl')\n"
                              "fr = createFrameCtrl(win, 'fr')\n"
                              "sl = createCtrl(win, 'sl')"),
              0);
    // The calls mix nil, handles of the wrong kind, values of the wrong type, and numbers that are
    // not finite or far too large for an int.
    const char* calls[] = {
        "setCtrlRect(nil, {x = 1})",
        "setCtrlRect(win, {x = 1})",
        "setCtrlRect(font, {x = 1})",
        "setCtrlText({}, 'x')",
        "setWndActive(lbl, true)",
        "setWndModal(nil, true)",
        "createImageCtrl(nil, 'x')",
        "createLabelCtrl(lbl, 'x')",
        "initFont(lbl, 'x', 'y', 1, 2)",
        "setFontTexture(win, 'x', 4, 4)",
        "fillFont(lbl, {{ch = 'a'}})",
        "setSliderCtrlMinMax(lbl, 0, 1)",
        "setSliderCtrlVertical(fr, true)",
        "setEditCtrlMaxLength(fr, 5)",
        "setListSysCtrlMultiselect(sl, true)",
        "drawFrameCtrlInnerRect(nil, true)",
        "setCtrlRect(lbl, {x = 0/0, y = 1e300, w = -1e300, h = 1/0}, 1e300)",
        "setCtrlColor(lbl, 0/0, 1e300, -1e300, 0/0)",
        "setCtrlAlign(lbl, 1e300, -1e300)",
        "setCtrlFrame(fr, {x = 0/0}, {x = 1/0, y = -1/0}, 0/0)",
        "setFontTransform(font, 0/0, 1e300, -1e300)",
        "setFontTexture(font, {}, 1e300, 0/0)",
        "fillFont(font, {1, 'x', {ch = 5, u = 1e300, v = 0/0, fWidth = 'wide'}})",
        "setCtrlText(lbl, nil)",
        "setCtrlText(lbl, 42)",
        "setLocale(nil, {})",
        "FillWindow(win)",
    };
    // The status is not looked at: a call may raise a Lua error or return quietly, and what counts
    // is the window's state afterwards.
    for (const char* call : calls)
        RunScriptBuffer(call);
    // The three controls made above are still the only ones, so no creator with a bad parent added
    // to this window.
    EXPECT_EQ(w->GetCtrlCount(), 3u);
    EXPECT_FALSE(w->IsActive());
    EXPECT_FALSE(w->IsModal());
    // A number is accepted as text, so the later call with 42 decides the label's content.
    EXPECT_EQ(Ctrl("lbl")->GetText(), "42");
    EXPECT_EQ(Number("createImageCtrl(nil, 'x') == nil and 1 or 0"), 1);
}

TEST_F(GuiBindingsTest, HandlesOfDestroyedWindowsAreRefused)
{
    ASSERT_EQ(RunScriptBuffer("old = createLabelCtrl(win, 'old')"), 0);
    gui.CreateWnd("w", nullptr); // the first "w" goes, with its controls
    // "old" and "win" still hold the addresses from before the window was replaced. Using them
    // must not raise an error, hence the status 0.
    ASSERT_EQ(RunScriptBuffer("setCtrlText(old, 'x')\nsetWndActive(win, true)\n"
                              "createLabelCtrl(win, 'again')"),
              0);
    // The new window has the same name but must not receive the control meant for the old one.
    EXPECT_EQ(gui.FindWnd("w")->GetCtrlCount(), 0u);
}

} // namespace
