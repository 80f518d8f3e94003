/*
 * Ties the engine's services to the current screen. The constructor brings up batch, GUI, log,
 * script, renderer and sound, and the destructor takes them down in an order of its own. Per
 * frame, Update advances sound, GUI and screen, and Render then draws the screen with the console
 * over it. Input is offered to one receiver after another until one takes it, and a non-zero
 * m_pauseCounter cuts the screen off from both input and time. SetFocus changes the screen;
 * ChangeLocale reloads texts and textures and then tells the GUI and the widgets.
 */
#include "engine/platform/Game.h"

#include "engine/audio/SoundManager.h"
#include "engine/base/FixedStep.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FilePath.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FolderWithoutLinks.h"
#include "engine/files/LogFile.h"
#include "engine/files/PathVariables.h"
#include "engine/gui/Console.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Widget.h"
#include "engine/render/Batch.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/Render.h"
#include "engine/render/TextureRegistry.h"
#include "engine/script/Script.h"
#include "engine/script/SettingsFile.h"

#include <lua.hpp>

#include <sys/stat.h>

cGame* g_game = nullptr;
float g_stepAccumulator = 0.0f;

namespace
{
const float kVirtualWidth = 1024.0f;
const float kVirtualHeight = 768.0f;

// Must run while g_log is still alive, as it logs around the delete. The device is freed first,
// while g_render can still be reached through the global.
void DestroyRender()
{
    if (!g_render)
        return;
    g_render->FreeDevice();
    Log("cRender", "^6", "Destroyed.");
    delete g_render;
    g_render = nullptr;
    Log("DestroyRender", "^6", "Ok");
}

// updateTextures(folder) with the folder as a Lua string, never spliced into source text.
void UpdateTextures(const std::string& folder)
{
    lua_State* L = g_script;
    if (!L)
        return;
    lua_getglobal(L, "updateTextures");
    lua_pushstring(L, folder.c_str());
    // A missing updateTextures also ends here, as calling nil is an error that lua_pcall catches.
    // The error value is popped to keep the stack level, and lua_tostring gives null when that
    // value is neither a string nor a number.
    if (lua_pcall(L, 1, 0, 0) != 0)
    {
        const char* error = lua_tostring(L, -1);
        Log("cScript", "^5", "%s", error ? error : "updateTextures failed");
        lua_pop(L, 1);
    }
}

// Only the first two letters count, so "zh-TW" is taken as "zh". The comparison is case-sensitive.
bool IsCJKName(const std::string& name)
{
    const std::string two = name.substr(0, 2);
    return two == "ja" || two == "ko" || two == "zh";
}
}  // namespace

std::string SafeLocaleName(const std::string& name)
{
    if (name.empty() || name.size() > 16)
        return "en";
    // Dots and slashes are refused, so a name such as "../x" cannot lead out of the locale
    // folders.
    for (char c : name)
    {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok)
            return "en";
    }
    return name;
}

// The order matters: the batch exists before the GUI that is given it, g_game is set before the
// services start, and the log stands before the first line is written.
cGame::cGame()
{
    m_batch = new cBatch();
    m_gui = new cGUI(kVirtualWidth, kVirtualHeight, m_batch);
    g_game = this;
    g_engineHost = this;
    // Not leaked: the object puts itself into g_log, and the destructor deletes it from there.
    new cLog();
    // Console first, file second: each line reaches them in that order.
    m_console = std::make_unique<cConsole>(kVirtualWidth, kVirtualHeight,
                                           kVirtualHeight * 5.0f / 6.0f);
    m_logFile = std::make_unique<cLogFile>();

    Log("cGame", "^6", "System paths:");
    LogPrint("  {ExePath} = %s\n", GetPathVariable(PATHVAR_EXE));
    LogPrint("  {StaticPath} = %s\n", GetPathVariable(PATHVAR_STATIC));
    LogPrint("  {AppPath} = %s\n", GetPathVariable(PATHVAR_APP));
    LogPrint("  {UserPath} = %s\n", GetPathVariable(PATHVAR_USER));

    CreateScript();
    CreateRender();
    CreateSoundManager();
    // A user-data file: it runs sandboxed and only the settings globals come back. One that
    // does not run would be written over with the defaults at exit: it is kept beside.
    const cFilePath settings("{AppPath}/conf/settings.lua");
    if (RunSettingsFile(settings) > 1)
    {
        struct stat status;
        // Asked before KeepDamagedFile moves the file away, since afterwards the path no longer
        // tells what was there. status is read only if the call filled it.
        m_settingsWasLink = StatWithoutLinks(settings.GetFullPath(), status) && S_ISLNK(status.st_mode);
        m_settingsKeepError = KeepDamagedFile(settings, m_settingsKeptAs).cause;
        if (m_settingsKeepError == 0)
            Log("cGame", "^5", "The settings file could not be run and is kept as %s", m_settingsKeptAs);
    }
}

