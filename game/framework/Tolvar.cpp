/*
 * Starts the game and fills in what cMiddle leaves to it: the windows and screens, the player
 * class, sprite drawing and achievements. Start-up is a chain: Init shows the splash screen,
 * OnSplashEnd the loading screen, and OnLoadingComplete logs a profile on, makes the windows and
 * then the screens, and switches to the menu. A stage whose screen cannot be made calls the next
 * one directly, so the chain does not stall. g_tolvar is set by the constructor and cleared on
 * destruction.
 */
#include "game/framework/Tolvar.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/files/FilePath.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Widget.h"
#include "engine/render/Batch.h"
#include "engine/render/TextureRegistry.h"
#include "engine/script/Script.h"
#include "game/framework/Achievements.h"
#include "game/framework/GameLuaFunctions.h"
#include "game/framework/ParticleManager.h"
#include "game/framework/Player.h"
#include "game/framework/ScreenFactories.h"
#include "game/framework/TextureFile.h"
#include "game/framework/AchievePopupWF.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/AchieveWF.h"
#include "game/framework/EscapeWF.h"
#include "game/framework/FinishWF.h"
#include "game/framework/FreezeWF.h"
#include "game/framework/GameOverWF.h"
#include "game/framework/LevelWF.h"
#include "game/framework/MainWF.h"
#include "game/framework/MapWF.h"
#include "game/framework/MessageBoxWF.h"
#include "game/framework/NameWF.h"
#include "game/framework/ObjectWF.h"
#include "game/framework/OptionsWF.h"
#include "game/framework/ProfileAddWF.h"
#include "game/framework/ProfileSelectWF.h"
#include "game/framework/TalkWF.h"
#include "game/framework/TaskPopupWF.h"
#include "game/framework/TheEndWF.h"
#include "game/framework/TrainingWF.h"

#include <lua.hpp>

cTolvar* g_tolvar = nullptr;

namespace
{
using WindowFunctionFactory = vgk::cWindowFunction* (*)();

struct cGameWindow
{
    const char* name;
    const char* layout;
    // Null gives the window the GUI's default function.
    WindowFunctionFactory function;
};

// Gives every window class a factory of the same plain signature for the table. Each call makes a
// new object, so "profile_add" and "profile_new" share a class but not its state.
template <typename T>
vgk::cWindowFunction* Make()
{
    return new T();
}

// The application keeps the box's function to fill it.
vgk::cWindowFunction* MakeMessageBox()
{
    cMessageBoxWF* box = new cMessageBoxWF();
    if (g_middle)
        g_middle->SetMessageBox(box);
    return box;
}

// The game's windows in the order they are made; each layout defines FillWindow.
const cGameWindow kGameWindows[] = {
    {"editor", "{StaticPath}/gui/editor.lua", nullptr},
    {"freeze", "{StaticPath}/gui/freeze.lua", Make<cFreezeWF>},
    {"object", "{StaticPath}/gui/object.lua", Make<cObjectWF>},
    {"name", "{StaticPath}/gui/level_name.lua", Make<cNameWF>},
    {"messagebox", "{StaticPath}/gui/messagebox.lua", MakeMessageBox},
    {"menu", "{StaticPath}/gui/main.lua", Make<cMainGDWF>},
    {"options", "{StaticPath}/gui/options.lua", Make<cOptionsWF>},
    {"map", "{StaticPath}/gui/map.lua", Make<cMapWF>},
    {"profile_add", "{StaticPath}/gui/profile_add.lua", Make<cProfileAddWF>},
    {"profile_new", "{StaticPath}/gui/profile_new.lua", Make<cProfileAddWF>},
    {"profile_select", "{StaticPath}/gui/profile_select.lua", Make<cProfileSelectWF>},
    {"escape", "{StaticPath}/gui/escape.lua", Make<cEscapeGDWF>},
    {"level", "{StaticPath}/gui/level.lua", Make<cLevelWF>},
    {"hint", "{StaticPath}/gui/hint.lua", Make<cBaseWF>},
    {"achieve", "{StaticPath}/gui/achieve.lua", Make<cAchieveWF>},
    {"talk", "{StaticPath}/gui/talk.lua", Make<cTalkWF>},
    {"finish", "{StaticPath}/gui/finish.lua", Make<cFinishWF>},
    {"level_achieve", "{StaticPath}/gui/level_achieve.lua", Make<cAchievePopupWF>},
    {"training", "{StaticPath}/gui/training.lua", Make<cTrainingWF>},
    {"level_task", "{StaticPath}/gui/level_task.lua", Make<cTaskPopupWF>},
    {"game_over", "{StaticPath}/gui/game_over.lua", Make<cGameOverWF>},
    {"the_end", "{StaticPath}/gui/theend.lua", Make<cTheEndWF>},
};

// The screens made once loading is complete, in this order.
const char* const kGameScreens[] = {"menu", "map", "level", "achieve"};

// Carries the name into ReadNumberGlobal and the result out of it, since lua_cpcall passes a
// single pointer and discards whatever the function returns.
struct cNumberRead
{
    const char* name;
    bool found;
    double value;
};

// Through lua_cpcall: a script may have given _G an __index that raises.
int ReadNumberGlobal(lua_State* L)
{
    cNumberRead* read = static_cast<cNumberRead*>(lua_touserdata(L, 1));
    lua_getglobal(L, read->name);
    // The type is tested rather than convertibility: a global holding the string "0.8" counts as
    // not found.
    read->found = lua_type(L, -1) == LUA_TNUMBER;
    read->value = read->found ? lua_tonumber(L, -1) : 0.0;
    return 0;
}

// Gives 0.5 when there is no script state, when the read raises an error or when the global is not
// a number. A number is passed on as it is, without clamping.
float VolumeGlobal(const char* name)
{
    cNumberRead read{name, false, 0.0};
    if (!g_script || lua_cpcall(g_script, ReadNumberGlobal, &read) != 0)
    {
        // A failed lua_cpcall leaves its error message on the stack; without this pop each failure
        // would make the stack one entry higher.
        if (g_script)
            lua_pop(g_script, 1);
        return 0.5f;
    }
    return read.found ? static_cast<float>(read.value) : 0.5f;
}

void SetVolumes(float sound, float music)
{
    // Without a sound manager the values are dropped, not kept for later.
    if (!g_soundManager)
        return;
    g_soundManager->SetVolume(sound, 1);
    g_soundManager->SetVolume(music, 2);
}

// The shell knows only Init and Save; the application keeps its own operations.
class cTolvarApp : public cPlatformApp
{
public:
    ~cTolvarApp() override
    {
        delete m_tolvar;
        g_tolvar = nullptr;
    }
    void Init() override { m_tolvar->Init(); }
    void Save() override { m_tolvar->Save(); }

private:
    // Made together with the shell's object, so g_tolvar is already set before the shell calls
    // Init.
    cTolvar* m_tolvar = new cTolvar();
};
}  // namespace

