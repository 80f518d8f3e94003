/*
 * Registers the fixed achievement table with cMiddle, looks entries up by id and fills the
 * "level_achieve" window when one is to be shown. An entry's position in m_achievements is its
 * index, so the order of registration decides what FindAchievement returns. PopupAchieve does not
 * consult that list: its caller passes the sprite name and title key directly.
 */
#include "game/framework/Achievements.h"

#include "engine/gui/GUI.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Ctrl.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "engine/render/Texture.h"
#include "game/framework/BaseWF.h"

// A row too few still compiles and leaves a blank last entry that gets registered too; a row too
// many does not compile. Change kAchievementCount together with the rows.
const cAchievementInfo kAchievements[kAchievementCount] = {
    {"achieve_helicopter", "achieve_helicopter_d", 30},
    {"achieve_medic", "achieve_medic_d", 40},
    {"achieve_marauder", "achieve_marauder_d", 30},
    {"achieve_money", "achieve_money_d", 10},
    {"achieve_food", "achieve_food_d", 20},
    {"achieve_wood", "achieve_wood_d", 10},
    {"achieve_dynamit", "achieve_dynamit_d", 40},
    {"achieve_gas", "achieve_gas_d", 10},
    {"achieve_gold", "achieve_gold_d", 60},
    {"achieve_boat", "achieve_boat_d", 20},
    {"achieve_chip", "achieve_chip_d", 20},
    {"achieve_firefighter", "achieve_firefighter_d", 30},
    {"achieve_wood_barrier", "achieve_wood_barrier_d", 10},
    {"achieve_person", "achieve_person_d", 30},
    {"achieve_bridge_auto", "achieve_bridge_auto_d", 40},
    {"achieve_stone_barrier", "achieve_stone_barrier_d", 30},
    {"achieve_bronze", "achieve_bronze_d", 50},
    {"achieve_rabbit", "achieve_rabbit_d", 20},
};

void RegisterAchievements(cMiddle& middle)
{
    for (const cAchievementInfo& info : kAchievements)
        middle.AddAchievement(info.id, info.descriptionKey, info.points);
}

void cMiddle::AddAchievement(const std::string& id, const std::string& descriptionKey,
                             int32_t points)
{
    // Appends without looking for duplicates; for a repeated id FindAchievement finds the earliest
    // entry.
    m_achievements.push_back(cAchievementInfo{id, descriptionKey, points});
}

unsigned cMiddle::GetAchievementCount()
{
    return static_cast<unsigned>(m_achievements.size());
}

unsigned cMiddle::FindAchievement(const std::string& id)
{
    for (size_t i = 0; i < m_achievements.size(); ++i)
        if (m_achievements[i].id == id)
            return static_cast<unsigned>(i);
    // An unknown id gives the count, 18 after one registration of the table, so compare with
    // GetAchievementCount before indexing.
    return static_cast<unsigned>(m_achievements.size());
}

void cMiddle::PopupAchieve(const std::string& sprite, const std::string& titleKey)
{
    const char* sender = "cBaseWidget::PopupAchieve";
    // FindControl names what is missing before the line of our own.
    vgk::cCtrl* image = FindControl("level_achieve", "image");
    vgk::cCtrl* name = FindControl("level_achieve", "name");
    cGUI* gui = g_game ? g_game->GetGUI() : nullptr;
    // Tested only after both lookups, so that each missing control gets its own log line.
    if (!gui || !image || !name)
    {
        Log(sender, "^5", "can't find some of window's elements");
        return;
    }
    const cSpriteInfoEx info = GetSpriteInfoEx(sprite);
    if (!info.texture)
    {
        Log(sender, "^5", "icon not found");
        return;
    }
    if (!info.texture->GetColorFile().IsEmpty() && !info.texture->IsWanted())
        info.texture->SetWanted(true);
    info.texture->Apply();
    image->SetTexture(info.texture->GetName(), 0);
    if (info.uv && info.frameCount > 0)
        image->SetUVRect(info.uv[0].x, info.uv[0].y, info.uv[0].w, info.uv[0].h, 0);
    // An unknown key blanks the title instead of leaving the previous achievement's text.
    const auto text = gLocaleTable->find(titleKey);
    name->SetText(text == gLocaleTable->end() ? std::string() : text->second, 0);
    // Shown last: the failures above return before the window can appear half filled.
    gui->ShowWnd("level_achieve");
}