// Widgets go first, while renderer, script and sound still exist. The log goes near the end
// because DestroyRender writes to it, and its file and console go just before it, in reverse order
// of their making.
cGame::~cGame()
{
    // Taken by reference so that each slot becomes null once its widget is gone; the loops over
    // m_widgets elsewhere skip null entries.
    for (vgk::cWidget*& widget : m_widgets)
    {
        delete widget;
        widget = nullptr;
    }
    m_current = nullptr;
    DestroyRender();
    DestroyScript();
    DestroySoundManager();
    g_fontRegistry.clear();
    g_textureRegistry.clear();
    gLocaleTable->clear();
    delete m_batch;
    m_batch = nullptr;
    delete m_gui;
    m_gui = nullptr;
    m_logFile.reset();
    m_console.reset();
    delete g_log;
    g_log = nullptr;
    g_engineHost = nullptr;
    g_game = nullptr;
}

int cGame::Render()
{
    // Counting starts afresh here and is copied out at the end, so LastFrameCounters holds a whole
    // frame while the next is being counted.
    if (g_render)
        g_render->FrameCounters() = cFrameCounters();
    if (m_current)
        m_current->Draw();
    else if (g_render)
    {
        g_render->SetClearColor(0.0f, 0.25f, 0.25f, 1.0f);
        cRenderDevice* device = g_render->GetDevice();
        // D3DCLEAR_TARGET clears colour alone, so the depth and stencil values passed along have
        // no effect.
        if (device && device->device)
            device->device->Clear(0, nullptr, D3DCLEAR_TARGET, device->clearColor, 1.0f,
                                  device->clearStencil);
    }
    if (m_console)
        m_console->Draw(m_frameTime);
    if (g_render)
        g_render->LastFrameCounters() = g_render->FrameCounters();
    ++m_frameCounter;
    return 0;
}

// Sound, GUI and screen step at the fixed rate, while Tick gets the real frame time every frame.
// With a step of 1/30 s, a frame of 0.12 s runs one step, and the loop then takes three steps off,
// leaving about 0.02 s for the next frame.
int cGame::Update(float dt)
{
    m_frameTime = dt;
    g_stepAccumulator += dt;
    if (g_stepAccumulator >= kFixedStep)
    {
        if (g_soundManager)
            g_soundManager->NextStep();
        m_gui->Update(kFixedStep);
        if (ScreenTakesInput())
            m_current->Step();
        // At most one step a frame: a slow frame's owed steps are dropped.
        while (g_stepAccumulator >= kFixedStep)
            g_stepAccumulator -= kFixedStep;
    }
    // Tested again rather than remembered, since a step may pause the game or change the screen.
    if (ScreenTakesInput())
        m_current->Tick(dt);
    return 0;
}

// With no current screen the frame is paced too, as long as m_paceFrames is on.
bool cGame::PacesFrame() const
{
    return m_paceFrames && !(m_current && m_current->IsLoading());
}

int cGame::Resize(int width, int height)
{
    if (g_render)
    {
        // A height of 0 becomes 1 for the renderer, so a width-to-height ratio never divides by
        // zero; the GUI gets the height unchanged.
        const int h = height == 0 ? 1 : height;
        // The full viewport is the client area: screen-space picking and the pillarbox read it.
        g_render->FullViewport() = cRenderViewport{0, 0, width, h};
        g_render->SetViewport(0, 0, width, h);
    }
    m_gui->SetClientRect(0, 0, width, height);
    return 0;
}

// Returns 1 once a receiver has taken the key. A pause stops only the screen: console and GUI
// still get keys.
int cGame::OnKeyDown(int key)
{
    if (m_consoleEnabled && m_console && m_console->OnKeyDown(key))
        return 1;
    if (m_gui->OnKeyDown(key))
        return 1;
    return (ScreenTakesInput() && m_current->OnEvent(WEVT_KEYDOWN, key)) ? 1 : 0;
}

int cGame::OnChar(int character)
{
    if (m_consoleEnabled && m_console && m_console->OnChar(character))
        return 1;
    if (m_gui->OnChar(character))
        return 1;
    return (ScreenTakesInput() && m_current->OnEvent(WEVT_CHAR, character)) ? 1 : 0;
}

int cGame::OnMouseDown(int button, int x, int y)
{
    if (m_gui->OnMouseButton(x, y, button, 0))
        return 1;
    // The screen is told the button but not the place; positions reach it through WEVT_MOUSEMOVE.
    return (ScreenTakesInput() && m_current->OnEvent(WEVT_MOUSEDOWN, button)) ? 1 : 0;
}