cPlatformApp* CreateTolvarApp()
{
    return new cTolvarApp();
}

cTolvar::cTolvar()
{
    g_tolvar = this;
    SetVolumes(0.5f, 0.5f);
}

cTolvar::~cTolvar()
{
    // The check lets an older instance be destroyed without clearing the pointer of a newer one.
    // The destructor of cMiddle runs after this body, when g_tolvar no longer points here.
    if (g_tolvar == this)
        g_tolvar = nullptr;
}

int cTolvar::Init()
{
    cMiddle::Init();
    Log("cTolvar", "^6", "Start game initialization...");
    // Stays on through the splash and loading screens; OnLoadingComplete turns it off.
    if (g_game)
        g_game->m_runWhileInactive = true;
    RegisterGameLuaFunctions();
    // Replaces the constructor's volumes; a global that no script has set gives 0.5 again.
    SetVolumes(VolumeGlobal("soundVolume"), VolumeGlobal("musicVolume"));
    RegisterAchievements(*this);
    vgk::cWidget* splash = CreateScreen("splash");
    if (splash && g_game)
        g_game->SetFocus(splash->GetName());
    Log("cTolvar", "^6", "Show splash screen...");
    // Without a splash screen nothing would ever end it: go on at once.
    if (!splash)
        OnSplashEnd();
    return 0;
}

void cMiddle::OnSplashEnd()
{
    Log("cMiddle", "^6", "End splash screen");
    // Not deferred: the pixels are read and registered before the loading screen is made.
    LoadTextureFile(cFilePath("{StaticPath}/texture/system/gui_system"), false);
    vgk::cWidget* loading = CreateScreen("loading");
    if (loading && g_game)
        g_game->SetFocus(loading->GetName());
    Log("cMiddle", "^6", "Start loading...");
    // Without a loading screen there is no queue to wait for.
    if (!loading)
        OnLoadingComplete();
}

// The shared part of the last stage. OnLoadingComplete is virtual, so a call from OnSplashEnd
// enters cTolvar's version, which sets the locale, calls this one and then makes the windows.
void cMiddle::OnLoadingComplete()
{
    Log("cMiddle", "^6", "Loading complete. Finish game initialization...");
    m_widescreenTexture = FindTexture("widescreen");
    m_particles->Init(GetBatch());
    RemoveSaveLeftovers();
    // Without an index (a first start killed before it was written, or a damaged one) the
    // profile played last is better than another new one.
    if (!ReadProfileIndex() && !m_profiles.empty())
        m_storedActiveId = LastSavedProfile();
    Log("cMiddle", "^6", "Found %i Player profiles", static_cast<int>(m_profiles.size()));
    Log("cMiddle", "^6", "Switch to player '%s'", m_storedActiveId);
    // The id must be settled before this call. With neither an index nor a profile, it is passed
    // on as it stands.
    Logon(m_storedActiveId);
    TellOfDamagedSettings();
    TellWhenProgressCannotBeKept();
    LoadLevelFiles();
}

