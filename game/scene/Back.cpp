/*
 * Finds up to four image files by the owner's level name, registers them as textures and draws
 * them as a two by two grid. Init empties the four slots and fills them again; Render walks the
 * same slots and places each piece by the sizes met before it. The textures sit in the shared
 * registry under names built from the slot index, so a piece is released by erasing its name
 * there.
 */
#include "game/scene/Back.h"

#include "engine/base/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Batch.h"
#include "engine/render/DeviceTexture.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/TextureFile.h"
#include "game/scene/BaseWidget.h"

namespace
{
std::string PieceName(int index)
{
    return Format("_background%i_", index);
}

// The piece's size in texels: its device texture's, else its image's, a side of 0 counting 1.
vec2 PieceSize(const vgk::cTexture* texture)
{
    if (const cDeviceTexture* device = texture->GetDeviceTexture())
        return vec2{static_cast<float>(device->width), static_cast<float>(device->height)};
    const cImage* image = texture->GetImage();
    const uint32_t w = image && image->GetWidth() ? image->GetWidth() : 1;
    const uint32_t h = image && image->GetHeight() ? image->GetHeight() : 1;
    return vec2{static_cast<float>(w), static_cast<float>(h)};
}

// A level name that becomes part of a file path: letters, digits, "_" and "-" only.
bool IsBackgroundName(const std::string& name)
{
    // Dots and slashes fail, so a name like "../a" cannot lead the path out of the background
    // folder.
    for (char c : name)
    {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-')
            return false;
    }
    return true;
}
}  // namespace

cBack::cBack(cBaseWidget* owner) : cObject(owner)
{
    // AddObject files an object under the layer it has at that moment, so the layer is set here,
    // before the object is added.
    m_layer = 2;
}

cBack::~cBack()
{
    for (int i = 0; i < 4; ++i)
        DropPiece(i);
}

void cBack::DropPiece(int index)
{
    if (!m_pieces[index])
        return;
    // The registry owns the texture, so the slot is nulled along with the erase and keeps no stale
    // pointer.
    g_textureRegistry.erase(PieceName(index));
    m_pieces[index] = nullptr;
}

void cBack::Init(const std::string& typeName)
{
    (void)typeName;
    const std::string level = m_owner ? m_owner->GetLevelName() : std::string();
    if (m_typeName == level)
        return;
    // Stored before the name is checked, so a rejected name is neither tried nor logged again
    // until the level name changes.
    m_typeName = level;
    for (int i = 0; i < 4; ++i)
        DropPiece(i);
    // The name comes from a level file or the editor and becomes part of a path.
    if (!IsBackgroundName(level))
    {
        Log("cBack", "^5", "Level name '%s' is not a valid background name", level);
        return;
    }
    const std::string base = "{StaticPath}/texture/back/" + level;
    for (int i = 0; i < 4; ++i)
    {
        const cFilePath path(base + Format("_%i", i));
        const cFilePath colorFile = FindTextureFile(path);
        // The slot stays null, and Render leaves a gap there.
        if (colorFile.IsEmpty())
            continue;
        vgk::cTexture* piece = RegisterTextureFile(PieceName(i), colorFile, FindAlphaFile(path));
        piece->SetWanted(true);
        piece->Apply();
        piece->SetAddressMode(D3DTADDRESS_CLAMP);
        m_pieces[i] = piece;
    }
}

void cBack::Render()
{
    cBatch* batch = GetOwnerBatch();
    if (!batch)
        return;
    const uint32_t color = GetColor();
    vec2 pen;
    float column = 0.0f;
    vec2 size;
    for (int i = 0; i < 4; ++i)
    {
        // A missing piece takes the size of the last present one.
        if (m_pieces[i])
        {
            size = PieceSize(m_pieces[i]);
            batch->PushQuad(m_pieces[i], rect{0.0f, 0.0f, 1.0f, 1.0f},
                            rect{pen.x, pen.y, size.x, size.y}, color);
        }
        // Pieces fill a column before the next one starts: four of 512 x 512 land at (0, 0), (0,
        // 512), (512, 0) and (512, 512). An even piece sets the height at which its neighbour
        // starts, an odd one the width of the column.
        if (i % 2 == 0)
        {
            pen.y = size.y;
        }
        else
        {
            column += size.x;
            pen = vec2{column, 0.0f};
        }
    }
}

rect cBack::GetBounds(int32_t frame) const
{
    (void)frame;
    // A fixed screen-sized area, whatever the sizes of the loaded pieces.
    return rect{0.0f, 0.0f, 1024.0f, 768.0f};
}

void cBack::GetQuad(vec2 out[4], int32_t frame) const
{
    (void)frame;
    out[0] = vec2{0.0f, 0.0f};
    out[1] = vec2{1024.0f, 0.0f};
    out[2] = vec2{1024.0f, 768.0f};
    out[3] = vec2{0.0f, 768.0f};
}
