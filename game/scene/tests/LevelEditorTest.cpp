/*
 * Drives the level editor by its commands and keys and checks the palette, the scene and the level
 * files that result. The fixture logs on a player, whose current level selects the buffer that the
 * edited scene is stored in. A command with tool 0 opens a page or performs an action, while one
 * with a tool selects what to place. Commands that leave the scene store it in its buffer first,
 * and the tests look for the edits after the reload.
 */
#include "SceneFixture.h"

#include "engine/base/Format.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "engine/gui/Window.h"
#include "engine/render/Batch.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/EditorToolbarCtrl.h"
#include "game/framework/PlayerBase.h"
#include "game/scene/LevelPalette.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/WorldKinds.h"

#include <sys/stat.h>

namespace
{
// Opens the tool and the info flag to the tests, which otherwise reach them only through commands.
class cEditLevel : public cLevelWidget
{
public:
    void SetTool(int tool) { m_tool = tool; }
    void SetInfo(bool shown)
    {
        // Touches this one bit only, so the other editor flags keep their state.
        m_editorFlags = shown ? (m_editorFlags | EFLAG_SHOW_INFO) : (m_editorFlags & ~EFLAG_SHOW_INFO);
    }
};

class LevelEditorTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // One call makes one directory, so the parent has to come first; the save test writes its
        // files there.
        mkdir((root + "/data").c_str(), 0755);
        mkdir((root + "/data/level").c_str(), 0755);
        // The order matters: the application is set up, then the player is made and logged on, and
        // only then is there an active player.
        app->Init();
        app->Logon(app->NewPlayer("Ann"));
        player = app->GetActivePlayer();
        ASSERT_NE(player, nullptr);
        level = new cEditLevel();

        cGUI* gui = game->GetGUI();
        // The window is used again if the GUI already has it, so the toolbar gets its place in the
        // one window found by that name.
        vgk::cWindow* window = gui->FindWnd("editor");
        if (!window)
            window = gui->CreateWnd("editor", nullptr);
        palette = new cEditorToolbarCtrl(window, "second");
        palette->SetRect(0.0f, 0.0f, 1024.0f, 40.0f, 0);
        // The picture for the decor that Bush places.
        AddSprite("bush", 1, 1.0f, 40.0f, 20.0f);
    }

    void Enter()
    {
        level->SetMode(MODE_EDITOR);
        ASSERT_EQ(level->GetMode(), MODE_EDITOR);
    }
    cObject* Bush(float x, float y)
    {
        // The bush goes to layer 5, which the tests read back in order of creation.
        cObject* decor = level->CreateObject(OBJ_DECOR, 0);
        decor->Init("simple=bush");
        level->SetObjectLayer(decor, 5);
        decor->SetPositionXY(x, y);
        return decor;
    }
    // Icons for every item of the pages, so the palette shows them all.
    void AddIcons(std::initializer_list<const char*> pages)
    {
        // An icon can occur more than once or be registered already, so it is added only if
        // missing. Eleven frames allow items to ask for frames up to 10.
        for (const char* page : pages)
            for (const cLevelPaletteItem& item : LevelPalettePage(page))
                if (!g_spriteInfoMap.count(item.icon))
                    AddSprite(item.icon, 11, 1.0f);
    }
    // The number is padded to three digits: level 3 is stored in level003.lvl.
    std::string LevelPath(int i) const { return Format("%s/data/level/level%03i.lvl", root, i); }
    static std::string Bytes(const cByteBuffer& buffer)
    {
        return std::string(buffer.Data().begin(), buffer.Data().end());
    }
    int Decors()
    {
        std::vector<cObject*> decors;
        return level->FindObjectsOfType(decors, OBJ_DECOR, -1);
    }
    int DrawnVertices()
    {
        cBatch* batch = level->GetBatch();
        level->DrawEditor(batch);
        const int32_t runs = batch->GetRunCount();
        // The runs follow one another, so the end of the last one is the number of vertices in the
        // batch; without runs it is 0.
        return runs == 0 ? 0 : batch->GetRun(runs - 1).first + batch->GetRun(runs - 1).count;
    }

    cPlayerBase* player = nullptr;
    cEditLevel* level = nullptr;
    cEditorToolbarCtrl* palette = nullptr;
};

