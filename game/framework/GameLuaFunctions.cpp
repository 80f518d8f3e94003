/*
 * Gives Lua scripts the game's functions for splash pictures, loading of textures and sounds, and
 * sprite descriptions, along with creators for the game's controls. RegisterGameLuaFunctions
 * publishes them as globals. The host functions read the Lua stack, test object handles with
 * IsLive before casting them, and pass loading and sprite work to the plain C++ functions further
 * down. Those mostly answer 0 for done and 1 for refused, which the script receives as a number.
 */
#include "game/framework/GameLuaFunctions.h"

#include "engine/files/DirIterator.h"
#include "engine/files/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/script/GuiBindings.h"
#include "engine/script/LuaArgs.h"
#include "engine/script/Script.h"
#include "game/framework/AnimationCtrl.h"
#include "game/framework/BonusCtrl.h"
#include "game/framework/CupCtrl.h"
#include "game/framework/EditorToolbarCtrl.h"
#include "game/framework/FaceCtrl.h"
#include "game/framework/LoadData.h"
#include "game/framework/SplashWidget.h"
#include "game/framework/SpriteInfo.h"
#include "game/framework/TextureFile.h"

#include <lua.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

// Grows by one name with each excludeFromCompression call; repeated names are kept.
std::vector<std::string> g_compressionExcludes;

