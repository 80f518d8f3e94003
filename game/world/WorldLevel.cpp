/*
 * Extends the scene level with the world's own objects: creation falls back to the world factory
 * when the scene does not know the type, and an item placed in the editor is tied to the building
 * under it.
 */
#include "game/world/WorldLevel.h"

#include "game/world/Build.h"
#include "game/world/Item.h"

cWorldLevel* g_vamirWidget = nullptr;

cObject* cWorldLevel::CreateObject(int type, int id)
{
    if (cObject* object = cLevelWidget::CreateObject(type, id))
        return object;
    cObject* object = NewWorldObject(this, type);
    if (!object)
        return nullptr;
    GetStationSlots().Register(object, type);
    AddObject(object, id);
    return object;
}

int cWorldLevel::OnEditorMouseDown(int button)
{
    const int result = cLevelWidget::OnEditorMouseDown(button);
    cItem* item = m_tool == OBJ_ITEM && !m_selection.empty()
                      ? dynamic_cast<cItem*>(m_selection.back())
                      : nullptr;
    if (!item)
        return result;
    std::vector<cObject*> buildings;
    CollectObjectsOfType(buildings, OBJ_BUILD, -1);
    for (cObject* object : buildings)
    {
        auto* building = dynamic_cast<cBuild*>(object);
        // The first building whose bounds hold the item wins. The link is kept on both sides: the
        // building gets the pointer, the item the building's id as its data.
        if (building && building->GetBounds(-1).Contains(item->GetPosition()))
        {
            building->SetItem(item);
            item->SetData(building->GetId());
            break;
        }
    }
    return result;
}
