/*
 * Turns resource amounts into text, one piece for each kind that is not zero, with a blank between
 * pieces. The public functions differ in what marks a piece: a colour for a missing amount, a sign
 * for a change of stock, or a colour for a price beyond the stock. The position in the amounts
 * selects the glyph, so both must keep the same order.
 */
#include "game/world/ResourceText.h"

#include "engine/base/Format.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"

#include <cstdlib>

const char* const ResourceGlyphs[4] = {"\xC2\xBD", "\xC2\xBC", "\xC2\xBE", "\xE2\x80\xB0"};

namespace
{
const char* Glyph(size_t kind)
{
    // A kind past the fourth shows its bare number instead of reading beyond the table.
    return kind < 4 ? ResourceGlyphs[kind] : "";
}

std::string ColouredPiece(bool shortfall, int magnitude, size_t kind)
{
    return Format("%s%i^^^FFFFFFFF%s^^", shortfall ? g_shortfallColor : std::string(), magnitude,
                  Glyph(kind));
}
// A blank between two amounts, so that "50 food 50 money" does not read as one number.
void AppendPiece(std::string& text, const std::string& piece)
{
    if (!text.empty())
        text += ' ';
    text += piece;
}
}  // namespace

std::string ResourcesToText(const cResources& amounts, bool coloured)
{
    std::string text;
    for (size_t i = 0; i < amounts.amounts.size(); ++i)
    {
        const int amount = amounts.amounts[i];
        if (amount == 0)
            continue;
        // The plain form drops the sign, so -5 and 5 read alike; only the coloured form tells them
        // apart.
        AppendPiece(text, coloured ? ColouredPiece(amount < 0, std::abs(amount), i)
                                   : Format("%i%s", std::abs(amount), Glyph(i)));
    }
    return text;
}

std::string ResourcesToChangeText(const cResources& amounts, eStockChange change)
{
    // The sign comes from the kind of change and not from the amount: 30 and -30 both read "-30"
    // for a cost.
    const char sign = change == eStockChange::GAIN ? '+' : '-';
    std::string text;
    for (size_t i = 0; i < amounts.amounts.size(); ++i)
        if (const int amount = amounts.amounts[i]; amount != 0)
            AppendPiece(text, std::string(1, sign) + Format("%i%s", std::abs(amount), Glyph(i)));
    return text;
}

void FloatStockChange(cBaseWidget& level, const cResources& amounts, const vec2& point, eStockChange change)
{
    level.AddFloatingText(ResourcesToChangeText(amounts, change), point, change);
}

std::string ResourcesToCostText(const cResources& price, const cResources& have)
{
    std::string text;
    for (size_t i = 0; i < price.amounts.size(); ++i)
    {
        const int amount = price.amounts[i];
        if (amount == 0)
            continue;
        // A kind the stock does not list counts as none in stock.
        const int stock = i < have.amounts.size() ? have.amounts[i] : 0;
        // Shows the full price, not the gap: a price of 50 with 30 in stock gives a coloured 50,
        // while a stock of exactly 50 covers it.
        AppendPiece(text, ColouredPiece(stock < amount, std::abs(amount), i));
    }
    return text;
}
