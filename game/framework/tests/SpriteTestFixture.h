#pragma once
// The application over a temporary data folder with the game's Lua functions registered, and
// small picture files made by the real encoders.

#include "AppFixture.h"
#include "engine/files/tests/DataTestImages.h"
#include "engine/files/tests/HtmlLogText.h"
#include "engine/log/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/script/Script.h"
#include "game/framework/GameLuaFunctions.h"
#include "game/framework/SpriteInfo.h"

#include <lua.hpp>

#include <cmath>
#include <cstdlib>
#include <utility>

class SpriteTest : public AppTest
{
protected:
    void SetUp() override
    {
        // Samples load only with an audio device; the dummy one is always there.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        AppTest::SetUp();
        RegisterGameLuaFunctions();
    }
    void TearDown() override
    {
        g_spriteInfoMap.clear();
        g_textureRegistry.clear();
        AppTest::TearDown();
    }

    // A file under the data folder.
    void WriteData(const std::string& relative, const std::string& bytes)
    {
        WriteFile(root + "/data/" + relative, bytes);
    }
    std::string DataPath(const std::string& relative) const { return root + "/data/" + relative; }

    // An opaque RGB picture of one colour.
    static std::string Png(uint32_t width, uint32_t height, uint8_t red = 200)
    {
        PngPicture picture;
        picture.width = width;
        picture.height = height;
        for (uint32_t i = 0; i < width * height; ++i)
            picture.rows.insert(picture.rows.end(), {red, 100, 50});
        return EncodePng(picture);
    }
    static std::string GreyJpeg(uint32_t width, uint32_t height, uint8_t grey)
    {
        return EncodeJpeg(width, height, 1, std::vector<uint8_t>(width * height, grey));
    }

    // The run's log so far without markup.
    std::string LogText() const
    {
        return HtmlLogText(ReadFile(root + "/app/_log.html"));
    }

    // Runs a chunk; the number it leaves in the global "result" (NaN when there is none).
    double Run(const std::string& chunk)
    {
        EXPECT_EQ(RunScriptBuffer(chunk), 0) << chunk;
        lua_getglobal(g_script, "result");
        const double value = lua_isnumber(g_script, -1) ? lua_tonumber(g_script, -1) : NAN;
        lua_pop(g_script, 1);
        return value;
    }
};