namespace
{
// More frames than any sprite has; a longer table is cut here.
const size_t kMaxFrames = 4096;
const int kMaxPlaybacks = 20;
// Longer than any splash picture would stay; keeps the countdown exact in float.
const double kMaxSplashSeconds = 3600.0;

float Clamp(double value, double low, double high)
{
    // Without this test NaN would come out as high, since it fails the comparison in std::min; a
    // NaN splash time would then last 3600 s instead of 0.
    if (std::isnan(value))
        return static_cast<float>(low);
    return static_cast<float>(std::max(low, std::min(high, value)));
}

bool BoolArg(lua_State* L, int index)
{
    // lua_toboolean alone takes anything but nil and false as true, even the number 0. Asking for
    // a real boolean makes a missing or mistyped argument false.
    return lua_isboolean(L, index) && lua_toboolean(L, index);
}

cFilePath PathArg(lua_State* L, int index)
{
    return cFilePath(StringArg(L, index));
}

cSplashWidget* SplashArg(lua_State* L, const char* function)
{
    void* handle = lua_touserdata(L, 1);
    // The handle is a bare pointer kept by the script, so it has to be looked up among the live
    // splashes before it is cast or used.
    if (cSplashWidget::IsLive(handle))
        return static_cast<cSplashWidget*>(handle);
    Log(function, "^5", "Argument 1 is not a splash screen");
    return nullptr;
}

int Answer(lua_State* L, int value)
{
    // The value is the script's answer; the 1 returned to Lua is the number of results, not a
    // status.
    lua_pushnumber(L, value);
    return 1;
}

int SetSplashBackColorHost(lua_State* L)
{
    // lua_tonumber reads a missing component as 0, so colours left out are black.
    if (cSplashWidget* splash = SplashArg(L, "setSplashBackColor"))
        splash->SetBackColor(Clamp(lua_tonumber(L, 2), 0.0, 1.0),
                             Clamp(lua_tonumber(L, 3), 0.0, 1.0),
                             Clamp(lua_tonumber(L, 4), 0.0, 1.0));
    return 0;
}

int AddSplashNodeHost(lua_State* L)
{
    cSplashWidget* splash = SplashArg(L, "addSplashNode");
    if (!splash)
    {
        lua_pushnil(L);
        return 1;
    }
    // A countdown that never reaches 0 would hold the splash for ever.
    lua_pushlightuserdata(L, splash->AddNode(Clamp(lua_tonumber(L, 2), 0.0, kMaxSplashSeconds)));
    return 1;
}

int AddSplashNodeImageHost(lua_State* L)
{
    void* handle = lua_touserdata(L, 1);
    if (!cSplashNode::IsLive(handle))
    {
        Log("addSplashNodeImage", "^5", "Argument 1 is not a splash node");
        return 0;
    }
    static_cast<cSplashNode*>(handle)->AddImage(
        StringArg(L, 2), rect{FloatArg(L, 3), FloatArg(L, 4), FloatArg(L, 5), FloatArg(L, 6)});
    return 0;
}

int LoadTexturesHost(lua_State* L)
{
    return Answer(L, QueueTextureFolder(PathArg(L, 1), BoolArg(L, 2)));
}

int UpdateTexturesHost(lua_State* L)
{
    return Answer(L, UpdateTextureFolder(PathArg(L, 1)));
}

int ExcludeFromCompressionHost(lua_State* L)
{
    g_compressionExcludes.push_back(StringArg(L, 1));
    return Answer(L, 0);
}

int LoadSoundsHost(lua_State* L)
{
    return Answer(L, QueueSoundFolder(PathArg(L, 1)));
}

int LoadSoundHost(lua_State* L)
{
    // Clamping comes before the cast, which is undefined for doubles outside the int range. A
    // missing count reads as 0 and becomes 1, 2.7 becomes 2 and 50 becomes 20.
    const double playbacks = lua_tonumber(L, 2);
    return Answer(L, QueueSound(PathArg(L, 1),
                                static_cast<int>(Clamp(playbacks, 1.0, kMaxPlaybacks))));
}

int LoadMusicHost(lua_State* L)
{
    return Answer(L, QueueMusic(PathArg(L, 1)));
}

int LoadStreamHost(lua_State* L)
{
    return Answer(L, QueueStream(PathArg(L, 1)));
}

int CreateTextureInfoExHost(lua_State* L)
{
    // Light userdata is only a pointer to Lua: the garbage collector never frees the description.
    lua_pushlightuserdata(L, NewTextureInfoEx(StringArg(L, 1)));
    return 1;
}

int AddTextureInfoExNodesHost(lua_State* L)
{
    void* handle = lua_touserdata(L, 1);
    // After a bad handle this stays null and the call still runs through; SetTextureInfoExNodes
    // then answers 1.
    cTextureInfoEx* info = nullptr;
    if (cTextureInfoEx::IsLive(handle))
        info = static_cast<cTextureInfoEx*>(handle);
    else
        Log("addTextureInfoExNodes", "^5", "Argument 1 is not a sprite description");
    std::vector<cTextureInfoExNode> nodes;
    ReadTextureInfoExNodes(L, nodes);
    // A rate that is not a finite float keeps the sprite still (0), as does 0 itself.
    const double fps = lua_tonumber(L, 4);
    // A finite double such as 1e300 still does not fit a float, so the size is tested as well.
    const bool finite = std::isfinite(fps) && std::fabs(fps) <= FLT_MAX;
    const float rate = finite ? static_cast<float>(fps) : 0.0f;
    return Answer(L, SetTextureInfoExNodes(info, StringArg(L, 2), nodes, rate));
}

struct cGameFunction
{
    const char* name;
    lua_CFunction function;
};

// In the order scripts have always seen them defined; the control creators follow.
const cGameFunction kGameFunctions[] = {
    {"setSplashBackColor", SetSplashBackColorHost},
    {"addSplashNode", AddSplashNodeHost},
    {"addSplashNodeImage", AddSplashNodeImageHost},
    {"loadTextures", LoadTexturesHost},
    {"updateTextures", UpdateTexturesHost},
    {"excludeFromCompression", ExcludeFromCompressionHost},
    {"loadSounds", LoadSoundsHost},
    {"loadSound", LoadSoundHost},
    {"loadMusic", LoadMusicHost},
    {"loadStream", LoadStreamHost},
    {"createTextureInfoEx", CreateTextureInfoExHost},
    {"addTextureInfoExNodes", AddTextureInfoExNodesHost},
};

// Calls visit for every plain file of folder whose extension passes; false without folder.
template <class Visit>
bool ForEachFile(const cFilePath& folder, bool (*accept)(const std::string&), Visit visit)
{
    // Tested first, so that a missing folder can be told from an empty one: the latter visits
    // nothing and still gives true.
    if (!IsDirectory(folder))
        return false;
    cDirIterator listing;
    // An empty path ends the listing. Subfolders are passed over, not entered.
    for (cFilePath entry = listing.First(folder); !entry.IsEmpty(); entry = listing.Next())
        if (!IsDirectory(entry) && accept(entry.GetExt()))
            visit(entry);
    return true;
}

bool IsOgg(const std::string& ext)
{
    // An exact comparison: it counts on GetExt giving the extension in lower case and without the
    // dot.
    return ext == "ogg";
}
}  // namespace

void RegisterGameLuaFunctions()
{
    lua_State* L = g_script;
    // The script state must exist before this is called; otherwise nothing is registered and
    // nothing is reported.
    if (!L)
        return;
    RegisterGuiBindings();
    for (const cGameFunction& entry : kGameFunctions)
    {
        // lua_setglobal pops the function it stores, so the stack is level again after each entry,
        // and it replaces an earlier global of the same name.
        lua_pushcfunction(L, entry.function);
        lua_setglobal(L, entry.name);
    }
    RegisterCtrlCreator(L, "createEditorToolbarCtrl", MakeCtrl<cEditorToolbarCtrl>);
    RegisterCtrlCreator(L, "createFaceCtrl", MakeCtrl<cFaceCtrl>);
    RegisterCtrlCreator(L, "createCupCtrl", MakeCtrl<cCupCtrl>);
    RegisterCtrlCreator(L, "createAnimationCtrl", MakeCtrl<cAnimationCtrl>);
    RegisterCtrlCreator(L, "createBonusCtrl", MakeCtrl<cBonusCtrl>);
}

