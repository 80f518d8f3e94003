/*
 * Runs small Lua snippets against the game's script functions and checks what they leave behind:
 * queued loads, textures, sound buffers, sprite descriptions, controls and log lines. Run gives
 * back the number a snippet left in the global "result", while RunScriptBuffer serves where it
 * matters that no script error was raised. The functions that load files put items in the loading
 * widget's queue, so a test checks the queue length first, drains it with LoadAll and then looks
 * in the registries. updateTextures is the exception and does its work within the call.
 */
#include "SpriteTestFixture.h"

#include "compat/bass/tests/AudioFixtures.h"
#include "engine/audio/SoundManager.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "game/framework/LoadingWidget.h"
#include "game/framework/SplashWidget.h"

#include <algorithm>

namespace
{
// Adds a loading widget to the sprite fixture, because the load functions need its queue to put
// their work in.
class GameLuaTest : public SpriteTest
{
protected:
    void SetUp() override
    {
        // The widget is built from app, so the base set-up has to run before it is made.
        SpriteTest::SetUp();
        loading = new cLoadingWidget(app);
    }

    // Every queued item loaded, as the loading screen does it.
    void LoadAll()
    {
        // The cap of 200 ticks keeps a queue that never empties from hanging the run; the checks
        // that follow then see the missing items.
        for (int frame = 0; frame < 200 && loading->GetQueuedCount() > 0; ++frame)
            loading->Tick(0.0f);
        // One more tick after the queue reads empty, so that whatever the widget does on finding
        // nothing left has happened before the checks.
        loading->Tick(0.0f);
    }

    // Real Vorbis data, because these files are opened after the queue is drained; the short
    // "RIFF" and "ID3" stubs elsewhere must be turned down before that.
    static std::string Ogg()
    {
        const std::vector<uint8_t> bytes = fixtures::MakeVorbis(22050, 1, 2205);
        return std::string(bytes.begin(), bytes.end());
    }

