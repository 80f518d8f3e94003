/*
 * Looks up a picture by name in the art catalogue, lets its item paint the whole sheet and copies
 * one frame out of it, so tests judge freshly drawn pixels, not files. The colour measures work on
 * those pixels.
 */
#include "tools/datagen/tests/DrawnArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/FontAtlas.h"

namespace datagen {

const ArtItem& CatalogueItem(const std::string& name) {
  // Built on the first call and kept, so the returned references stay valid.
  static const std::vector<ArtItem> catalogue = ArtCatalogue();
  static const ArtItem none;
  for (const ArtItem& item : catalogue)
    if (item.name == name) return item;
  ADD_FAILURE() << "no picture " << name;
  return none;
}

Canvas Drawn(const std::string& name, int frame) {
  const ArtItem& item = CatalogueItem(name);
  if (!item.draw) return Canvas(1, 1);
  TextPainter text(DejaVuPath("DejaVuSans-Bold.ttf"));
  Canvas c(item.width, item.height);
  item.draw(c, text);
  if (!item.frameWidth) return c;
  const int columns = std::max(1, item.width / item.frameWidth);
  // With 4 columns, frame 6 lies in column 2 of row 1.
  const int left = (frame % columns) * item.frameWidth, top = (frame / columns) * item.frameHeight;
  Canvas one(item.frameWidth, item.frameHeight);
  for (int y = 0; y < one.Height(); ++y)
    for (int x = 0; x < one.Width(); ++x) one.Set(x, y, c.At(left + x, top + y));
  return one;
}

namespace {
double Linear(uint8_t v) {
  const double c = v / 255.0;
  // Undoes the sRGB curve, since luminance adds up linear light.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  // White on black gives 1.05 / 0.05 = 21, equal colours 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int ColourDistance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace datagen
