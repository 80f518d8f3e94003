#pragma once
// The texts of resource amounts: the number and the resource's glyph, which the game font
// draws as its icon.

#include "game/scene/FloatingTextList.h"
#include "game/scene/Resources.h"

#include <string>

class cBaseWidget;

// UTF-8 glyphs of food, wood, money and gas.
extern const char* const ResourceGlyphs[4];

// One piece per non-zero amount in kind order. Coloured: a missing (negative) amount in the
// shortfall colour and the glyph in white; plain: "%i%s" without the sign.
std::string ResourcesToText(const cResources& amounts, bool coloured);
// What the stock gains or pays, as it floats where it happens: "+10½ +20¾", "-30¼".
std::string ResourcesToChangeText(const cResources& amounts, eStockChange change);
// That text floats up from the point in green for a gain, down in red for a cost.
void FloatStockChange(cBaseWidget& level, const cResources& amounts, const vec2& point, eStockChange change);
// The price's pieces, each amount the stock cannot cover in the shortfall colour.
std::string ResourcesToCostText(const cResources& price, const cResources& have);