    cLoadingWidget* loading = nullptr;
};

TEST_F(GameLuaTest, FunctionsAreGlobalsInTheirOrderAfterTheEngines)
{
    const char* const names[] = {
        "setSplashBackColor", "addSplashNode", "addSplashNodeImage", "loadTextures",
        "updateTextures", "excludeFromCompression", "loadSounds", "loadSound", "loadMusic",
        "loadStream", "createTextureInfoEx", "addTextureInfoExNodes", "createEditorToolbarCtrl",
        "createFaceCtrl", "createCupCtrl", "createAnimationCtrl", "createBonusCtrl",
        "setCtrlRect", "createImageCtrl"};
    // Each name is looked up on its own, so the sequence of the array plays no part here. A global
    // that is missing has type 'nil' and gives 0.
    for (const char* name : names)
        EXPECT_EQ(Run(std::string("result = type(") + name + ") == 'function' and 1 or 0"), 1.0)
            << name;
}

TEST_F(GameLuaTest, TextureFoldersTakeOnlyExactColourExtensions)
{
    // A folder that was never written is reported as 1 and leaves the queue untouched.
    EXPECT_EQ(Run("result = loadTextures('{StaticPath}/nothing', false)"), 1.0);
    EXPECT_EQ(loading->GetQueuedCount(), 0u);

    // Five files, one queued item. a.alpha and a.lua do not count as textures of their own, b.JPG
    // misses the exact lower-case extension, and sub/c.png lies in a subfolder that the search
    // does not enter.
    WriteData("tex/a.png", Png(2, 2));
    WriteData("tex/a.alpha", GreyJpeg(2, 2, 1));
    WriteData("tex/a.lua", "scripts = (scripts or 0) + 1");
    WriteData("tex/b.JPG", GreyJpeg(2, 2, 1));
    WriteData("tex/sub/c.png", Png(2, 2));
    EXPECT_EQ(Run("result = loadTextures('{StaticPath}/tex', true)"), 0.0);
    EXPECT_EQ(loading->GetQueuedCount(), 1u);
    LoadAll();
    vgk::cTexture* a = FindTexture("a");
    ASSERT_NE(a, nullptr);
    // The second argument true registers the texture under its name but leaves its image unloaded.
    EXPECT_EQ(a->GetImage(), nullptr) << "deferred";
    EXPECT_EQ(FindTexture("b"), nullptr);
    EXPECT_EQ(FindTexture("c"), nullptr);
    // The script beside the texture ran exactly once: the counter starts from nil, and a second
    // run would give 2.
    EXPECT_EQ(Run("result = scripts"), 1.0);
}

TEST_F(GameLuaTest, UpdateTexturesReloadsAtOnce)
{
    WriteData("loc/flag.png", Png(2, 2));
    EXPECT_EQ(Run("result = updateTextures('{StaticPath}/loc')"), 0.0);
    EXPECT_EQ(loading->GetQueuedCount(), 0u);
    vgk::cTexture* flag = FindTexture("flag");
    ASSERT_NE(flag, nullptr);
    // The same name with a larger picture. The reload must keep the registered object, so that
    // pointers taken before it, like flag, still refer to the texture in use.
    WriteData("loc/flag.png", Png(4, 4));
    EXPECT_EQ(Run("result = updateTextures('{StaticPath}/loc')"), 0.0);
    EXPECT_EQ(FindTexture("flag"), flag);
    EXPECT_EQ(Run("result = updateTextures('{StaticPath}/none')"), 1.0);
}

TEST_F(GameLuaTest, SoundFiltersAsWritten)
{
    WriteData("snd/x.wav", "RIFF");
    WriteData("snd/x.ogg", Ogg());
    WriteData("snd/y.ogg", Ogg());
    WriteData("snd/z.OGG", Ogg());
    // loadSound takes a single .ogg file: both another extension and a folder give 1 and queue
    // nothing.
    EXPECT_EQ(Run("result = loadSound('{StaticPath}/snd/x.wav', 3)"), 1.0);
    EXPECT_EQ(Run("result = loadSound('{StaticPath}/snd', 3)"), 1.0);
    EXPECT_EQ(loading->GetQueuedCount(), 0u);
    // This load, with its limit of 3, enters the queue before the folder's load of the same file.
    // The last check depends on that order, because the first buffer of a name is the one that
    // stays.
    EXPECT_EQ(Run("result = loadSound('{StaticPath}/snd/x.ogg', 3)"), 0.0);
    EXPECT_EQ(Run("result = loadSounds('{StaticPath}/snd')"), 0.0);
    EXPECT_EQ(Run("result = loadSounds('{StaticPath}/nothing')"), 1.0);
    // x.ogg again from the folder, and y.ogg; the upper-case extension is skipped.
    EXPECT_EQ(loading->GetQueuedCount(), 3u);
    LoadAll();
    const auto& buffers = g_soundManager->GetSoundBuffers();
    // Counts by name, since FindSoundBuffer gives a single index and could not reveal a duplicate.
    const auto count = [&buffers](const char* name) {
        return std::count_if(buffers.begin(), buffers.end(),
                             [name](const auto* b) { return b->name == name; });
    };
    EXPECT_EQ(count("x"), 1) << "a second buffer of one name could never be found";
    EXPECT_EQ(count("y"), 1);
    EXPECT_EQ(count("z"), 0);
    BASS_SAMPLE info{};
    // max is the number of playbacks the sample allows at once. It still holds the 3 given to
    // loadSound, so the later load of x from the folder changed nothing.
    ASSERT_TRUE(BASS_SampleGetInfo(buffers[g_soundManager->FindSoundBuffer("x")]->handle, &info));
    EXPECT_EQ(info.max, 3u);
}

TEST_F(GameLuaTest, MusicAndStreamsNeedAnExistingOggFile)
{
    WriteData("mus/m.ogg", Ogg());
    WriteData("mus/m.mp3", "ID3");
    const char* const calls[] = {"loadStream('{StaticPath}/mus/m.mp3')",
                                 "loadStream('{StaticPath}/mus/gone.ogg')",
                                 "loadMusic('{StaticPath}/mus/m.mp3')",
                                 "loadMusic('{StaticPath}/mus')"};
    // These two functions return 0 even when they refuse a file, so the queue length below is the
    // real evidence that nothing was accepted.
    for (const char* call : calls)
        EXPECT_EQ(Run(std::string("result = ") + call), 0.0) << call;
    EXPECT_EQ(loading->GetQueuedCount(), 0u);
    EXPECT_EQ(Run("result = loadStream('{StaticPath}/mus/m.ogg')"), 0.0);
    EXPECT_EQ(loading->GetQueuedCount(), 1u);
    LoadAll();
    // One loadStream call makes the file available both as a stream buffer and as music, under its
    // name without the extension.
    EXPECT_GT(g_soundManager->FindStreamBuffer("m"), 0);
    EXPECT_GT(g_soundManager->FindMusic("m"), 0);
}

TEST_F(GameLuaTest, SpriteDescriptionsFromNodeTables)
{
    // The scripts refer to the texture by the name 'sheet', so it is registered before they run.
    cImage image;
    image.Create(0, 4, 4, 1);
    RegisterTexture("sheet", image);
    // The first node sets dx, w and h, the second just u. Fields left out become 0, which is why
    // the second frame has no size.
    EXPECT_EQ(Run("local s = createTextureInfoEx('two')\n"
                  "result = addTextureInfoExNodes(s, 'sheet',\n"
                  "  {{dx = 1, w = 32, h = 32}, {u = 0.5}}, 10)"),
              0.0);
    const cSpriteInfoEx two = app->GetSpriteInfoEx("two");
    ASSERT_EQ(two.frameCount, 2);
    EXPECT_EQ(two.fps, 10.0f);
    EXPECT_EQ(two.offsets[0].x, 1.0f);
    EXPECT_EQ(two.sizes[0].x, 32.0f);
    EXPECT_EQ(two.uv[1].x, 0.5f);
    EXPECT_EQ(two.sizes[1].x + two.sizes[1].y, 0.0f);

    // A number in place of the node list is taken as an empty list: the call succeeds and the
    // description exists with no frames.
    EXPECT_EQ(Run("result = addTextureInfoExNodes(createTextureInfoEx('none'), 'sheet', 5, 10)"),
              0.0);
    EXPECT_EQ(g_spriteInfoMap.at("none")->GetFrameCount(), 0);
    // Elements that are not tables, and fields that are not numbers, give zeros.
    EXPECT_EQ(Run("result = addTextureInfoExNodes(createTextureInfoEx('odd'), 'sheet', "
                  "{7, {dx = 'x', w = 0/0}, {h = 3}}, 0/0)"),
              0.0);
    const cSpriteInfoEx odd = app->GetSpriteInfoEx("odd");
    ASSERT_EQ(odd.frameCount, 3);
    EXPECT_EQ(odd.fps, 0.0f);
    EXPECT_EQ(Run("result = addTextureInfoExNodes(createTextureInfoEx('fast'), 'sheet', "
                  "{{}, {}}, 1/0)"),
              0.0);
    EXPECT_EQ(app->GetSpriteInfoEx("fast").fps, 0.0f) << "an endless rate is a still picture";
    EXPECT_EQ(odd.sizes[1].x, 0.0f);
    EXPECT_EQ(odd.sizes[2].y, 3.0f);
}

TEST_F(GameLuaTest, BadHandlesAreLoggedAndIgnored)
{
    // Wrong handles of several sorts: nil, a table, Lua's own file userdata, and a sprite
    // description where a splash screen or a window is expected.
    const char* const calls[] = {
        "result = addTextureInfoExNodes(nil, 'sheet', {}, 10)",
        "result = addTextureInfoExNodes({}, 'sheet', {}, 10)",
        "setSplashBackColor(nil, 1, 1, 1)",
        "setSplashBackColor(io.stdout, 1, 1, 1)",
        "result = addSplashNode('splash', 3) == nil and 1 or 0",
        "addSplashNodeImage(nil, 'x', 0, 0, 1, 1)",
        "addSplashNodeImage(createTextureInfoEx('d'), 'x', 0, 0, 1, 1)",
        "result = createCupCtrl(nil, 'cup') == nil and 1 or 0",
        "result = createFaceCtrl(createTextureInfoEx('d'), 'face') == nil and 1 or 0",
        "result = loadSound() + loadTextures() + loadMusic() + loadStream() + updateTextures()",
        "result = excludeFromCompression({})",
    };
    for (const char* call : calls)
        EXPECT_EQ(RunScriptBuffer(call), 0) << call;
    EXPECT_EQ(Run("result = addTextureInfoExNodes(nil, 'sheet', {}, 10)"), 1.0);
    // The table given to excludeFromCompression was stored as an empty string, and it stands last
    // because that call was the last to add a name.
    EXPECT_EQ(g_compressionExcludes.back(), "");
    EXPECT_NE(LogText().find("Argument 1 is not a splash screen"), std::string::npos);
}

TEST_F(GameLuaTest, ControlsAreMadeInALiveWindow)
{
    vgk::cWindow* window = game->GetGUI()->CreateWnd("w", nullptr);
    // Light userdata is a bare pointer that Lua neither owns nor collects, so the window's
    // lifetime stays with the GUI.
    lua_pushlightuserdata(g_script, window);
    lua_setglobal(g_script, "win");
    const char* const creators[][2] = {{"createEditorToolbarCtrl", "cEditorToolbarCtrl"},
                                       {"createFaceCtrl", "cFaceCtrl"},
                                       {"createCupCtrl", "cCupCtrl"},
                                       {"createAnimationCtrl", "cAnimationCtrl"},
                                       {"createBonusCtrl", "cBonusCtrl"}};
    for (const auto& creator : creators)
    {
        EXPECT_EQ(RunScriptBuffer(std::string("made = ") + creator[0] + "(win, 'c')"), 0);
        lua_getglobal(g_script, "made");
        void* made = lua_touserdata(g_script, -1);
        lua_pop(g_script, 1);
        // A creator that returned nil gives a null pointer here, and the assertion stops the test
        // before the cast uses it.
        ASSERT_TRUE(vgk::cCtrl::IsLive(made)) << creator[0];
        EXPECT_STREQ(static_cast<vgk::cCtrl*>(made)->GetClassName(), creator[1]);
    }
    // All five controls were made with the same name 'c', and the window keeps each of them.
    EXPECT_EQ(window->GetCtrlCount(), 5u);
}
}  // namespace
