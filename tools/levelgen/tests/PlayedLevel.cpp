/*
 * Sets up the real application over a temporary folder, loads one level record into its level
 * widget and starts it, so that tests can question live objects. The constructor sets the paths,
 * creates the game and the application, registers the sprites and then makes the widget; a Load
 * must succeed before the queries mean anything. Object queries look at the running level, while
 * GroundCost answers from a copy taken before the start. Path variables, sprites and textures are
 * global, so two of these objects alive at once would disturb each other.
 */
#include "tools/levelgen/tests/PlayedLevel.h"

#include "tools/levelgen/LevelSource.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/Image.h"
#include "engine/files/FilePath.h"
#include "engine/files/PathVariables.h"
#include "engine/platform/Game.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/SpriteInfo.h"
#include "game/framework/Tolvar.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

cPlayedLevel::cPlayedLevel()
{
    SetPathVariable(PATHVAR_EXE, m_root);
    SetPathVariable(PATHVAR_STATIC, m_root + "/data");
    SetPathVariable(PATHVAR_APP, m_root + "/app");
    SetPathVariable(PATHVAR_USER, m_root);
    m_game = new cGame();
    m_app = new cTolvar();
    m_app->cMiddle::Init();
    RegisterSprites();
    m_level = new cVamirWidget();
}

void cPlayedLevel::RegisterSprites()
{
    m_texture = std::make_shared<vgk::cTexture>("levelgen_played", cImage());
    g_textureRegistry["levelgen_played"] = m_texture;
    // The raw string needs its own delimiter because the pattern itself contains a bracket
    // followed by a quote.
    static const std::regex kSprite(R"re(createTextureInfoEx\("([^"]+)"\))re");
    // A dot does not match a line break, so a frame's four numbers have to stand on one line, and
    // each such line gives one frame.
    static const std::regex kFrame(R"(dx = (-?[\d.]+), dy = (-?[\d.]+),.*w = ([\d.]+), h = ([\d.]+))");
    static const std::regex kFps(R"(\}, ([\d.]+)\))");
    for (const auto& entry : std::filesystem::directory_iterator(VGK_DATA_DIR "/texture/world"))
    {
        if (entry.path().extension() != ".lua")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The matches point into this string, so it has to outlive them.
        const std::string content = text.str();
        std::smatch name, fps;
        if (!std::regex_search(content, name, kSprite))
            continue;
        std::vector<cTextureInfoExNode> nodes;
        for (auto it = std::sregex_iterator(content.begin(), content.end(), kFrame); it != std::sregex_iterator(); ++it)
        {
            const std::smatch& frame = *it;
            cTextureInfoExNode node;
            node.dx = std::stof(frame[1]);
            node.dy = std::stof(frame[2]);
            node.w = std::stof(frame[3]);
            node.h = std::stof(frame[4]);
            nodes.push_back(node);
        }
        cTextureInfoEx* sprite = cTextureInfoEx::Create(name[1]);
        // A sprite file without a frame rate gets 0.
        sprite->SetFrames(std::regex_search(content, fps, kFps) ? std::stof(fps[1]) : 0.0f, nodes.data(),
                          static_cast<int>(nodes.size()));
        // The sprite is handed a bare pointer; m_texture is what keeps the texture alive.
        sprite->SetTexture(m_texture.get());
    }
}

cPlayedLevel::~cPlayedLevel()
{
    delete m_app;
    delete m_game;
    // Empties the whole sprite map, not just the entries made here.
    g_spriteInfoMap.clear();
    g_textureRegistry.erase("levelgen_played");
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
    // The copy has to be made between loading and StartLevel, which changes the cells. A record
    // that is not whole returns earlier and leaves the previous copy as it was.
    m_ground.assign(kGridColumns, std::vector<float>(kGridRows, -1.0f));
    for (int32_t c = 0; c < kGridColumns; ++c)
        for (int32_t r = 0; r < kGridRows; ++r)
            m_ground[c][r] = m_level->KindToCost(m_level->GetCellKind(c, r));
    m_level->StartLevel();
    return true;
}

float cPlayedLevel::GroundCost(int32_t column, int32_t row) const
{
    const bool inside = column >= 0 && row >= 0 && column < kGridColumns && row < kGridRows;
    // Before the first successful load the copy is empty and any cell answers -1.
    return inside && !m_ground.empty() ? m_ground[column][row] : -1.0f;
}

std::vector<cObject*> cPlayedLevel::Objects(int32_t type)
{
    std::vector<cObject*> found, out;
    // Collects by the general kind and then compares the exact type, so objects of a derived kind
    // are not mixed in.
    m_level->FindObjectsOfType(found, OBJ_OBJECT, -1);
    for (cObject* o : found)
        if (type < 0 || o->GetTypeId() == type)
            out.push_back(o);
    return out;
}

// Goes through a newly built list at each call and gives null for an unknown id.
cObject* cPlayedLevel::Find(int32_t id)
{
    for (cObject* o : Objects())
        if (o->GetId() == id)
            return o;
    return nullptr;
}
