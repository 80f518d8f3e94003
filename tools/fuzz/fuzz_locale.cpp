// Locale files: the language switch runs the file in the engine's own state with the game's
// functions, bounded in time and memory, and falls back to "en" when it fails, as the game
// switches its language.
#include "engine/gui/LocaleTable.h"
#include "engine/platform/Game.h"
#include "engine/script/Script.h"
#include "tools/fuzz/FuzzSupport.h"

#include <lua.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzApp();
    // The table's seeded keys, so that each run starts from them alone.
    static const auto seeded = [] {
        BoundLuaState(g_script);
        return *gLocaleTable;
    }();
    RestartLuaBound(g_script);
    WriteFuzzFile("data/conf/locale_fz.lua", data, size);
    g_game->ChangeLocale("fz");
    *gLocaleTable = seeded;
    ResetLuaState(g_script);
    return 0;
}
