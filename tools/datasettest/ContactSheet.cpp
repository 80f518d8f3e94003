#include "tools/datasettest/ContactSheet.h"

#include "engine/render/Batch.h"
#include "engine/render/Texture.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/WorldKinds.h"
#include "game/world/ResourceText.h"
#include "tools/datagen/ArtCatalogue.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
struct cSheetItem
{
    std::string sprite;
    int frame;
    bool onWater;  // a bridge site, drawn over a strip of river
};

// Every kind of the world's table: three buildings a row, each standing and broken, keep the top
// right corner free for the goal panels; the barriers follow the third row's buildings and the
// bridges, each unbuilt and built, the last row's.
const std::vector<std::vector<cSheetItem>>& WorldRows()
{
    static const std::vector<std::vector<cSheetItem>> rows = [] {
        std::vector<std::vector<cSheetItem>> r;
        for (size_t i = 0; i < std::size(kBuildingKinds); ++i)
        {
            if (i % 3 == 0)
                r.emplace_back();
            const cWorldKind& kind = kBuildingKinds[i];
            r.back().push_back({WorldKindSprite(kind, 0, false), 0, false});
            if (kind.breaks)
                r.back().push_back({WorldKindSprite(kind, 0, true), 0, false});
        }
        for (const cWorldKind& kind : kBarrierKinds)
        {
            if (!*kind.sprite)
                continue;
            if (kind.barrier.role != BARRIER_BRIDGE)
                r[2].push_back({kind.sprite, 0, false});
            else
                for (int frame : {0, 3})
                    r.back().push_back({kind.sprite, frame, true});
        }
        return r;
    }();
    return rows;
}

const std::vector<std::string>& Speakers()
{
    static const std::vector<std::string> speakers = {"mayor",   "boss",  "pilot", "worker0", "worker1",
                                                      "captain", "medic", "cop",   "marauder"};
    return speakers;
}

constexpr float kGap = 8.0f;
constexpr uint32_t kPanel = 0xFF1E2B3Cu;
constexpr float kTop = 64.0f;  // below the level's top bar
constexpr uint32_t kGrass = 0xFF5FA04Au;
constexpr uint32_t kRiver = 0xFF2F6FA8u;

// The overlay's y runs up from the bottom of the screen; the pages are laid out from the top.
rect FromTop(const rect& area)
{
    return rect{area.x, 768.0f - area.y - area.h, area.w, area.h};
}

void Fill(cBatch* batch, const rect& area, uint32_t argb)
{
    batch->PushQuad(nullptr, rect{0.0f, 0.0f, 1.0f, 1.0f}, FromTop(area), argb);
}

// Draws the frame with its top-left corner at the point; answers its size (zero when missing).
vec2 DrawFrame(cBatch* batch, const cSheetItem& item, const vec2& at)
{
    const cSpriteInfoEx sprite = g_middle->GetSpriteInfoEx(item.sprite);
    if (!sprite.texture || item.frame >= sprite.frameCount)
        return vec2{0.0f, 0.0f};
    const vec2 size = sprite.sizes[item.frame];
    if (item.onWater)
    {
        // The river runs across the bridge, its banks under the bridge's ends.
        const bool along = size.x > size.y;
        const float length = std::max(size.x, size.y);
        Fill(batch,
             along ? rect{at.x + 8.0f, at.y - 6.0f, length - 16.0f, size.y + 12.0f}
                   : rect{at.x - 6.0f, at.y + 8.0f, size.x + 12.0f, length - 16.0f},
             kRiver);
    }
    batch->PushQuadSnapped(sprite.texture, sprite.uv[item.frame], FromTop(rect{at.x, at.y, size.x, size.y}),
                           0xFFFFFFFFu);
    return size;
}

void DrawWorld(cBatch* batch)
{
    float y = kTop;
    for (const std::vector<cSheetItem>& row : WorldRows())
    {
        float x = kGap, height = 0.0f;
        for (const cSheetItem& item : row)
        {
            const vec2 size = DrawFrame(batch, item, vec2{x, y + (item.onWater ? 8.0f : 0.0f)});
            x += size.x + kGap;
            height = std::max(height, size.y);
        }
        y += height + kGap * 2;
    }
}

void DrawFaces(cBatch* batch)
{
    const float size = 160.0f;
    for (size_t i = 0; i < Speakers().size(); ++i)
    {
        const vec2 at{kGap + (i % 5) * (size + kGap * 3), kTop + 16.0f + (i / 5) * (size + kGap * 2)};
        DrawFrame(batch, {"speech_" + Speakers()[i] + "_face", 0, false}, at);
    }
}

// The goal icons on the dark panel they sit on in play, then the medals of the achievements.
void DrawIcons(cBatch* batch)
{
    const std::vector<std::string>& goals = datagen::GoalIconNames();
    // Ten a row keep the top right corner free for the goal panels.
    const size_t perRow = 10;
    const float icon = 64.0f;
    const float rows = static_cast<float>((goals.size() + perRow - 1) / perRow);
    Fill(batch, rect{0.0f, kTop, 1024.0f, rows * (icon + kGap) + kGap}, kPanel);
    for (size_t i = 0; i < goals.size(); ++i)
        DrawFrame(batch, {goals[i], 0, false},
                  vec2{kGap + (i % perRow) * (icon + kGap * 2), kTop + kGap + (i / perRow) * (icon + kGap)});
    const std::vector<std::string>& medals = datagen::AchievementIds();
    const float medal = 128.0f, top = kTop + rows * (icon + kGap) + kGap * 3;
    for (size_t i = 0; i < medals.size(); ++i)
        DrawFrame(batch, {medals[i], 0, false},
                  vec2{kGap + (i % 7) * (medal + kGap * 2), top + (i / 7) * (medal + kGap)});
}

std::vector<std::string> SheetSprites()
{
    std::vector<std::string> names;
    for (const auto& row : WorldRows())
        for (const cSheetItem& item : row)
            names.push_back(item.sprite);
    for (const std::string& speaker : Speakers())
        names.push_back("speech_" + speaker + "_face");
    for (const auto* list : {&datagen::GoalIconNames(), &datagen::AchievementIds()})
        names.insert(names.end(), list->begin(), list->end());
    return names;
}
}  // namespace

std::string ContactSheetName(int page)
{
    static const char* const kNames[kContactSheetPages] = {"contact_world", "contact_faces", "contact_icons"};
    return page >= 0 && page < kContactSheetPages ? kNames[page] : "";
}

void PrepareContactSheet(cBaseWidget& level)
{
    for (const std::string& name : SheetSprites())
        if (vgk::cTexture* texture = g_middle->GetSpriteInfoEx(name).texture)
        {
            texture->SetWanted(true);
            texture->Apply();
        }
    cResources price(4), have(4);
    price.amounts = {20, 30, 40, 50};
    have.amounts = {100, 100, 100, 10};  // the gas in the shortfall colour
    level.AddHintAt("Price: " + ResourcesToCostText(price, have), vec2{560.0f, 40.0f});
}

void DrawContactSheet(cBatch* batch, int page)
{
    if (!batch || !g_middle)
        return;
    Fill(batch, rect{0.0f, 0.0f, 1024.0f, 768.0f}, kGrass);
    if (page == 0)
        DrawWorld(batch);
    else if (page == 1)
        DrawFaces(batch);
    else
        DrawIcons(batch);
}
