/*
 * Runs the map screen: it loads the scene from the map buffer, then sets ruins and points by the
 * active player's level records. Ruins over a level won earlier are hidden at once, while a fresh
 * win starts two timers, one on the ruin and one on the next point, which those objects then count
 * down themselves. Each activation also checks the two collection awards. The sea's sound is
 * restarted from a timer in the game step, and the editor's palette is a set of pages switched by
 * commands.
 */
#include "game/scene/MapWidget.h"

#include "engine/audio/Music.h"
#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "engine/base/TextUtils.h"
#include "engine/render/DeviceTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/Middle.h"
#include "game/framework/Player.h"
#include "game/framework/Tolvar.h"
#include "game/scene/MapDestr.h"
#include "game/scene/MapPoint.h"
#include "game/scene/RandomDraw.h"
#include "game/scene/SceneBuffer.h"
#include "game/scene/WeatherParticles.h"

namespace
{

// A nonzero tool is the type of object to place, with the command as its description. Tool 0
// places nothing: its command names the palette page to open.
struct cPaletteItem
{
    const char* icon;
    int tool;
    const char* command;
};

// A page opened from here has to be known in two more places: OnEditorCommand must accept its name
// and FillPalette must build it.
const cPaletteItem kMainPage[] = {
    {"map_ready", OBJ_MAP_POINT, ""},
    {"map_pt", OBJ_MAP_PATH, ""},
    {"map_back0_1", 0, "map_backs"},
    {"map_caustic", OBJ_DECOR, "anim=map_caustic"},
    {"map_tree00", 0, "map_tree0"},
    {"map_tree20", 0, "map_tree1"},
    {"map_clouds", OBJ_DECOR, "offset=map_clouds;-0.005;0"},
    {"map_cloud0", OBJ_FLY_DECOR, "map_cloud0"},
    {"editor_node", OBJ_PARTICLES_DECOR, "smoke"},
    {"editor_node", OBJ_PARTICLES_DECOR, "snow"},
    {"map_ship0", OBJ_DECOR, "wave=map_ship0;0.9;2;0.6;2;0.8;0.035"},
    {"map_ship1", OBJ_DECOR, "wave=map_ship1;0.9;2;0.6;2;0.8;0.035"},
    {"map_destr00", 0, "destroy"},
};
}  // namespace

cMapWidget::cMapWidget() : cMapBaseWidget("map")
{
    // The sea's caustic light.
    SetLayerBlend(1, BLEND_ADD);
}

// The scene has to be loaded before StartLevel, which looks for the ruins and points among its
// objects.
void cMapWidget::Activate()
{
    LoadSceneBuffer(*this, g_middle ? g_middle->GetMapBuffer() : nullptr);
    StartLevel();
    SetMode(MODE_LOADING);
    PlayMusic("music0");
    AwardCollections();
}

// Both flags start true and a single level can clear them. States 2, 4, 3 give bronze only, 4, 4,
// 4 give both, and one level at state 1 gives neither. A record shorter than the level count gives
// no award.
void cMapWidget::AwardCollections()
{
    const cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    const int count = g_middle ? g_middle->GetLevelCount() : 0;
    // Without levels there is nothing collected.
    if (!player || !g_tolvar || count <= 0 || static_cast<int>(player->levels.size()) < count)
        return;
    bool bronze = true;
    bool gold = true;
    for (int i = 0; i < count; ++i)
    {
        const int32_t state = player->levels[i].state;
        bronze = bronze && state >= 2 && state <= 4;
        gold = gold && state == 4;
    }
    if (bronze)
        g_tolvar->CompleteAchievement("achieve_bronze");
    if (gold)
        g_tolvar->CompleteAchievement("achieve_gold");
}

void cMapWidget::GetHintAvoid(const cHintPopup& popup, std::vector<rect>& own, std::vector<rect>& neighbours)
{
    if (popup.handle == 0)
        return;
    std::vector<cObject*> points;
    FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    for (cObject* object : points)
    {
        if (!object->GetAnimation())
            continue;  // a closed level shows nothing to keep clear
        // Point bounds are in world coordinates and are turned into screen ones for the popup. The
        // point whose hint has the popup's handle is its owner; the rest are neighbours.
        const rect area = WorldToScreenRect(object->GetBounds(-1));
        (static_cast<cMapPoint*>(object)->GetHint() == popup.handle ? own : neighbours).push_back(area);
    }
}

void cMapWidget::Deactivate()
{
    ClearWeatherParticles();
    m_sea.FadeOut();
    cMapBaseWidget::Deactivate();
}

void cMapWidget::SetLevelName(const std::string& name)
{
    cMapBaseWidget::SetLevelName(name);
    AddSceneShine();
    // Clamping repeats the edge texels instead of wrapping to the opposite side, which would show
    // as seams at the borders. Textures that aren't found are passed over.
    for (int i = 0; i < 4; ++i)
        if (vgk::cTexture* texture = FindTexture(Format("map%i", i)))
            texture->SetAddressMode(D3DTADDRESS_CLAMP);
    SetHintStyle("hint", "text", "frame");
}

