// Font descriptions: the Lua file beside a font's picture runs in the engine's own state with
// the game's functions, bounded in time and memory, as a font folder is loaded; every font it
// made then measures and wraps a text with colour codes and characters beyond ASCII.
#include "engine/files/FilePath.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/TextLayout.h"
#include "engine/script/Script.h"
#include "game/framework/TextureFile.h"
#include "tools/fuzz/FuzzSupport.h"

#include <lua.hpp>

namespace
{
const char* const kText = "A line ^FF0000FFred^ and more words, \xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E "
                          "\xF0\x9F\x98\x80 end";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzApp();
    static const bool bounded = [] {
        BoundLuaState(g_script);
        // Registered deferred, the picture is never read: only the description beside it runs.
        WriteFuzzFile("data/font/fz/fuzz.png", nullptr, 0);
        return true;
    }();
    (void)bounded;
    RestartLuaBound(g_script);
    WriteFuzzFile("data/font/fz/fuzz.lua", data, size);
    LoadTextureFile(cFilePath(FuzzFolder() + "/data/font/fz/fuzz.png"), true);
    for (const auto& entry : g_fontRegistry)
    {
        const vgk::cFont* font = entry.second.get();
        MeasureText(font, kText, true);
        MeasureTextPlusChar(font, kText, 0x263A);
        std::vector<std::string> lines;
        std::vector<rect> rects;
        WrapTextWords(font, 120.0f, kText, lines, rects);
        WrapTextChars(font, 120.0f, kText, lines, rects);
    }
    g_fontRegistry.clear();
    ResetLuaState(g_script);
    return 0;
}
