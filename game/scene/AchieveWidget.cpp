/*
 * Sets up the achievements wall, draws its fixed layer and scroll chevrons, and builds the wall in
 * the editor. SetLevelName fixes the world's size, scroll, font and sun rays, on which the later
 * drawing relies; Deactivate clears the rays again. GetChevrons works out from scroll and zoom
 * which arrows are due, and OnDrawOverlay paints them. The palette offers commands that come back
 * through OnEditorCommand to lay out medals or stack the wall.
 */
#include "game/scene/AchieveWidget.h"

#include "engine/audio/Sound.h"
#include "engine/render/Batch.h"
#include "engine/render/DeviceTexture.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/Middle.h"
#include "game/scene/Achieve.h"
#include "game/scene/SceneBuffer.h"
#include "game/scene/WeatherParticles.h"

#include <utility>

namespace
{
const char* const kWallDecor[] = {
    "anim=achieve_0",
    "anim=achieve_2",
    "anim=achieve_3",
    "wave=achieve_4;0.0;0;0.0;0;0.8;0.035",
    "wave=achieve_5;0.0;0;0.0;0;0.8;0.035",
    "anim=achieve_6",
    "wave=achieve_1;0.0;0;0.0;0;0.8;0.035",
    "anim=achieve_7",
    "anim=achieve_8",
    "anim=achieve_9",
    "anim=achieve_10",
    "anim=achieve_11",
    "anim=achieve_12",
};

// Takes the text between '=' and the first ';': "wave=achieve_4;0.0;..." gives "achieve_4".
// Without a ';' the count is huge and substr stops at the end, so "anim=achieve_0" gives
// "achieve_0".
std::string SpriteOf(const std::string& decor)
{
    const size_t start = decor.find('=') + 1;
    return decor.substr(start, decor.find(';', start) - start);
}
}  // namespace

void cAchieveWidget::Deactivate()
{
    ClearWeatherParticles();
    cAchieveBaseWidget::Deactivate();
}

void cAchieveWidget::SetLevelName(const std::string& name)
{
    cAchieveBaseWidget::SetLevelName(name);
    SetWorldSize(1024.0f, 1800.0f);
    // 1920 lies above the 1800 high world, so the view is sent to the top.
    SetScroll(0.0f, 1920.0f);
    m_edgeMargins.top = 180.0f;
    m_edgeMargins.bottom = 50.0f;
    SetHintStyle("hint", "text", "frame");
    // Clamping keeps filtering at the picture's edge from mixing in its opposite side.
    if (vgk::cTexture* wall = FindTexture("achieve1"))
        wall->SetAddressMode(D3DTADDRESS_CLAMP);
    const auto font = g_fontRegistry.find("tmpCalibriBold25");
    // The registry owns the font; a missing one leaves null, and the medals then draw no points.
    m_medalFont = font != g_fontRegistry.end() ? font->second.get() : nullptr;
    AddSceneShine();
}

void cAchieveWidget::OnDrawLayer(cBatch*, int layer)
{
    // Layer 8 stays on the screen while the wall scrolls under it.
    if (!g_render)
        return;
    // The call for layer 7 drops the view and the one for layer 8 puts it back, so what is drawn
    // between them ignores the scroll.
    if (layer == 7)
        g_render->SetTransform(mat4(), TRANSFORM_WORLD);
    else if (layer == 8)
        g_render->SetTransform(m_view, TRANSFORM_WORLD);
}

std::vector<cAchieveWidget::cChevron> cAchieveWidget::GetChevrons() const
{
    // Between the right column of medals (to x 860) and the screen's edge.
    constexpr float kX = 942.0f;
    // Half the 768 high screen in world units. At zoom 1 the lower chevron shows above scroll 385
    // and the upper one below 1415; the spare unit keeps rounding from showing one at the very
    // end.
    const float half = 384.0f / m_zoom;
    std::vector<cChevron> shown;
    if (m_scroll.y - half > 1.0f)
        shown.push_back({vec2{kX, 36.0f}, -1.0f});
    if (m_scroll.y + half < m_worldSize.y - 1.0f)
        shown.push_back({vec2{kX, 660.0f}, 1.0f});
    return shown;
}