// Works from the player's record each time, so it can run again for a scene already shown.
void cMapWidget::StartLevel()
{
    cMapBaseWidget::StartLevel();
    m_ambientTimer = 1.0f;
    // The sea sounds from the first moment; the timer's plays keep it going.
    m_sea.Play("ambi_sea");
    const cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    const auto* marks = dynamic_cast<const cPlayer*>(player);
    std::vector<cObject*> ruins;
    std::vector<cObject*> points;
    FindObjectsOfType(ruins, OBJ_MAP_DESTR, -1);
    FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    for (cObject* object : ruins)
    {
        // Each ruin is first put back to standing, and the checks below only take it away. It
        // therefore stays when there is no player, no name, no such level, or a state other than 2
        // to 4.
        auto* ruin = static_cast<cMapDestr*>(object);
        ruin->SetVisible(true);
        ruin->SetFadeTimer(0.0f);
        if (!player || ruin->GetName().empty())
            continue;
        const int32_t index = StrToInt(ruin->GetName().c_str());
        if (index < 0 || index >= static_cast<int32_t>(player->levels.size()))
            continue;
        const int32_t state = player->levels[index].state;
        if (state < 2 || state > 4)
            continue;
        // Marks exist only if the active player is a cPlayer; otherwise, or when the list is too
        // short, the win counts as an old one.
        const bool justWon = marks && index < static_cast<int32_t>(marks->levelMarks.size()) &&
                             marks->levelMarks[index] != 0;
        if (!justWon)
        {
            ruin->SetVisible(false);
            continue;
        }
        // The two timers fit together: the ruin is gone after 1.5 seconds, and the next point,
        // with 2.5, starts to show when its last second begins, at that same moment. Change them
        // together.
        ruin->SetFadeTimer(1.5f);
        for (cObject* point : points)
            if (static_cast<cMapPoint*>(point)->GetLevelIndex() == index + 1)
                static_cast<cMapPoint*>(point)->SetAppearTimer(2.5f);
    }
}

// The base class goes first, and ruins are made here only if it returned nothing. The new object
// is registered under the given id before it is returned.
cObject* cMapWidget::CreateObject(int type, int id)
{
    cObject* object = cMapBaseWidget::CreateObject(type, id);
    if (object || type != OBJ_MAP_DESTR)
        return object;
    object = new cMapDestr(this);
    AddObject(object, id);
    return object;
}

void cMapWidget::StepGame()
{
    cMapBaseWidget::StepGame();
    m_ambientTimer -= kFixedStep;
    if (m_ambientTimer < 0.0f)
    {
        // The next play comes 10 to 15 seconds later, at random, so the sound doesn't repeat in a
        // steady beat. After StartLevel the first wait is one second.
        m_ambientTimer = 10.0f + 5.0f * RandomFraction();
        m_sea.Play("ambi_sea");
    }
}

// Rebuilds the palette from nothing. "second" is the main page; the others begin with a button
// back to it. A name not tested for gets the page of ruins, which is how "destroy" arrives there.
void cMapWidget::FillPalette(const std::string& page)
{
    ClearPalette();
    if (page == "second")
    {
        for (const cPaletteItem& item : kMainPage)
            AddPaletteItem(item.icon, item.tool, item.command, 0);
        return;
    }
    AddPaletteItem("editor_back", 0, "second", 0);
    if (page == "map_backs")
        for (const char* back : {"map_back0_0", "map_back0_1", "map_back2_0", "map_back2_1"})
            AddPaletteItem(back, OBJ_DECOR, std::string("simple=") + back, 0);
    else if (page == "map_tree0" || page == "map_tree1")
    {
        const int first = page == "map_tree0" ? 0 : 20;
        const int last = page == "map_tree0" ? 19 : 32;
        for (int i = first; i <= last; ++i)
        {
            // Number 8 is left out, so the first page of trees offers 19 and the second, 20 to 32,
            // offers 13.
            if (i == 8)
                continue;
            const std::string icon = Format("map_tree%02i", i);
            AddPaletteItem(icon, OBJ_DECOR, Format("tree=%s;-0.1;0.1;0.2", icon), 0);
        }
    }
    else
        for (int i = 0; i < 20; ++i)
        {
            const std::string ruin = Format("map_destr%02i", i);
            AddPaletteItem(ruin, OBJ_MAP_DESTR, ruin, 0);
        }
}

// Takes only tool 0 with a known page name; the rest goes to the base class, so a page name
// missing from this list never reaches FillPalette.
int cMapWidget::OnEditorCommand(int tool, const std::string& command, int value)
{
    if (tool != 0 || (command != "second" && command != "map_backs" && command != "map_tree0" &&
                      command != "map_tree1" && command != "destroy"))
        return cMapBaseWidget::OnEditorCommand(tool, command, value);
    FillPalette(command);
    PlaySoundOnce("click");
    return 0;
}
