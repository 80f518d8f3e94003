// The level record of the screen base: header {version, name, last id, count}, then per
// object its type, its id and the object's own record.
#include "game/scene/BaseWidget.h"

#include "engine/files/ByteBuffer.h"
#include "engine/log/Log.h"
#include "game/scene/LevelRecord.h"
#include "game/scene/Object.h"

namespace
{
// Level names end up in texture paths: nothing that could leave the level's folders.
bool IsSafeLevelName(const std::string& name)
{
    return name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}
}  // namespace

void cBaseWidget::LoadLevel(cByteBuffer& buffer, int)
{
    ClearLevel();
    buffer.Rewind();
    const int32_t version = buffer.ReadInt();
    std::string name = buffer.ReadString();
    if (!IsSafeLevelName(name))
    {
        Log("cBaseWidget::LoadLevel", "^5", "Refused level name: %s", name);
        name = m_levelName;
    }
    SetLevelName(name);
    m_idCounter = buffer.ReadInt();
    const int32_t count = buffer.ReadInt();
    m_objectRecordsComplete = count >= 0;
    if (count < 0)
        Log("cBaseWidget::LoadLevel", "^5", "Invalid object count: %i", count);
    // Reads past the end give zeros, so a record shorter than its count ends at type 0.
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t type = buffer.ReadInt();
        const int32_t id = buffer.ReadInt();
        cObject* object = CreateObject(type, id);
        if (!object)
        {
            Log("cBaseWidget::LoadLevel", "^5", "Invalid object type: %i", type);
            m_objectRecordsComplete = false;
            break;
        }
        if (!object->Load(buffer, version))
        {
            Log("cBaseWidget::LoadLevel", "^5", "Can't load object. Object type: %i, version: %i",
                type, version);
            m_objectRecordsComplete = false;
            break;
        }
    }
    UpdateCamera();
}

void cBaseWidget::SaveLevel(cByteBuffer& buffer, int version)
{
    buffer.Clear();
    size_t count = 0;
    for (const std::vector<cObject*>& layer : m_layers)
        count += layer.size();
    WriteLevelHeader(buffer, version, m_levelName, m_idCounter, static_cast<int32_t>(count));
    for (const std::vector<cObject*>& layer : m_layers)
        for (cObject* object : layer)
        {
            WriteObjectHeader(buffer, object->GetTypeId(), object->GetId());
            object->Save(buffer);
        }
}

void cBaseWidget::SetLevelName(const std::string& name)
{
    if (!IsSafeLevelName(name))
    {
        Log("cBaseWidget", "^5", "Refused level name: %s", name);
        return;
    }
    m_levelName = name;
    std::vector<cObject*> backs;
    FindObjectsOfType(backs, OBJ_BACK, -1);
    if (backs.size() > 1)
        Log("cBaseWidget", "^5", "More than one backgrounds found on the level: %s", name);
    else if (backs.size() == 1)
    {
        const std::string typeName = backs.front()->GetTypeName();
        backs.front()->Init(typeName);
    }
}
