/*
 * Runs the map screen, where points stand for levels and a click on one makes it the player's
 * current level. Activate loads the scene from the map buffer, and StartLevel then copies level
 * states from the active player onto the points. The copy goes one way, so StartLevel has to run
 * again after the player's levels change. Deactivate and the editor's save command write the scene
 * back to the same buffer. While editing, a newly placed point receives the first level index no
 * other named point uses.
 */
#include "game/scene/MapBaseWidget.h"

#include "engine/audio/Sound.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/scene/MapPath.h"
#include "game/scene/MapPoint.h"
#include "game/scene/SceneBuffer.h"

namespace
{
constexpr int kKeyF2 = 113;
}

void cMapBaseWidget::Activate()
{
    // Loading comes first because StartLevel looks for the points and the path among the scene's
    // objects.
    LoadSceneBuffer(*this, g_middle ? g_middle->GetMapBuffer() : nullptr);
    StartLevel();
    SetMode(MODE_LOADING);
}

void cMapBaseWidget::Deactivate()
{
    SaveSceneBuffer(*this, g_middle ? g_middle->GetMapBuffer() : nullptr);
    cBaseWidget::Deactivate();
}

void cMapBaseWidget::StartLevel()
{
    cBaseWidget::StartLevel();
    const cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    std::vector<cObject*> points;
    FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    for (cObject* object : points)
    {
        auto* point = static_cast<cMapPoint*>(object);
        // Points are reset first, so one without a name, without a player or with an index outside
        // the player's levels stays at state 0.
        point->SetState(0);
        point->SetAppearTimer(0.0f);
        if (!player || point->GetName().empty())
            continue;
        const int32_t index = point->GetLevelIndex();
        if (index < 0 || index >= static_cast<int32_t>(player->levels.size()))
            continue;
        point->SetState(player->levels[index].state);
        point->SetCurrent(index == player->currentLevel);
    }
    std::vector<cObject*> paths;
    // Built after the points have their states; only the first path found is used.
    if (FindObjectsOfType(paths, OBJ_MAP_PATH, -1) > 0)
        static_cast<cMapPath*>(paths[0])->BuildPath();
}

int cMapBaseWidget::OnGameEvent(int event, intptr_t data)
{
    // Works only with the editor switch on. Levels in state 0 are raised to 1, others keep their
    // state, and StartLevel brings the change onto the points. The key still goes on to the base
    // class.
    if (event == WEVT_KEYDOWN && data == kKeyF2 && g_middle && g_middle->m_editorSwitch != 0)
    {
        if (cPlayerBase* player = g_middle->GetActivePlayer())
            for (cPlayerLevel& level : player->levels)
                if (level.state == 0)
                    level.state = 1;
        StartLevel();
    }
    return cBaseWidget::OnGameEvent(event, data);
}

int cMapBaseWidget::OnModeEntered()
{
    if (g_middle)
        g_middle->OpenWindow("map", 1);
    return cBaseWidget::OnModeEntered();
}

int cMapBaseWidget::OnModeLeaving()
{
    return CloseSceneWindows();
}

int cMapBaseWidget::OnObjectClicked(cObject* object)
{
    // Only map points choose a level; anything else hit on the map is left alone.
    if (!object || !object->IsKindOf(OBJ_MAP_POINT))
        return 0;
    std::vector<cObject*> points;
    FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    // Clears the mark on the other points in the same pass, so that only the clicked one is
    // current.
    for (cObject* point : points)
        static_cast<cMapPoint*>(point)->SetCurrent(point == object);
    if (cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr)
        player->SetCurrentLevel(static_cast<cMapPoint*>(object)->GetLevelIndex());
    return 0;
}

int cMapBaseWidget::OnEditorEvent(int event, intptr_t data)
{
    // Entering sets each point to state 1; leaving fetches the player's states again.
    if (event == WEVT_MODE_LEAVE)
        StartLevel();
    else if (event == WEVT_MODE_ENTER)
    {
        std::vector<cObject*> points;
        FindObjectsOfType(points, OBJ_MAP_POINT, -1);
        for (cObject* point : points)
            point->SetState(1);
    }
    return cBaseWidget::OnEditorEvent(event, data);
}

int cMapBaseWidget::OnEditorMouseDown(int button)
{
    // The base class goes first, as the code below reads the selection it leaves.
    const int reply = cBaseWidget::OnEditorMouseDown(button);
    if (m_tool != OBJ_MAP_POINT || m_selection.empty() || !m_selection[0]->IsKindOf(OBJ_MAP_POINT))
        return reply;
    auto* placed = static_cast<cMapPoint*>(m_selection[0]);
    const int count = g_middle ? g_middle->GetLevelCount() : 0;
    std::vector<bool> used(static_cast<size_t>(count > 0 ? count : 0), false);
    std::vector<cObject*> points;
    FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    for (cObject* object : points)
    {
        const auto* point = static_cast<cMapPoint*>(object);
        const int32_t index = point->GetLevelIndex();
        // The placed point itself is left out, so its present index does not count as taken. With
        // 5 levels and 0, 1 and 3 in use it gets 2; if all are taken it keeps the index it has.
        if (point != placed && !point->GetName().empty() && index >= 0 && index < count)
            used[index] = true;
    }
    for (int i = 0; i < count; ++i)
        if (!used[i])
        {
            placed->SetLevelIndex(i);
            break;
        }
    return reply;
}

int cMapBaseWidget::OnEditorCommand(int tool, const std::string& command, int value)
{
    if (tool != 0 || command != "_save")
        return cBaseWidget::OnEditorCommand(tool, command, value);
    // The buffer has to hold the present scene before SaveMapFile is called.
    SaveSceneBuffer(*this, g_middle ? g_middle->GetMapBuffer() : nullptr);
    if (g_middle)
        g_middle->SaveMapFile();
    PlaySoundOnce("click");
    return 0;
}
