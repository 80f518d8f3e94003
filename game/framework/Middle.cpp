/*
 * The application object behind the game's windows, screens and shared resources. Init seeds the
 * random numbers and creates folders and buffers; LoadWindow builds windows from Lua layouts, and
 * OpenWindow shows one in place of the others. Questions to the player make a round trip:
 * ShowMessageBox stores a command with the box, and OnWindowHidden runs it with the result, which
 * often opens the next window. The rest are helpers for sprites, text, screen changes and the
 * cursor.
 */
#include "game/framework/Middle.h"

#include "engine/base/Format.h"
#include "engine/base/PictureArea.h"
#include "engine/base/TextUtils.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/FileSystem.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowFunction.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Widget.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/Render.h"
#include "engine/render/TextLayout.h"
#include "engine/script/Script.h"
#include "game/framework/MessageBoxWF.h"
#include "game/framework/ParticleManager.h"
#include "game/framework/PlayerBase.h"
#include "game/framework/SpriteInfo.h"

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <ctime>

cMiddle* g_middle = nullptr;
std::string g_shortfallColor = "^FF0000FF";

namespace
{
cGUI* Gui()
{
    return g_game ? g_game->GetGUI() : nullptr;
}
}  // namespace

// The low byte of flags picks the icon and the next byte the buttons, so one value of each kind
// can be joined with "|". An unknown button value sets keepCaptions, and the box keeps the
// captions it has.
cMessageBoxLook GetMessageBoxLook(int flags)
{
    cMessageBoxLook look;
    switch (flags & 0xFF)
    {
    case MB_ICON_ERROR: look.icon = "icon_error"; break;
    case MB_ICON_INFO: look.icon = "icon_info"; break;
    case MB_ICON_WARNING: look.icon = "icon_warning"; break;
    case MB_ICON_QUESTION: look.icon = "icon_question"; break;
    default: break;
    }
    switch (flags & 0xFF00)
    {
    // Only the first caption is set; SetButtons hides "cancel" when the second is empty.
    case MB_BUTTONS_OK: look.first = LocaleString("Ok"); break;
    case MB_BUTTONS_OKCANCEL:
        look.first = LocaleString("Ok");
        look.second = LocaleString("Cancel");
        break;
    case MB_BUTTONS_YESNO:
        look.first = LocaleString("Yes");
        look.second = LocaleString("No");
        break;
    default: look.keepCaptions = true; break;
    }
    return look;
}

cMiddle::cMiddle() : m_particles(std::make_unique<cParticleManager>())
{
    g_middle = this;
}

cMiddle::~cMiddle()
{
    for (cByteBuffer* buffer : m_levelBuffers)
        delete buffer;
    delete m_comicsBuffer;
    delete m_menuBuffer;
    delete m_achieveBuffer;
    delete m_mapBuffer;
    delete m_player;
    // Reset by hand so that the particles go before the sprite table is cleared; as a member the
    // manager would otherwise live until after this body.
    m_particles.reset();
    g_spriteInfoMap.clear();
    if (g_middle == this)
        g_middle = nullptr;
}

// Milliseconds since midnight, in steps of a second: 12:30:15 is 45015 s and gives 45015000. Two
// starts within the same second get the same seed. The largest value, 86399000, fits 32 bits.
uint32_t cMiddle::SeedFromTime(int hour, int minute, int second)
{
    const float seconds = static_cast<float>(hour * 3600 + minute * 60 + second);
    return static_cast<uint32_t>(seconds * 1000.0f);
}

// Meant to run once, from Init: another call would add a second set of level buffers and overwrite
// the pointers to the four single ones.
void cMiddle::CreateLevelBuffers()
{
    const int count = GetLevelCount();
    for (int i = 0; i < count; ++i)
        m_levelBuffers.push_back(new cByteBuffer());
    m_mapBuffer = new cByteBuffer();
    m_achieveBuffer = new cByteBuffer();
    m_menuBuffer = new cByteBuffer();
    m_comicsBuffer = new cByteBuffer();
}

