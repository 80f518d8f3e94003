#include "tools/levelgen/GroundPicture.h"

#include "tools/datagen/Canvas.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/PngFile.h"

#include "game/scene/ObjectTypes.h"
#include "game/world/TrackLine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace datagen;

namespace
{
constexpr int kCell = 32;

// A steady pseudo-random value per cell and salt, in [0, 1).
float Noise(int column, int row, int salt)
{
    // Unsigned before the products: they wrap by design.
    uint32_t h = static_cast<uint32_t>(column) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u ^
                 static_cast<uint32_t>(salt) * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h >> 8) & 0xFFFF) / 65536.0f;
}

Color GroundColor(char ground)
{
    switch (ground)
    {
    case '*': return Rgb(palette::kSnow);
    case ':': return Rgb(palette::kSand);
    case ',': return Rgb(0xC9A56B);
    case '=': return Rgb(0x6F8A5A);
    case '~': return Rgb(palette::kSea);
    case '#': return Rgb(palette::kStone);
    case '^': return Rgb(palette::kLava);
    default: return Rgb(palette::kGreen);
    }
}

// Each cell is a soft blob a little larger than the cell, so neighbours of the same ground
// merge and the edges between grounds are round.
void DrawCell(Canvas& canvas, const cLevelSource& source, int column, int row)
{
    const char ground = source.ground[row][column];
    const float x = static_cast<float>(column * kCell);
    const float y = static_cast<float>((kGridRows - 1 - row) * kCell);  // the picture runs top down
    const Color base = Shade(GroundColor(ground), 0.97f + 0.06f * Noise(column, row, 1));
    canvas.FillRoundRect(x - 3, y - 3, kCell + 6, kCell + 6, 10, base);
    switch (ground)
    {
    case '~':
        for (int k = 0; k < 2; ++k)
        {
            const float wy = y + 9 + k * 14, wx = x + 4 + 16 * Noise(column, row, 2 + k);
            canvas.Line(wx, wy, wx + 10, wy, 1.5f, Rgb(palette::kTealLight, 150));
        }
        break;
    case '#':
        canvas.FillCircle(x + 10 + 12 * Noise(column, row, 4), y + 12 + 8 * Noise(column, row, 5), 8,
                          Shade(base, 0.75f));
        canvas.FillCircle(x + 20, y + 20, 6, Shade(base, 1.15f));
        break;
    case '^':
        canvas.FillCircle(x + 16, y + 16, 6 + 5 * Noise(column, row, 6), Rgb(palette::kAmber, 180));
        break;
    case ',':
        break;
    default:
        if (Noise(column, row, 7) > 0.6f)  // tufts and pebbles
            canvas.Line(x + 8 + 14 * Noise(column, row, 8), y + 22, x + 10 + 14 * Noise(column, row, 8), y + 16, 1.5f,
                        Shade(base, 0.8f));
        break;
    }
}
// A wall cell of a thin wall (one in no block of two by two, which is rock) carries a wooden
// fence on its stone footing: a post in its middle and rails to each such cell beside it, so
// that the people inside a ring of them read as penned.
bool IsWall(const cLevelSource& source, int column, int row)
{
    return column >= 0 && row >= 0 && column < kGridColumns && row < kGridRows && source.ground[row][column] == '#';
}

bool IsFence(const cLevelSource& source, int column, int row)
{
    if (!IsWall(source, column, row))
        return false;
    for (const int dc : {-1, 0})
        for (const int dr : {-1, 0})
            if (IsWall(source, column + dc, row + dr) && IsWall(source, column + dc + 1, row + dr) &&
                IsWall(source, column + dc, row + dr + 1) && IsWall(source, column + dc + 1, row + dr + 1))
                return false;
    return true;
}

