/*
 * Adds music, shine and an editor palette to the menu scene, leaving saving and windows to the
 * base class. The palette has a main page of decor and a page of trees, and each item carries the
 * text that describes the object to place.
 */
#include "game/scene/MenuWidget.h"

#include "engine/audio/Music.h"
#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "game/framework/Middle.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/SceneBuffer.h"
#include "game/scene/WeatherParticles.h"

namespace
{
// The decor of the palette's main page; each icon is the sprite its text names.
const char* const kDecor[] = {
    "simple=menu_back",
    "offset=menu_clouds;-0.005;0",
    "simple=menu_island_right",
    "simple=menu_island_left",
    "anim=menu_tornado",
    "fade=menu_light;0.2",
    "simple=menu_people",
    "anim=menu_eye",
    "anim=menu_money",
    "wave=menu_arm;0;0;0;0;1.2;0.035",
    "wave=menu_leg;0;0;0;0;1.2;0.035",
    "simple=menu_wood",
    "simple=menu_clock",
    "simple=menu_head",
    "simple=menu_paper",
    "vx5_coffee=menu_coffee",
    "wave=menu_ship;0.9;2;0.6;2;0.8;0.035",
    "wave=menu_bottle;0.9;2;0.6;2;0.8;0.035",
    "anim=menu_frog",
    "anim=menu_crawler",
    "simple=menu_helicopter",
    "anim=menu_screw",
};

// "kind=sprite;..." gives "sprite".
std::string SpriteOf(const std::string& decor)
{
    // For "fade=menu_light;0.2" the name starts at 5 and the semicolon is at 15, giving the ten
    // letters of "menu_light". Without a semicolon the count is huge and substr stops at the end
    // of the text.
    const size_t start = decor.find('=') + 1;
    return decor.substr(start, decor.find(';', start) - start);
}
}  // namespace

void cMenuWidget::Activate()
{
    PlayMusic("music0");
    LoadSceneBuffer(*this, g_middle ? g_middle->GetMenuBuffer() : nullptr);
    // Named with its class, this call skips virtual dispatch: an override of StartLevel in a
    // derived class would not run from here.
    cBaseWidget::StartLevel();
    SetMode(MODE_LOADING);
}

void cMenuWidget::Deactivate()
{
    ClearWeatherParticles();
    cMenuBaseWidget::Deactivate();
}

void cMenuWidget::SetLevelName(const std::string& name)
{
    cMenuBaseWidget::SetLevelName(name);
    AddSceneShine();
}

int cMenuWidget::OnEditorCommand(int tool, const std::string& command, int value)
{
    // Only these two page names with tool 0 are handled here; "_save" and the rest go on to the
    // base class.
    if (tool != 0 || (command != "second" && command != "menu_tree"))
        return cMenuBaseWidget::OnEditorCommand(tool, command, value);
    ClearPalette();
    if (command == "second")
    {
        for (const char* decor : kDecor)
            AddPaletteItem(SpriteOf(decor), OBJ_DECOR, decor, 0);
        AddPaletteItem("menu_tree0", 0, "menu_tree", 0);
    }
    else
    {
        AddPaletteItem("editor_back", 0, "second", 0);
        for (int i = 0; i < 8; ++i)
        {
            const std::string icon = Format("menu_tree%i", i);
            AddPaletteItem(icon, OBJ_DECOR, Format("tree=%s;-0.1;0.1;0.2", icon), 0);
        }
    }
    PlaySoundOnce("click");
    return 0;
}
