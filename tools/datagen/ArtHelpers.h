#pragma once
// Shared shapes of the stand-in art.
#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/ArtItem.h"

#include "tools/datagen/Canvas.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/TextPainter.h"

namespace datagen {

// A round badge with a short readable label: the look of every icon without a pictogram.
void Badge(Canvas& c, TextPainter& text, uint32_t color, const std::string& label);
// A "<" along a bar that drains to the left, its tip at (x, mid): the time bar's and the fire's.
void DrainChevron(Canvas& c, float x, float mid, float half, float width, Color color);
// A rounded tile with a label: the editor's toolbar icons.
void Tile(Canvas& c, TextPainter& text, uint32_t color, const std::string& label);
// A label fitted to the width at the bottom of a picture, in cream with a dark outline.
void Caption(Canvas& c, TextPainter& text, const std::string& label, float y, float size);
// prefix followed by the number with at least that many digits: ("map_tree", 5) is "map_tree05".
std::string Numbered(const std::string& prefix, int number, int digits = 2);
// The corners of a five-pointed star with a point up, outer and inner radii.
std::vector<Point> StarPoints(float cx, float cy, float outer, float inner);
// A simple person: head and body, facing the viewer.
void Person(Canvas& c, float cx, float baseY, float height, uint32_t clothes);

// One picture of the folder, drawn whole, with a sprite description of one frame.
ArtItem Picture(const std::string& folder, const std::string& name, int w, int h,
                std::function<void(Canvas&, TextPainter&)> draw);
// The picture cut into a grid of columns x rows frames shown at fps.
ArtItem Frames(ArtItem item, int columns, int rows, float fps);

// The smallest power of two not below size.
int PowerOfTwo(int size);
// A sprite of equal frames side by side; draw paints one frame, by its index, into a canvas of
// one frame's size. The anchor is the drawing point's height from the frame's bottom, in pixels.
ArtItem FrameStrip(const std::string& folder, const std::string& name, int w, int h, int frames, float fps,
                   float anchorY, std::function<void(Canvas&, TextPainter&, int)> draw);

// Several sprites of equal frames in one picture, one row each: sprite names[r] is row r, and
// draw paints frame f of row r.
ArtItem FrameGrid(const std::string& folder, const std::string& name, int w, int h, int frames, float fps,
                  float anchorY, const std::vector<std::string>& names,
                  std::function<void(Canvas&, TextPainter&, int row, int frame)> draw);

}  // namespace datagen
