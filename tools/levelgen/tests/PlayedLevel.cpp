#include "tools/levelgen/tests/PlayedLevel.h"

#include "engine/files/BinaryFile.h"
#include "engine/files/FilePath.h"
#include "engine/files/PathVariables.h"
#include "engine/platform/Game.h"
#include "game/framework/Tolvar.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"

#include <cstdlib>
#include <filesystem>

cPlayedLevel::cPlayedLevel()
{
    char pattern[] = "/tmp/levelgen-played-XXXXXX";
    m_root = mkdtemp(pattern) ? pattern : "/tmp";
    SetPathVariable(PATHVAR_EXE, m_root);
    SetPathVariable(PATHVAR_STATIC, m_root + "/data");
    SetPathVariable(PATHVAR_APP, m_root + "/app");
    SetPathVariable(PATHVAR_USER, m_root);
    m_game = new cGame();
    m_app = new cTolvar();
    m_app->cMiddle::Init();
    m_level = new cVamirWidget();
}

cPlayedLevel::~cPlayedLevel()
{
    delete m_app;
    delete m_game;
    if (m_root != "/tmp")
        std::filesystem::remove_all(m_root);
}

bool cPlayedLevel::Load(const std::string& path, std::string& error)
{
    cByteBuffer buffer;
    if (ReadBinary(&buffer, cFilePath(path), false) != DATA_OK)
    {
        error = "cannot read " + path;
        return false;
    }
    return Load(buffer, error);
}

bool cPlayedLevel::Load(cByteBuffer& record, std::string& error)
{
    m_level->LoadLevel(record, 100);
    if (!m_level->IsLevelRecordWhole())
    {
        error = m_level->GetLevelName() + " is not whole";
        return false;
    }
    return true;
}

std::vector<cObject*> cPlayedLevel::Objects(int32_t type)
{
    std::vector<cObject*> found, out;
    m_level->FindObjectsOfType(found, OBJ_OBJECT, -1);
    for (cObject* o : found)
        if (type < 0 || o->GetTypeId() == type)
            out.push_back(o);
    return out;
}

cObject* cPlayedLevel::Find(int32_t id)
{
    for (cObject* o : Objects())
        if (o->GetId() == id)
            return o;
    return nullptr;
}