void cAchieveWidget::OnDrawOverlay(cBatch* batch)
{
    cAchieveBaseWidget::OnDrawOverlay(batch);
    const rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    for (const cChevron& chevron : GetChevrons())
    {
        const vec2 c = chevron.centre;
        batch->PushCircle(nullptr, uv, c, kChevronRadius, 24, 0.0f, 6.2831855f, 0xB0101822u);
        // Direction flips the arrow: at centre y 660 pointing up, the tip is at 669 and the arms
        // start at 651.
        const float tipY = c.y + 9.0f * chevron.direction, armY = c.y - 9.0f * chevron.direction;
        // The wide dark stroke goes first, so the narrower one on top leaves a rim of 2 on either
        // side.
        for (const auto& [width, color] : {std::pair{10.0f, 0xFF101822u}, std::pair{6.0f, 0xFFF2B33Du}})
        {
            batch->PushLine(uv, vec2{c.x - 18.0f, armY}, vec2{c.x, tipY}, width, color);
            batch->PushLine(uv, vec2{c.x + 18.0f, armY}, vec2{c.x, tipY}, width, color);
        }
    }
}

void cAchieveWidget::FillPalette()
{
    ClearPalette();
    // These two carry 0 and the command words that OnEditorCommand answers itself; the decor items
    // below carry OBJ_DECOR.
    AddPaletteItem("editor_level_add", 0, "achieve", 0);
    AddPaletteItem("editor_road", 0, "back", 0);
    for (const char* decor : kWallDecor)
        AddPaletteItem(SpriteOf(decor), OBJ_DECOR, decor, 0);
}

void cAchieveWidget::LayOutMedals()
{
    std::vector<cObject*> old;
    FindObjectsOfType(old, OBJ_ACHIEVE, -1);
    // The medals were gathered in a list first, so removing them does not disturb the search.
    for (cObject* medal : old)
        RemoveObject(medal);
    if (!g_middle)
        return;
    float x = 260.0f;
    float y = 250.0f;
    for (const cAchievementInfo& info : g_middle->GetAchievements())
    {
        cObject* medal = CreateObject(OBJ_ACHIEVE, 0);
        if (!medal)
            return;
        // The id becomes the type name by which StartLevel finds the achievement; until that runs,
        // a new medal has no index.
        medal->Init(info.id);
        medal->SetPositionXY(x, m_worldSize.y - y);
        SetObjectLayer(medal, 6);
        x += 250.0f;
        // Columns stand at 260, 510 and 760; 1010 is past 1024 - 260 = 764, so the fourth medal
        // starts a new row, 270 lower.
        if (x > m_worldSize.x - 260.0f)
        {
            x = 260.0f;
            y += 270.0f;
        }
    }
}

void cAchieveWidget::StackWall()
{
    for (float y = 0.0f; y < m_worldSize.y;)
    {
        cObject* piece = CreateObject(OBJ_DECOR, 0);
        if (!piece)
            return;
        piece->Init("simple=achieve_wall");
        piece->SetPositionXY(84.0f, y);
        SetObjectLayer(piece, 0);
        const float height = piece->GetBounds(-1).h;
        // A missing wall sprite has no height: one piece, not an endless stack.
        if (!(height > 0.0f))
            return;
        // Pieces follow at their measured height: at 600 they stand at 0, 600 and 1200 in a world
        // of 1800.
        y += height;
    }
}

int cAchieveWidget::OnEditorCommand(int tool, const std::string& command, int value)
{
    // The final else below takes whatever passes this test as "back", so a new command needs a
    // place in both.
    if (tool != 0 || (command != "second" && command != "achieve" && command != "back"))
        return cAchieveBaseWidget::OnEditorCommand(tool, command, value);
    if (command == "second")
        FillPalette();
    else if (command == "achieve")
        LayOutMedals();
    else
        StackWall();
    PlaySoundOnce("click");
    return 0;
}