// Answers 1 only when the folder does not exist; a folder without textures gives 0. The deferred
// flag travels with each queued item as 1 or 0.
int QueueTextureFolder(const cFilePath& folder, bool deferred)
{
    const bool found = ForEachFile(folder, IsTextureExtension, [deferred](const cFilePath& file) {
        QueueLoadItem<cLoadTexture>(file, deferred ? 1 : 0);
    });
    return found ? 0 : 1;
}

int UpdateTextureFolder(const cFilePath& folder)
{
    const bool found = ForEachFile(folder, IsTextureExtension, [](const cFilePath& file) {
        // Unlike the loading functions this does not go through the queue; the file's name
        // identifies the texture to reload.
        ReloadTextureFile(file.GetName(), file);
    });
    return found ? 0 : 1;
}

int QueueSoundFolder(const cFilePath& folder)
{
    const bool found = ForEachFile(folder, IsOgg, [](const cFilePath& file) {
        QueueLoadItem<cLoadSound>(file);
    });
    return found ? 0 : 1;
}

int QueueSound(const cFilePath& file, int playbacks)
{
    // Only the kind of path is checked, not whether the file exists, so a missing ogg file gets as
    // far as QueueLoadItem.
    if (IsDirectory(file) || !IsOgg(file.GetExt()))
        return 1;
    cLoadSound* item = QueueLoadItem<cLoadSound>(file);
    if (!item)
        return 1;
    item->SetOption(playbacks);
    return 0;
}

int QueueMusic(const cFilePath& file)
{
    // A file that is missing or not ogg is passed over silently: the answer is 0 whether or not
    // anything was queued. QueueStream keeps the same rule.
    if (FileExists(file) && !IsDirectory(file) && IsOgg(file.GetExt()))
        QueueLoadItem<cLoadMusic>(file);
    return 0;
}

int QueueStream(const cFilePath& file)
{
    if (FileExists(file) && !IsDirectory(file) && IsOgg(file.GetExt()))
        QueueLoadItem<cLoadStream>(file);
    return 0;
}

cTextureInfoEx* NewTextureInfoEx(const std::string& name)
{
    return cTextureInfoEx::Create(name);
}

int SetTextureInfoExNodes(cTextureInfoEx* info, const std::string& textureName,
                          const std::vector<cTextureInfoExNode>& nodes, float fps)
{
    if (!info)
        return 1;
    info->SetTexture(FindTexture(textureName));
    // The nodes belong to the caller; for a script call they sit in a local vector that is gone
    // once the host function returns.
    info->SetFrames(fps, nodes.data(), static_cast<int>(nodes.size()));
    return 0;
}

bool ReadTextureInfoExNodes(lua_State* L, std::vector<cTextureInfoExNode>& nodes)
{
    nodes.clear();
    // The table is expected as the third argument of the running Lua call. Without one the list is
    // left empty, not as it was.
    if (!lua_istable(L, 3))
        return false;
    const size_t count = std::min(lua_objlen(L, 3), kMaxFrames);
    nodes.resize(count);
    for (size_t i = 0; i < count; ++i)
    {
        // Lua arrays begin at 1, so nodes[0] comes from element 1. The element is pushed on top,
        // where ReadTextureInfoExNode looks for it, and popped again so that a long table does not
        // fill the stack.
        lua_rawgeti(L, 3, static_cast<int>(i + 1));
        ReadTextureInfoExNode(L, nodes[i]);
        lua_pop(L, 1);
    }
    return true;
}

void ReadTextureInfoExNode(lua_State* L, cTextureInfoExNode& node)
{
    // Starting from a default node means that absent fields, or an entry that is no table, keep
    // the defaults; the entry still counts as a frame, so later ones keep their places.
    node = cTextureInfoExNode();
    if (!lua_istable(L, -1))
        return;
    struct cField
    {
        const char* name;
        float* value;
    };
    const cField fields[] = {{"dx", &node.dx}, {"dy", &node.dy}, {"u", &node.u},
                             {"v", &node.v},   {"cu", &node.cu}, {"cv", &node.cv},
                             {"w", &node.w},   {"h", &node.h}};
    for (const cField& field : fields)
    {
        double value = 0.0;
        // NaN is caught here because Clamp would turn it into its lower bound, -FLT_MAX; clamping
        // the rest keeps the conversion to float in range.
        if (ReadNumberField(L, field.name, value))
            *field.value = std::isnan(value) ? 0.0f : Clamp(value, -FLT_MAX, FLT_MAX);
    }
}
