// The played level's editor: its overlay, its palette, the scene stored into its level buffer
// and written with every level file, the move to another level and the level order.
#include "game/scene/LevelWidget.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "engine/files/ByteBuffer.h"
#include "engine/log/Log.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/FontRegistry.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/scene/DecorTiles.h"
#include "game/scene/LevelPalette.h"

namespace
{
// Connects the editor's commands and keys to the level buffers held by g_middle. Palette commands
// are tried as level actions first and as palette pages second, and the base gets the rest. The
// active player's current level selects the buffer that both storing and reloading use, so a scene
// has to be stored before that number changes. CurrentLevelIndex is the common gate: it turns a
// missing player, level or buffer into -1, and its callers then leave the scene and buffers alone.
constexpr uint32_t kOverlayColor = 0xFF00C0FF;
constexpr int kTabKey = 9;

// Links a palette command to the sprite and lava flag handed to GenerateDecorTiles. A new
// generator needs just a row in the table below, as long as its command is not one RunLevelAction
// tests earlier.
struct cGenerator
{
    const char* action;
    const char* sprite;
    bool lava;
};
const cGenerator kGenerators[] = {
    {"gen_water0", "water0", false},
    {"gen_water1", "water1", false},
    {"gen_water2", "water2", false},
    {"gen_water3", "water3", false},
    {"gen_lava", "effect_lava_base", true},
};

const cGenerator* FindGenerator(const std::string& action)
{
    for (const cGenerator& generator : kGenerators)
        if (action == generator.action)
            return &generator;
    return nullptr;
}

// Null when there is no g_middle or it has no active player, so callers must test the result.
cPlayerBase* ActivePlayer()
{
    return g_middle ? g_middle->GetActivePlayer() : nullptr;
}
}  // namespace

void cLevelWidget::DrawEditor(cBatch* batch)
{
    // The base draws first, so the text lands on top of its overlay.
    cBaseWidget::DrawEditor(batch);
    if (!(m_editorFlags & EFLAG_SHOW_INFO))
        return;
    const auto found = g_fontRegistry.find("a_fontsystem9");
    const vgk::cFont* font = found != g_fontRegistry.end() ? found->second.get() : nullptr;
    if (!font)
        return;
    const cPlayerBase* player = ActivePlayer();
    SetBlendMode(BLEND_ALPHA, 0.0f);
    batch->Clear();
    batch->PushText(font, Format("Level: %i", player ? player->currentLevel : -1),
                    vec2{940.0f, 638.0f}, kOverlayColor);
    batch->PushText(font, Format("Name: '%s'", m_levelName), vec2{940.0f, 630.0f}, kOverlayColor);
    if (m_tool == kAreaTool)
        batch->PushText(font, "Area editing mode on. Some keys are disabled.", vec2{3.0f, 735.0f},
                        kOverlayColor);
    // The text has to be flushed while alpha blending is still on; the next call turns it off.
    batch->Flush();
    SetBlendMode(BLEND_OFF, 0.0f);
}

int cLevelWidget::OnEditorKeyDown(int key)
{
    // R starts the edited scene over without leaving the editor; Tab leaves for the game
    // first, so the game begins from the edited scene.
    if (key == 'R')
    {
        StoreLevel();
        ReloadLevel();
    }
    // R is passed on as well, after its reload, so the handler works on the freshly loaded scene.
    const int result = m_tool == kAreaTool ? EditCellKinds(key) : cBaseWidget::OnEditorKeyDown(key);
    if (key != kTabKey)
        return result;
    StoreLevel();
    ReloadLevel();
    return 0;
}

int cLevelWidget::OnEditorCommand(int tool, const std::string& command, int value)
{
    if (tool != 0)
        return cBaseWidget::OnEditorCommand(tool, command, value);
    // True means the name was recognised, not that anything changed: "level_next" without a player
    // still clicks and ends here.
    if (RunLevelAction(command))
    {
        PlaySoundOnce("click");
        return 0;
    }
    // A page clicks through the base, which has nothing more to do with its name.
    FillLevelPalette(command);
    return cBaseWidget::OnEditorCommand(tool, command, value);
}