int cMiddle::Init()
{
    Log("cMiddle", "^6", "Start game initialization...");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    m_seed = SeedFromTime(local.tm_hour, local.tm_min, local.tm_sec);
    for (const char* folder : {"{AppPath}/conf/", "{AppPath}/profile/"})
        if (!FileExists(cFilePath(folder)))
            CreateFolder(folder);
    CreateLevelBuffers();
    return 0;
}

// Both ends are included. The draw has 15 bits, so a result lies at most 32767 above min however
// wide the range is.
int cMiddle::Random(int min, int max)
{
    // Computed in 64 bits: max - min overflows int32 for wide ranges.
    const int64_t span = static_cast<int64_t>(max) - static_cast<int64_t>(min) + 1;
    // An empty or reversed range has no value to draw: answer min and keep the sequence.
    if (span <= 0)
        return min;
    // Unsigned arithmetic wraps, which the generator relies on. From seed 0 the next seed is 1,
    // and Random(5, 8) has a span of 4 and answers 5 + 1 % 4 = 6.
    m_seed = m_seed * 69069u + 1u;
    return static_cast<int>(min + static_cast<int64_t>(m_seed & 0x7FFFu) % span);
}

// Takes over function, which is why it is deleted here when there is no GUI to hand it to. A
// window whose layout fails is still returned, only without the controls the layout would have
// added.
vgk::cWindow* cMiddle::LoadWindow(const std::string& name, const std::string& layout,
                                  vgk::cWindowFunction* function)
{
    cGUI* gui = Gui();
    if (!gui)
    {
        delete function;
        return nullptr;
    }
    vgk::cWindow* window = gui->CreateWnd(name, function);
    if (!window)
        return nullptr;
    const int loaded = luafile(cFilePath(layout));
    // Noted only when Lua is running: without it every layout fails, and the file is not to blame.
    if (loaded != 0 && g_script)
        NoteDamagedData(cFilePath(layout));
    if (loaded == 0 && g_script)
    {
        // lua_pcall removes the function and its argument, and no results are asked for. Only an
        // error leaves one value behind, the message, which must be popped to keep the stack
        // level.
        lua_getglobal(g_script, "FillWindow");
        lua_pushlightuserdata(g_script, window);
        // An error inside FillWindow is dropped without a message; the window stays usable.
        if (lua_pcall(g_script, 1, 0, 0) != 0)
            lua_pop(g_script, 1);
    }
    window->Call(GUI_LOCALECHANGED, 0, 0);
    // Sent after the layout has run, since window functions look up their controls at this
    // message. It is also sent when the layout failed, so they must cope with missing controls.
    window->Call(GUI_FILLED, 0, 0);
    return window;
}

// Shows one window in place of the others. The order matters: an unknown name and a waiting notice
// are dealt with before anything is closed or m_openMode changes.
void cMiddle::OpenWindow(const std::string& name, int openMode)
{
    cGUI* gui = Gui();
    if (!gui)
        return;
    // An unknown window would leave nothing shown, and a level paused under it: the GUI
    // manager warns and the shown windows stay.
    if (!gui->FindWnd(name))
    {
        gui->ShowWnd(name);
        return;
    }
    // A notice stands in front of the next window the player would see, which it gives back.
    if (!m_notice.empty() && name != "messagebox")
    {
        // The notice must be empty before the box opens, because the box's command comes back
        // through this function and would otherwise show the notice again. The clear is needed as
        // a moved-from string has no guaranteed content.
        const std::string text = std::move(m_notice);
        m_notice.clear();
        // The command carries the request across the box: mode 1 and window "menu" become
        // "reopen,1,menu".
        ShowMessageBox(MB_ICON_ERROR | MB_BUTTONS_OK, text, Format("reopen,%i,%s", openMode, name));
        return;
    }
    CloseAllWindows();
    m_openMode = openMode;
    Log("cMiddle", "^6", "Open window with name '%s'.", name);
    gui->ShowWnd(name);
}

void cMiddle::CloseAllWindows()
{
    cGUI* gui = Gui();
    if (!gui)
        return;
    // "level_achieve" is left out and stays open while other windows change. Windows that are not
    // shown get no GUI_CLOSE.
    for (vgk::cWindow* window = gui->FirstWnd(); window; window = gui->NextWnd(window))
        if (window->GetName() != "level_achieve" && gui->IsWndShown(window->GetName()))
            window->Call(GUI_CLOSE, 0, 0);
}