int cGame::OnMouseUp(int button, int x, int y)
{
    if (m_gui->OnMouseButton(x, y, button, 1))
        return 1;
    return (ScreenTakesInput() && m_current->OnEvent(WEVT_MOUSEUP, button)) ? 1 : 0;
}

int cGame::OnMouseMove(int x, int y)
{
    if (m_gui->OnMouseMove(x, y))
        return 1;
    // OnEvent carries a single integer, so both coordinates are packed into it.
    return (ScreenTakesInput() && m_current->OnEvent(WEVT_MOUSEMOVE, PackClientPos(x, y))) ? 1 : 0;
}

int cGame::OnMouseWheel(int notches)
{
    if (notches == 0)
        return 0;
    return (ScreenTakesInput() && m_current->OnEvent(WEVT_MOUSEWHEEL, notches)) ? 1 : 0;
}

void cGame::SetFocus(const std::string& name)
{
    if (m_current && m_current->GetName() == name)
    {
        Log("cGame", "^5", "Widget with name '%s' is focused already.", name);
        return;
    }
    // Looked up first, so an unknown name leaves the current screen running.
    vgk::cWidget* next = nullptr;
    // With duplicate names the widget added first wins.
    for (vgk::cWidget* widget : m_widgets)
        if (widget && widget->GetName() == name)
        {
            next = widget;
            break;
        }
    if (!next)
    {
        Log("cGame", "^5", "Widget with name '%s' not found.", name);
        return;
    }
    if (m_current)
        m_current->Deactivate();
    // The scene just left is freed; the next one is not made yet.
    ReturnFreedPages();
    // Set after the old screen's Deactivate and before the new one's Activate, so each runs while
    // it is the current widget. Clearing the pause count keeps a pause from the old screen from
    // blocking the new one.
    m_current = next;
    m_pauseCounter = 0;
    m_current->Activate();
    Log("cGame", "^6", "Set focus to widget with name '%s'.", name);
}

void cGame::OnCreateContext()
{
    Log("  cRender", "^6", "Change viewport. Ok");
    if (g_render)
        g_render->SetHardwareDefaults();
    RecreateTextures();
}

// Counterpart of OnCreateContext: textures are released here and made again there, and the full
// viewport stays at its default until Resize sets it.
void cGame::OnDeleteContext()
{
    ReleaseTextures();
    if (g_render)
        g_render->FullViewport() = cRenderViewport();
    Log("cRender", "^6", "Render is Free");
}

// Reads m_locale, so it must run after ChangeLocale has settled on a name. For "font" and "de" it
// passes "{StaticPath}/font/de" if that exists, else "{StaticPath}/font/en".
void cGame::RunLocaleFolder(const char* folder)
{
    const std::string own = std::string("{StaticPath}/") + folder + "/" + m_locale;
    const cFilePath path(own);
    UpdateTextures(FileExists(path) || IsDirectory(path) ? own : std::string("{StaticPath}/") + folder + "/en");
}

// Asking for "../x" gives the name "en", which differs from the request, so it is logged as not
// found and the English file runs.
void cGame::ChangeLocale(const std::string& requested)
{
    const std::string name = SafeLocaleName(requested);
    m_locale = name;
    m_cjk = false;
    const cFilePath file("{StaticPath}/conf/locale_" + name + ".lua");
    // A refused name is reported like a missing locale, so the switch to "en" is never silent.
    const bool found = name == requested && FileExists(file);
    if (found && luafile(file) == 0)
        m_cjk = IsCJKName(name);
    else if (found && name == "en")
        Log("cGame", "^5", "Locale file %s did not run, texts keep their keys", file.GetFullPath());
    else
    {
        if (found)
            Log("cGame", "^5", "Locale file %s did not run, change to en", file.GetFullPath());
        else
            Log("cGame", "^5", "Locale with name %s not found, change to en", requested);
        m_locale = "en";
        luafile(cFilePath("{StaticPath}/conf/locale_en.lua"));
    }
    RunLocaleFolder("font");
    RunLocaleFolder("texture/locale");
    // Told last, when texts, textures and m_cjk already belong to the new locale.
    m_gui->OnLocaleChanged();
    for (vgk::cWidget* widget : m_widgets)
        if (widget)
            widget->OnEvent(WEVT_LOCALECHANGED, 0);
}

void cGame::SetWindowTitle(const std::string& text)
{
    PlatformCommand(("title=" + text).c_str());
}

int cGame::RunConsoleLine(const std::string& line)
{
    return RunScriptBuffer(line);
}
