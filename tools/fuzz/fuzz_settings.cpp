// The user's settings file, run in its sandbox beside the program's Lua state.
#include "engine/files/FilePath.h"
#include "engine/script/Script.h"
#include "engine/script/SettingsFile.h"
#include "tools/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool created = [] {
        CreateScript();
        BoundLuaState(g_script);
        return true;
    }();
    (void)created;
    RunSettingsFile(cFilePath(WriteFuzzFile("settings.lua", data, size)));
    GetRunWindowed();
    GetCurrentLocale("en");
    // The settings it copied go again.
    ResetLuaState(g_script);
    return 0;
}