TEST(LevelPaletteTest, PagesInTheirOrder)
{
    const std::vector<cLevelPaletteItem> main = LevelPalettePage("second");
    ASSERT_EQ(main.size(), 17u);
    EXPECT_EQ(main[0].command, "level");
    EXPECT_EQ(main[1].tool, cLevelWidget::kAreaTool);
    EXPECT_EQ(main[2].tool, OBJ_BACK);
    EXPECT_EQ(main[16].command, "animals");

    struct Case
    {
        const char* page;
        size_t count;
        size_t index;
        const char* icon;
        int32_t tool;
        const char* command;
        int32_t frame;
    };
    // The count catches an item added or lost, and the item at the index catches a changed order.
    // "build" has 12 items, for example, and number 7 must show frame 10 of its icon.
    const Case cases[] = {
        {"level", 6, 5, "editor_level_del", 0, "level_clear", 0},
        {"res", 12, 11, "bonus_fast_money", OBJ_ITEM, "bonus_fast_money", 0},
        {"build", 12, 7, "maroder_stop6", OBJ_MARAUDER_BASE, "", 10},
        {"man", 10, 5, "maroder_idle6", OBJ_MARAUDER, "barrier", 0},
        {"barrier", 11, 10, "part_fog", OBJ_BARRIER, "green_fog", 0},
        {"boat", 6, 5, "boat_fish_action1", OBJ_BOAT_ITEM, "fish", 5},
        {"water", 13, 8, "water0", 0, "gen_water0", 0},
        {"theme4", 31, 30, "theme4_tree29", OBJ_DECOR, "tree=theme4_tree29;-0.1;0.1;0.2", 0},
        {"animals", 6, 5, "vamir_cloud", OBJ_FLY_DECOR, "vamir_cloud", 0},
    };
    for (const Case& c : cases)
    {
        const std::vector<cLevelPaletteItem> items = LevelPalettePage(c.page);
        ASSERT_EQ(items.size(), c.count) << c.page;
        EXPECT_EQ(items[0].command, "second") << c.page << " starts with the way back";
        const cLevelPaletteItem& item = items[c.index];
        EXPECT_EQ(item.icon, c.icon) << c.page;
        EXPECT_EQ(item.tool, c.tool) << c.page;
        EXPECT_EQ(item.command, c.command) << c.page;
        EXPECT_EQ(item.frame, c.frame) << c.page;
    }
    // A page name that is not known gives an empty page, not an error.
    EXPECT_TRUE(LevelPalettePage("theme3").empty());
}

// A kind added to the kinds' table can be placed in the editor, with its picture for an icon.
TEST(LevelPaletteTest, EveryKindOfTheWorldIsOnAPage)
{
    std::vector<cLevelPaletteItem> items;
    for (const char* page : {"build", "barrier", "helicopter", "boat", "train"})
        for (const cLevelPaletteItem& item : LevelPalettePage(page))
            items.push_back(item);
    // Pointers into the kinds' tables, so buildings and barriers can be checked by one loop.
    std::vector<const cWorldKind*> kinds;
    for (const cWorldKind& kind : kBuildingKinds)
        kinds.push_back(&kind);
    for (const cWorldKind& kind : kBarrierKinds)
        kinds.push_back(&kind);
    for (const cWorldKind* kind : kinds)
    {
        // Both the type and the name must match, as the tool alone does not tell the kinds of one
        // type apart.
        const auto placing = std::find_if(items.begin(), items.end(), [kind](const cLevelPaletteItem& item) {
            return item.tool == kind->type && item.command == kind->name;
        });
        ASSERT_NE(placing, items.end()) << kind->name << " is on no page";
        // A kind with an empty sprite name has no picture to compare, so only its place on a page
        // is checked.
        if (*kind->sprite)
        {
            EXPECT_EQ(placing->icon, WorldKindSprite(*kind, 0, false)) << kind->name;
        }
    }
}

TEST_F(LevelEditorTest, EnteringShowsTheMainPageAndAPageItemBecomesTheTool)
{
    // The icons have to be there before the editor opens, because the palette leaves out items
    // without a sprite.
    AddIcons({"second", "res"});
    Enter();
    ASSERT_EQ(palette->GetCount(), 17u);

    level->SendEditorCommand(0, "res", 4);
    ASSERT_EQ(palette->GetCount(), 12u);
    // With a tool given, the command is kept as the type name of what will be placed, and the page
    // stays open with item 2 marked.
    level->SendEditorCommand(OBJ_ITEM, "wood", 2);
    EXPECT_EQ(level->GetTool(), OBJ_ITEM);
    EXPECT_EQ(level->GetToolTypeName(), "wood");
    EXPECT_TRUE(palette->IsSelected(2));

    level->SendEditorCommand(0, "second", 0);
    EXPECT_EQ(palette->GetCount(), 17u);
    // A spacer does nothing.
    level->SendEditorCommand(0, "", 6);
    EXPECT_EQ(palette->GetCount(), 17u);
}