bool cLevelWidget::FillLevelPalette(const std::string& page)
{
    // The page is looked up before the palette is cleared, so an unknown name leaves the current
    // palette in place.
    const std::vector<cLevelPaletteItem> items = LevelPalettePage(page);
    if (items.empty())
        return false;
    ClearPalette();
    for (const cLevelPaletteItem& item : items)
        AddPaletteItem(item.icon, item.tool, item.command, item.frame);
    return true;
}

bool cLevelWidget::RunLevelAction(const std::string& action)
{
    if (action == "_save")
    {
        // SaveLevelFiles works from the level buffers, so the scene must be put into its own
        // buffer first or the latest edits would be left out.
        StoreLevel();
        if (g_middle)
            g_middle->SaveLevelFiles();
    }
    else if (action == "level_prev" || action == "level_next")
    {
        // Must come before SetCurrentLevel, because StoreLevel writes to whichever level is
        // current. Going from level 4 to 5 in the other order would put scene 4 into buffer 5.
        StoreLevel();
        cPlayerBase* player = ActivePlayer();
        if (!player)
            return true;
        // Set before the reload so that IsEditing already answers true while the new level loads
        // and starts. StepLoading later sees the flag and goes back to the editor.
        m_openInEditor = true;
        player->SetCurrentLevel(player->currentLevel + (action == "level_next" ? 1 : -1));
        ReloadLevel();
        SetMode(MODE_LOADING);
    }
    else if (action == "level_up" || action == "level_down")
    {
        cPlayerBase* player = ActivePlayer();
        // A negative level is refused here because the cast below would turn it into a huge index.
        if (!player || !g_middle || player->currentLevel < 0)
            return true;
        const unsigned index = static_cast<unsigned>(player->currentLevel);
        // The index returned by the move becomes the current level. The scene is not reloaded,
        // since only the order of levels changes.
        player->SetCurrentLevel(static_cast<int>(action == "level_up" ? g_middle->MoveLevelUp(index)
                                                                      : g_middle->MoveLevelDown(index)));
    }
    else if (const cGenerator* generator = FindGenerator(action))
        GenerateDecorTiles(*this, generator->sprite, generator->lava);
    // "level_clear" is only the click.
    else if (action != "level_clear")
        return false;
    return true;
}

int cLevelWidget::CurrentLevelIndex(const char* what, bool needsRecord) const
{
    const cPlayerBase* player = ActivePlayer();
    const int index = player ? player->currentLevel : -1;
    const int count = g_middle ? static_cast<int>(g_middle->GetLevelCount()) : 0;
    // The range test guards the cast and also g_middle, since the count is 0 without it. With 12
    // levels, 0 to 11 pass, while 12 or -1 gives a null buffer and ends in the warning below.
    const cByteBuffer* buffer =
        index >= 0 && index < count ? g_middle->GetLevelBuffer(static_cast<unsigned>(index)) : nullptr;
    if (!buffer)
    {
        Log("cLevelWidget", "^5", "Can't %s level %i: no such level", what, index);
        return -1;
    }
    // An empty buffer is a level file that was never there (the file layer said so): played,
    // it could never end.
    if (needsRecord && buffer->Length() == 0)
    {
        Log("cLevelWidget", "^6", "Level %i has no record, back to the map", index);
        return -1;
    }
    return index;
}

void cLevelWidget::StoreLevel()
{
    // An empty buffer is accepted, so a level without a record can receive its first one. An index
    // of 0 or more also means that g_middle and the buffer exist, which is why neither is tested
    // again.
    const int index = CurrentLevelIndex("store", false);
    if (index >= 0)
        SaveLevel(*g_middle->GetLevelBuffer(static_cast<unsigned>(index)),
                  g_middle->GetLevelVersion());
}

bool cLevelWidget::ReloadLevel()
{
    const int index = CurrentLevelIndex("load", false);
    if (index < 0)
        return false;
    LoadLevel(*g_middle->GetLevelBuffer(static_cast<unsigned>(index)), g_middle->GetLevelVersion());
    // False has two meanings for the caller: with no such level the old scene is untouched, but
    // when the start is refused here the scene has already been replaced and is simply not
    // started.
    if (!CanStartLoadedLevel())
        return false;
    StartLevel();
    return true;
}
