// The scripts the start-up runs in the engine's own state, bounded in time and memory; the first
// byte picks one: "autoexec.lua" as the game runs it once everything exists, "splash.lua" with
// the splash screen that fills itself from it and plays a few steps, or "loading.lua" with the
// loading screen that queues what it lists and loads it, item by item.
#include "engine/files/FilePath.h"
#include "engine/script/Script.h"
#include "game/framework/LoadingWidget.h"
#include "game/framework/SplashWidget.h"
#include "tools/fuzz/FuzzSupport.h"

#include <lua.hpp>

namespace
{
constexpr int kSteps = 40;
constexpr float kStepSeconds = 0.1f;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzApp();
    static const bool bounded = [] {
        BoundLuaState(g_script);
        return true;
    }();
    (void)bounded;
    if (size < 1)
        return 0;
    RestartLuaBound(g_script);
    const int script = data[0] % 3;
    if (script == 0)
    {
        WriteFuzzFile("data/conf/autoexec.lua", data + 1, size - 1);
        luafile(cFilePath("{StaticPath}/conf/autoexec.lua"));
    }
    else if (script == 1)
    {
        WriteFuzzFile("data/conf/splash.lua", data + 1, size - 1);
        // Without an owner the end of the splash starts nothing further.
        cSplashWidget splash(nullptr);
        for (int i = 0; i < kSteps && !splash.HasEnded(); ++i)
        {
            splash.Step();
            splash.Tick(kStepSeconds);
        }
    }
    else
    {
        WriteFuzzFile("data/conf/loading.lua", data + 1, size - 1);
        // Without an owner the end of loading starts nothing further.
        cLoadingWidget loading(nullptr);
        loading.Activate();
        for (int i = 0; i < kSteps && loading.IsLoading(); ++i)
            loading.Tick(kStepSeconds);
    }
    ResetLuaState(g_script);
    return 0;
}