// The answer is handled after the box is hidden, not at the click.
void cMiddle::OnWindowHidden(const std::string& name)
{
    if (name == "messagebox" && m_messageBox)
        RunMessageBoxCommand(m_messageBox->GetCommand(), m_messageBox->GetResult());
}

// The part before the first comma is the verb and the rest its arguments. An empty or unknown verb
// does nothing, so a plain notice can be shown with an empty command.
void cMiddle::RunMessageBoxCommand(const std::string& command, int result)
{
    const auto verb = SplitPair(command, ",");
    if (verb.first == "delete")
    {
        if (result == 0)
        {
            // "delete,A,B" logs on B and then deletes A, so the switch to the other profile comes
            // before the removal.
            const auto ids = SplitPair(verb.second, ",");
            Logon(ids.second);
            DeletePlayer(ids.first);
        }
        // Reached with either answer: the profile list comes back whether or not something was
        // deleted.
        OpenWindow("profile_select", 1);
    }
    else if (verb.first == "profile_select" || verb.first == "profile_new" ||
             verb.first == "profile_add")
        OpenWindow(verb.first, 1);
    else if (verb.first == "reopen")
    {
        // Undoes the packing in OpenWindow: "1,menu" splits into mode 1 and window "menu".
        const auto window = SplitPair(verb.second, ",");
        OpenWindow(window.second, std::atoi(window.first.c_str()));
    }
    else if (verb.first == "exit_game")
    {
        if (result == 0)
            PlatformCommand("exit");
        else
            OpenWindow("menu", 1);
    }
}

int cMiddle::GetOpenMode()
{
    return m_openMode;
}

// The text is kept until OpenWindow next shows a known window other than the message box. An empty
// text drops any notice still waiting.
void cMiddle::PostNotice(const std::string& text)
{
    Log("cMiddle", "^6", "Notice for the player: %s", text);
    // Whoever started the game from a terminal reads it there too.
    if (!text.empty())
        std::fprintf(stderr, "quorvel: %s\n", text.c_str());
    // Two notices at one start (a damaged index and a damaged profile) are both read.
    m_notice = m_notice.empty() || text.empty() ? text : m_notice + "\n\n" + text;
}

// The box holds one text and one command, so a second call before the first is answered replaces
// both. Everything is set before OpenWindow, so the box appears complete.
void cMiddle::ShowMessageBox(int flags, const std::string& text, const std::string& command)
{
    // Without the box's window function there is no box to show; the text at least reaches
    // the log.
    if (!m_messageBox)
    {
        Log("cMiddle", "^5", "Message box not found: %s", text);
        return;
    }
    const cMessageBoxLook look = GetMessageBoxLook(flags);
    m_messageBox->SetText(text, std::string());
    m_messageBox->SetIcon(look.icon, look.icon);
    if (!look.keepCaptions)
        m_messageBox->SetButtons(look.first, look.second);
    m_messageBox->SetCommand(command);
    OpenWindow("messagebox", 1);
}

cBatch* cMiddle::GetBatch()
{
    return g_game ? g_game->GetBatch() : nullptr;
}

// Callers tell a miss by the null texture. An empty name counts as no sprite wanted and is not
// logged; an unknown name is.
cSpriteInfoEx cMiddle::GetSpriteInfoEx(const std::string& name)
{
    cSpriteInfoEx info;
    if (name.empty() || FindSpriteInfoEx(name, info))
        return info;
    Log("cTolvar::GetSpriteInfoEx", "^5", "SpriteEx with area %s not found", name);
    return info;
}

// One pass through the frames, in seconds: 12 frames at 24 fps last 0.5. A missing sprite or a
// rate that is not positive gives 0 instead of a division by zero.
float cMiddle::GetSpriteDuration(const std::string& name)
{
    const cSpriteInfoEx info = GetSpriteInfoEx(name);
    if (!info.texture || !(info.fps > 0.0f))
        return 0.0f;
    return static_cast<float>(info.frameCount) / info.fps;
}