TEST_F(LevelEditorTest, TheOverlayShowsTheLevelAndTheAreaLineOnlyWithTheAreaTool)
{
    AddFont("a_fontsystem9");
    Enter();
    const int plain = DrawnVertices();
    level->SetTool(cLevelWidget::kAreaTool);
    const int area = DrawnVertices();
    // The rubber band alone is one quad of 6 vertices, so anything above that comes from the
    // overlay.
    EXPECT_GT(plain, 6);
    EXPECT_GT(area, plain);
    level->SetInfo(false);
    EXPECT_EQ(DrawnVertices(), 6) << "only the rubber band is left in the batch";
}

TEST_F(LevelEditorTest, SaveWritesEveryLevelFileAndReportsOneThatIsReadOnly)
{
    Enter();
    player->SetCurrentLevel(3);
    Bush(100.0f, 100.0f)->SetName("first");
    Bush(300.0f, 200.0f)->SetTag("second");
    level->SetCellKind(2, 3, 2);
    // A read-only file is already in the way of level 7, so that one write fails. The levels after
    // it must be written all the same.
    WriteFile(LevelPath(7), "locked");
    ASSERT_EQ(chmod(LevelPath(7).c_str(), 0444), 0);
    // Gives the buffer a content different from the file, so an overwritten file would be noticed.
    app->GetLevelBuffer(7)->WriteInt(77);

    level->SendEditorCommand(0, "_save", 2);

    EXPECT_TRUE(LogHas(LevelPath(7))) << "the file that failed is named";
    EXPECT_EQ(ReadFile(LevelPath(7)), "locked");
    for (int i = 0; i < 41; ++i)
    {
        if (i == 7)
            continue;
        ASSERT_TRUE(Exists(LevelPath(i))) << i;
        // The files must match the buffers byte for byte, including those of levels that were not
        // edited.
        EXPECT_EQ(ReadFile(LevelPath(i)), Bytes(*app->GetLevelBuffer(i))) << i;
    }

    // The written scene loads back to the same scene.
    cByteBuffer file;
    ASSERT_EQ(ReadBinary(&file, cFilePath(LevelPath(3)), false), DATA_OK);
    cByteBuffer stored;
    // Saves the scene still on screen, to prove that the file holds the edits made since the start
    // and not an older buffer.
    level->SaveLevel(stored, 100);
    EXPECT_EQ(Bytes(file), Bytes(stored));
    level->LoadLevel(file, 100);
    // Two bushes and not four: loading replaces the scene instead of adding to it.
    ASSERT_EQ(level->GetLayer(5).size(), 2u);
    EXPECT_EQ(level->GetLayer(5)[0]->GetName(), "first");
    EXPECT_EQ(level->GetLayer(5)[1]->GetTag(), "second");
    EXPECT_EQ(level->GetCellKind(2, 3), 2);
    // Loading adds the level's markers once; from then on the scene stays as it is.
    cByteBuffer again;
    level->SaveLevel(again, 100);
    level->LoadLevel(again, 100);
    cByteBuffer third;
    level->SaveLevel(third, 100);
    EXPECT_EQ(Bytes(third), Bytes(again));
}

TEST_F(LevelEditorTest, TabAndRStartTheEditedSceneOver)
{
    Enter();
    player->SetCurrentLevel(2);
    // The colour is not part of the record: a loaded bush has the plain one.
    Bush(100.0f, 100.0f)->SetColor(0xFF00FF00, 0xFFFFFFFF);
    // R stores the scene in the level's buffer, loads it back and stays in the editor. The bush
    // survives, while its green colour is lost and so gives the reload away.
    level->OnEvent(WEVT_KEYDOWN, 'R');
    EXPECT_EQ(level->GetMode(), MODE_EDITOR);
    ASSERT_EQ(level->GetLayer(5).size(), 1u);
    EXPECT_EQ(level->GetLayer(5).front()->GetColor(), 0xFFFFFFFFu) << "loaded again from the buffer";
    EXPECT_GT(app->GetLevelBuffer(2)->Length(), 0u);

    Bush(200.0f, 100.0f);
    // The Tab key, which goes on to the game. The second bush was added after the last store, so
    // finding two shows that Tab stores the scene as well.
    level->OnEvent(WEVT_KEYDOWN, 9);
    EXPECT_EQ(level->GetMode(), MODE_GAME);
    EXPECT_EQ(level->GetLayer(5).size(), 2u);
}

