#include "tools/levelgen/GroundPicture.h"

#include "tools/datagen/Canvas.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/PngFile.h"

#include <cmath>
#include <filesystem>

using namespace datagen;

namespace
{
constexpr int kCell = 32;

// A steady pseudo-random value per cell and salt, in [0, 1).
float Noise(int column, int row, int salt)
{
    uint32_t h = static_cast<uint32_t>(column * 73856093) ^ static_cast<uint32_t>(row * 19349663) ^
                 static_cast<uint32_t>(salt * 83492791);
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
    const Color base = Shade(GroundColor(ground), 0.94f + 0.12f * Noise(column, row, 1));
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
}  // namespace

bool WriteGroundPictures(const cLevelSource& source, const std::string& folder, std::string& error)
{
    if (source.ground.empty())
        return true;
    Canvas picture(kGridColumns * kCell, kGridRows * kCell);
    picture.Clear(GroundColor('.'));
    // Low grounds first, so water and rock edges lie over the grass.
    for (const char* layer : {".*:=,", "~^", "#"})
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
                if (std::string(layer).find(source.ground[row][column]) != std::string::npos)
                    DrawCell(picture, source, column, row);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int pieceW = picture.Width() / 2, pieceH = picture.Height() / 2;
    for (int i = 0; i < 4; ++i)
    {
        // Piece 0 is the world's bottom left; the picture's top rows are the world's top.
        const int left = (i / 2) * pieceW, top = (i % 2 == 0) ? pieceH : 0;
        Canvas piece(pieceW, pieceH);
        for (int y = 0; y < pieceH; ++y)
            for (int x = 0; x < pieceW; ++x)
                piece.Set(x, y, picture.At(left + x, top + y));
        const std::string path = folder + "/" + source.name + "_" + std::to_string(i) + ".png";
        if (!WritePng(path, piece))
        {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