void DrawFence(Canvas& canvas, const cLevelSource& source, int column, int row)
{
    const float x = column * kCell + kCell * 0.5f, y = (kGridRows - 1 - row) * kCell + kCell * 0.5f;
    const Color wood = Rgb(0xB07A44), ink = Rgb(palette::kInk);
    for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}})
        if (IsFence(source, column + dc, row + dr))
        {
            const float tx = x + dc * kCell, ty = y - dr * kCell;
            for (const float off : {-4.0f, 3.0f})
            {
                const float ox = dr ? off : 0.0f, oy = dc ? off : 0.0f;
                canvas.Line(x + ox, y + oy, tx + ox, ty + oy, 4.0f, ink);
                canvas.Line(x + ox, y + oy, tx + ox, ty + oy, 2.2f, wood);
            }
        }
    canvas.FillRoundRect(x - 4, y - 9, 8, 16, 2, ink);
    canvas.FillRoundRect(x - 2.6f, y - 7.6f, 5.2f, 13.2f, 1.5f, Shade(wood, 1.15f));
}

// The railway along the train's line: wooden sleepers across it and two steel rails on them,
// laid over the ground from edge to edge.
void DrawTrack(Canvas& canvas, const cSourceObject& train)
{
    const float worldH = static_cast<float>(kGridRows * kCell);
    const Point start{train.record.position.x, worldH - train.record.position.y};  // the picture runs top down
    const Point along{kTrackDirectionX, -kTrackDirectionY}, across{-along.y, along.x};
    const float reach = static_cast<float>(kGridColumns * kCell + kGridRows * kCell);
    auto at = [&](float t, float side) {
        return Point{start.x + along.x * t + across.x * side, start.y + along.y * t + across.y * side};
    };
    for (float t = -reach; t <= reach; t += 13.0f)
    {
        const Point a = at(t, -10), b = at(t, 10);
        canvas.Line(a.x, a.y, b.x, b.y, 4.5f, Rgb(0x5A3A22));
        canvas.Line(a.x, a.y - 0.8f, b.x, b.y - 0.8f, 1.5f, Rgb(0x8A5A34));
    }
    for (float side : {-5.5f, 5.5f})
    {
        const Point a = at(-reach, side), b = at(reach, side);
        canvas.Line(a.x, a.y, b.x, b.y, 2.6f, Rgb(0x4A4E55));
        canvas.Line(a.x, a.y - 0.7f, b.x, b.y - 0.7f, 1.0f, Rgb(0xC8CED6));
    }
}
}  // namespace

Canvas DrawGroundPicture(const cLevelSource& source)
{
    Canvas picture(kGridColumns * kCell, kGridRows * kCell);
    picture.Clear(GroundColor('.'));
    // Low grounds first, so water and rock edges lie over the grass.
    if (source.ground.size() == static_cast<size_t>(kGridRows))
        for (const char* layer : {".*:=,", "~^", "#"})
            for (int row = 0; row < kGridRows; ++row)
                for (int column = 0; column < kGridColumns; ++column)
                    if (std::string(layer).find(source.ground[row][column]) != std::string::npos)
                        DrawCell(picture, source, column, row);
    if (source.ground.size() == static_cast<size_t>(kGridRows))
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
                if (IsFence(source, column, row))
                    DrawFence(picture, source, column, row);
    for (const cSourceObject& object : source.objects)
        if (object.type == OBJ_TRAIN)
            DrawTrack(picture, object);
    return picture;
}

bool WriteGroundPictures(const cLevelSource& source, const std::string& folder, std::string& error)
{
    if (source.ground.empty())
        return true;
    const Canvas picture = DrawGroundPicture(source);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int piece = 512, worldH = picture.Height();
    for (int i = 0; i < 4; ++i)
    {
        // World rows from the bottom: piece rows run top down from its top edge.
        const int left = (i / 2) * piece, topY = (i % 2 + 1) * piece;
        Canvas out(piece, piece);
        for (int y = 0; y < piece; ++y)
        {
            const int worldY = std::min(topY - y, worldH);
            const int pictureRow = std::clamp(worldH - worldY, 0, worldH - 1);
            for (int x = 0; x < piece; ++x)
                out.Set(x, y, picture.At(left + x, pictureRow));
        }
        const std::string path = folder + "/" + source.name + "_" + std::to_string(i) + ".png";
        if (!WritePng(path, out))
        {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