TEST_F(LevelEditorTest, AnotherLevelOpensInTheEditorOnItsLevelPage)
{
    AddIcons({"second", "level"});
    Enter();
    player->SetCurrentLevel(0);
    Bush(100.0f, 100.0f);
    // There is no level before 0, so the number stays, but the scene is stored and loaded as for
    // any other change of level.
    level->SendEditorCommand(0, "level_prev", 1);
    EXPECT_EQ(player->currentLevel, 0) << "clamped";
    EXPECT_EQ(level->GetMode(), MODE_LOADING);
    // The level remembers through the loading mode that it is being edited, and so ends up in the
    // editor and not in the game.
    EXPECT_TRUE(level->IsEditing());
    EXPECT_EQ(Decors(), 1) << "level 0 stored and loaded again";

    // The limit makes a loading that does not finish fail the test instead of hanging it.
    for (int step = 0; step < 200 && level->GetMode() != MODE_EDITOR; ++step)
        level->Step();
    EXPECT_EQ(level->GetMode(), MODE_EDITOR);
    ASSERT_EQ(palette->GetCount(), 6u);
    // The first item leads back to the main page, which tells the level page from another one with
    // six items.
    auto* back = dynamic_cast<cEditorToolbarItemCtrl*>(palette->GetItem(0));
    EXPECT_EQ(back->itemName, "second");

    level->SendEditorCommand(0, "level_next", 2);
    EXPECT_EQ(player->currentLevel, 1);
    EXPECT_EQ(Decors(), 0) << "level 1 is empty";
}

TEST_F(LevelEditorTest, MovingTheLevelKeepsTheEditedSceneWithItsBuffer)
{
    Enter();
    level->SetLevelName("isle");
    struct Case
    {
        int from;
        const char* command;
        int to;
    };
    const int last = ScenarioLevelCount() - 1;
    // Up lowers the number by one and down raises it. At both ends of the scenario the level stays
    // where it is.
    const Case cases[] = {{5, "level_up", 4}, {0, "level_up", 0}, {last - 1, "level_down", last},
                          {last, "level_down", last}};
    for (const Case& c : cases)
    {
        player->SetCurrentLevel(c.from);
        // The pointer is compared, not the content: the buffer itself must move along. After
        // moving level 5 up, the buffer that was at 5 is found at 4.
        const cByteBuffer* edited = app->GetLevelBuffer(c.from);
        level->SendEditorCommand(0, c.command, 3);
        EXPECT_EQ(player->currentLevel, c.to) << c.command << " " << c.from;
        EXPECT_EQ(app->GetLevelBuffer(c.to), edited) << c.command << " " << c.from;
    }
    // The scene on screen was not loaded anew from another buffer, or its name would have changed.
    EXPECT_EQ(level->GetLevelName(), "isle");
}

TEST_F(LevelEditorTest, WaterTilesTheWholeWorldEachTime)
{
    AddSprite("water0", 1, 1.0f, 256.0f, 256.0f);
    Enter();
    level->SendEditorCommand(0, "gen_water0", 8);
    std::vector<cObject*> decors;
    // Twenty tiles of 256 x 256 cover the world.
    EXPECT_EQ(level->FindObjectsOfType(decors, OBJ_DECOR, 0), 20);
    EXPECT_EQ(decors.front()->GetTypeName(), "anim=water0");
    // A second call lays another 20 tiles over the first and does not replace them.
    level->SendEditorCommand(0, "gen_water0", 8);
    EXPECT_EQ(level->FindObjectsOfType(decors, OBJ_DECOR, 0), 40);
    // No sprite is registered for this one, so no tile is placed and the count stays at 40.
    level->SendEditorCommand(0, "gen_water2", 10);
    EXPECT_EQ(level->FindObjectsOfType(decors, OBJ_DECOR, -1), 40) << "no such sprite";
}

}  // namespace