void cMiddle::DrawTextCentered(const std::string& text, float x, float y)
{
    cBatch* batch = GetBatch();
    const auto found = g_fontRegistry.find("a_fontsystem9");
    if (!batch || found == g_fontRegistry.end())
        return;
    const vgk::cFont* font = found->second.get();
    // The measured area may not start at zero, so its own x is taken off too: for x 512, a width
    // of 100 and an offset of 2, the text starts at 460.
    const rect size = MeasureText(font, text, true);
    batch->PushColoredText(font, text, vec2{x - size.w * 0.5f - size.x, y - size.h * 0.5f},
                           nullptr);
}

// Covers the columns left and right of the picture with one texture. For a width of 1600 and a
// picture 1200 wide starting at 200, the left bar runs from -1 to 201 and the right one from 1399
// to 1601. Each overlaps the picture and the screen edge by one unit, so no gap shows at the
// seams.
void cMiddle::DrawWidescreenBars(cBatch* batch)
{
    if (!batch || !g_render)
        return;
    RECT client{0, 0, 0, 0};
    GetClientRect(g_hWnd, &client);
    const int cw = client.right - client.left;
    const int ch = client.bottom - client.top;
    const cRenderViewport& full = g_render->FullViewport();
    const int width = full.width;
    const int height = full.height;
    const PictureColumns picture = PictureColumnsOf(width, height);
    const int margin = picture.width < width ? picture.start : full.x;
    const int area = picture.width;
    Begin2D(static_cast<float>(cw), static_cast<float>(ch), false);
    batch->Clear();
    const float h = static_cast<float>(height);
    const float barW = static_cast<float>(margin + 2);
    batch->PushQuad(m_widescreenTexture, rect{0.0f, 0.0f, 1.0f, 1.0f}, rect{-1.0f, 0.0f, barW, h},
                    0xFFFFFFFFu);
    // The texture area starts at 1 with a width of -1, which mirrors the left bar's image for the
    // right side.
    batch->PushQuad(m_widescreenTexture, rect{1.0f, 0.0f, -1.0f, 1.0f},
                    rect{static_cast<float>(margin + area - 1), 0.0f, barW, h}, 0xFFFFFFFFu);
    batch->Flush();
    g_render->SetVertexFormat(cVertexFormat::Vertex2D());
    g_render->SetViewport(0, 0, 0, 0);
}

void cMiddle::AddPlayerValueName(const std::string& name)
{
    m_playerValueNames.push_back(name);
}

unsigned cMiddle::GetPlayerValueCount()
{
    return static_cast<unsigned>(m_playerValueNames.size());
}

int cMiddle::GetResourceKindCount()
{
    return 3;
}

int cMiddle::GetLevelCount()
{
    return 10;
}

void cMiddle::ChangeScreen(const std::string&, const std::string&) {}

// True tells the caller that the change was put off and must not be made now. Only the latest
// request is kept, so several during one hold end in a single change.
bool cMiddle::DeferScreenChange(const std::string& to, const std::string& from)
{
    if (m_screenChangeHold == 0)
        return false;
    m_screenChangeHeld = true;
    m_heldScreenTo = to;
    m_heldScreenFrom = from;
    return true;
}

void cMiddle::ReleaseScreenChanges()
{
    // Holds nest: with two holds the first release only counts down to 1, and the second reaches 0
    // and makes the change. A release without a hold does nothing and cannot push the count below
    // zero.
    if (m_screenChangeHold == 0 || --m_screenChangeHold > 0 || !m_screenChangeHeld)
        return;
    // Cleared first, so the same request is not made again by a later release.
    m_screenChangeHeld = false;
    ChangeScreen(m_heldScreenTo, m_heldScreenFrom);
}

vgk::cWidget* cMiddle::GetCurrentWidget()
{
    return g_game ? g_game->GetCurrentWidget() : nullptr;
}

// ClientToGUI converts x and y in place, from window pixels to GUI units. Without a GUI the answer
// is a default vec2.
vec2 cMiddle::GetCursorGuiPos()
{
    cGUI* gui = Gui();
    if (!gui)
        return vec2{};
    int x = 0;
    int y = 0;
    GetCursorClientPos(x, y);
    gui->ClientToGUI(x, y);
    return vec2{static_cast<float>(x), static_cast<float>(y)};
}
