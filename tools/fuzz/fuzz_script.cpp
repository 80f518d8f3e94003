// Sprite descriptions and window layouts: Lua chunks run in the engine's own state with the
// game's functions, bounded in time and memory. The first byte picks a texture's description
// (run as the game does beside its picture) or a window layout, filled into a window as the
// game loads its windows.
#include "engine/files/FilePath.h"
#include "engine/script/Script.h"
#include "game/framework/Middle.h"
#include "game/framework/SpriteInfo.h"
#include "game/framework/TextureFile.h"
#include "tools/fuzz/FuzzSupport.h"

#include <lua.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzApp();
    static const bool bounded = [] {
        BoundLuaState(g_script);
        // Registered deferred, the picture is never read: only the description beside it runs.
        WriteFuzzFile("data/texture/fuzz.png", nullptr, 0);
        return true;
    }();
    (void)bounded;
    if (size < 1)
        return 0;
    RestartLuaBound(g_script);
    if (data[0] % 2 == 0)
    {
        WriteFuzzFile("data/texture/fuzz.lua", data + 1, size - 1);
        LoadTextureFile(cFilePath(FuzzFolder() + "/data/texture/fuzz.png"), true);
    }
    else
        g_middle->LoadWindow("fuzz", WriteFuzzFile("data/gui/layout.lua", data + 1, size - 1), nullptr);
    // The descriptions a run made go with it.
    g_spriteInfoMap.clear();
    ResetLuaState(g_script);
    return 0;
}