void cTolvar::OnLoadingComplete()
{
    std::string locale = GetCurrentLocale(std::string());
    // The system language is only a fallback for an empty locale. The locale is changed before the
    // profile is logged on and before any game window is made.
    if (locale.empty())
        locale = GetSystemLanguage();
    if (g_game)
        g_game->ChangeLocale(locale);
    cMiddle::OnLoadingComplete();
    CreateWindows();
    CreateScreens();
    TellWhenDataIsDamaged();
    // A light red: the hints and price tags are dark, and a dark red could not be read on them.
    g_shortfallColor = "^FF8A7AFF";
    if (g_game)
        g_game->m_runWhileInactive = false;
    // Runs after the windows and screens are made, so the script can count on them.
    luafile(cFilePath("{StaticPath}/conf/autoexec.lua"));
    // Set after the script, so the console ends up disabled whatever autoexec.lua did with it.
    if (g_game)
        g_game->m_consoleEnabled = false;
    m_editorSwitch = 0;
    // Null without a game as well as without a GUI; the cursor is then left alone and start-up
    // goes on.
    if (cGUI* gui = g_game ? g_game->GetGUI() : nullptr)
    {
        GuiCursor& cursor = gui->GetCursor();
        cursor.texture = FindTexture("cursor_pointer");
        cursor.w = 32.0f;
        cursor.h = 32.0f;
        cursor.align = 9;
        gui->SetCursorVisible(true);
    }
    ChangeScreen("menu", "loading");
    PlatformCommand("OnGameStart");
}

void cTolvar::CreateWindows()
{
    for (const cGameWindow& window : kGameWindows)
        LoadWindow(window.name, window.layout, window.function ? window.function() : nullptr);
}

void cTolvar::CreateScreens()
{
    for (const char* name : kGameScreens)
        CreateScreen(name);
}

cPlayerBase* cTolvar::CreatePlayer(const std::string& id)
{
    return new cPlayer(id);
}

// Names outside kGameScreens are ignored: ChangeScreen("hint", "level") does nothing, because
// "hint" is a window. When DeferScreenChange returns true, the focus is not moved here.
void cTolvar::ChangeScreen(const std::string& to, const std::string& from)
{
    if (to == from || !g_game)
        return;
    for (const char* name : kGameScreens)
        if (to == name)
        {
            if (!DeferScreenChange(to, from))
                g_game->SetFocus(to);
            return;
        }
}

void cTolvar::OnWindowHidden(const std::string& name)
{
    cMiddle::OnWindowHidden(name);
}

int cTolvar::GetResourceKindCount()
{
    return 4;
}

int cTolvar::GetLevelCount()
{
    return ScenarioLevelCount();
}

int cTolvar::GetVersion()
{
    return 100;
}

int cTolvar::GetLevelVersion()
{
    return 100;
}

// Before a logon m_player may be null, and the cast keeps it null, so callers have to check.
cPlayer* cTolvar::GetPlayer()
{
    // Every profile of this game is made by CreatePlayer.
    return static_cast<cPlayer*>(m_player);
}

// Draws one frame with its offset point placed at the given point. The offsets, sizes and uv of
// the sprite must each have frameCount entries, because frame is checked against that count alone.
void cTolvar::DrawSpriteFrame(const cSpriteInfoEx& sprite, const vec2& point, int frame)
{
    cBatch* batch = GetBatch();
    if (!batch || !sprite.texture || sprite.frameCount == 0 || frame < 0 ||
        frame >= sprite.frameCount)
        return;
    // With point (100, 50), offset (10, 20) and size 64 x 32, the quad is placed at (90, 30) and
    // keeps that size.
    const vec2& offset = sprite.offsets[frame];
    const vec2& size = sprite.sizes[frame];
    batch->PushQuad(sprite.texture, sprite.uv[frame],
                    rect{point.x - offset.x, point.y - offset.y, size.x, size.y}, 0xFFFFFFFFu);
}

void cTolvar::CompleteAchievement(const std::string& id)
{
    // An unknown id gives an index equal to the table's size, so it leaves here without a log
    // line.
    const unsigned index = FindAchievement(id);
    if (index >= GetAchievementCount())
        return;
    // The progress list belongs to the profile and its length is checked separately from the
    // table's, so a shorter list is not written past its end.
    if (!m_player || index >= m_player->achievementProgress.size())
    {
        Log("cTolvar", "^5", "No active player for achievement '%s'", id);
        return;
    }
    // This makes completion happen once: a second call leaves before the new flag, the popup, the
    // sound and the platform command.
    if (m_player->achievementProgress[index] >= 1.0f)
        return;
    m_player->achievementProgress[index] = 1.0f;
    // A list of flags that is too short loses only the flag; progress and the popup still follow.
    if (index < m_player->achievementNew.size())
        m_player->achievementNew[index] = 1;
    PopupAchieve(id, id);
    PlaySoundOnce("achieve_done");
    // For "achieve_boat" the command reads "achieve=achieve_boat".
    PlatformCommand(("achieve=" + id).c_str());
}
