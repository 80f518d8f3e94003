/*
 * Parses numbers and colour codes, splits strings and converts between UTF-8 and UTF-16. The
 * parsers read as far as the text makes sense and report no error for the rest. The Unicode
 * functions all rest on Utf8Next for decoding and Utf8Append for encoding, and these two put
 * U+FFFD in place of anything invalid, so their callers need no checks of their own.
 */
#include "engine/base/TextUtils.h"

#include <utf8.h>

#include <climits>
#include <iterator>

namespace
{
constexpr uint32_t kReplacement = 0xFFFD;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexValue(uint32_t c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    return -1;
}
} // namespace

// Squares the base once per bit of the exponent and multiplies in the powers whose bit is set: for
// n = 10, binary 1010, the result is x^2 times x^8. An exponent of 0 gives 1.
double IntPow(double x, int32_t n)
{
    // Negating as unsigned keeps INT32_MIN correct, whose magnitude does not fit an int32_t.
    uint32_t e = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    double result = 1.0;
    double base = x;
    while (e)
    {
        if (e & 1u)
            result *= base;
        base *= base;
        e >>= 1;
    }
    return n < 0 ? 1.0 / result : result;
}

// Skips spaces and tabs, takes one optional sign and reads digits up to the first other character.
// Null or text without digits gives 0.
int32_t StrToInt(const char* text)
{
    if (!text)
        return 0;
    while (IsBlank(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
    {
        value = value * 10 + (*text - '0');
        // The cap is one above INT32_MAX so that a negated value can still reach INT32_MIN; a
        // positive one is lowered to INT32_MAX after the loop. Capping at each digit also keeps
        // the int64_t from overflowing.
        if (value > static_cast<int64_t>(INT32_MAX) + 1)
            value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}

// Accepts a minus but no plus, and no exponent: "+2" gives 0 and "1e3" gives 1.
float StrToFloat(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (IsBlank(text[i]) || text[i] == '\n'))
        ++i;
    float sign = 1.0f;
    if (i < text.size() && text[i] == '-')
    {
        sign = -1.0f;
        ++i;
    }
    float value = 0.0f;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10.0f + static_cast<float>(text[i] - '0');
    float result = sign * value;
    if (i < text.size() && text[i] == '.')
    {
        // The scale carries the sign so that the fraction moves away from zero: "-3.25" goes from
        // -3 to -3.2 to -3.25.
        float scale = sign;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        {
            scale *= 0.1f;
            result += static_cast<float>(text[i] - '0') * scale;
        }
    }
    return result;
}

// Tries "^" first, then eight hex digits, then a single digit from 0 to 7. The long form must come
// before the short one, or "00FF0080" would be taken as the digit 0. On failure neither pos nor
// the colour changes.
bool ParseColorCode(uint32_t* color, const char*& pos, const char* end, uint32_t defaultColor)
{
    const char* cursor = pos;
    if (cursor >= end)
        return false;
    const char* afterFirst = cursor;
    const uint32_t first = Utf8Next(afterFirst, end);
    if (first == '^')
    {
        if (color)
            *color = defaultColor;
        pos = afterFirst;
        return true;
    }

    uint32_t digits = 0;
    int count = 0;
    const char* scan = cursor;
    while (count < 8 && scan < end)
    {
        const char* next = scan;
        const int value = HexValue(Utf8Next(next, end));
        if (value < 0)
            break;
        digits = digits << 4 | static_cast<uint32_t>(value);
        scan = next;
        ++count;
    }
    if (count == 8)
    {
        // RRGGBBAA becomes ARGB.
        if (color)
            *color = (digits & 0xFFu) << 24 | digits >> 8;
        pos = scan;
        return true;
    }
    // A count of at least 1 proves that first is a hex digit, so comparing with '7' leaves just 0
    // to 7. Bit 4 is red, 2 green and 1 blue: "3" gives opaque cyan, 0xFF00FFFF.
    if (count >= 1 && first <= '7')
    {
        const uint32_t bits = first - '0';
        if (color)
            *color = 0xFF000000u | ((bits & 4u) ? 0xFF0000u : 0u) | ((bits & 2u) ? 0xFF00u : 0u) |
                     ((bits & 1u) ? 0xFFu : 0u);
        pos = cursor + 1;
        return true;
    }
    return false;
}

// Cuts at the first separator only, so "a=b=c" gives "a" and "b=c". Without a separator the whole
// text is the first half.
std::pair<std::string, std::string> SplitPair(const std::string& text, const std::string& separator)
{
    const size_t at = separator.empty() ? std::string::npos : text.find(separator);
    if (at == std::string::npos)
        return {text, std::string()};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

// Empty pieces are dropped: "a;;b;" gives "a" and "b". An empty separator would match everywhere
// without advancing, so the text then comes back whole.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    if (separator.empty())
    {
        if (!text.empty())
            pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t at = text.find(separator, start);
        const size_t stop = at == std::string::npos ? text.size() : at;
        if (stop > start)
            pieces.push_back(text.substr(start, stop - start));
        if (at == std::string::npos)
            break;
        start = at + separator.size();
    }
    return pieces;
}

// Needs pos before end, since a failed decode still steps one byte forward. Decoding works on a
// copy of the pointer, so a bad sequence costs exactly one byte.
uint32_t Utf8Next(const char*& pos, const char* end)
{
    const char* it = pos;
    utf8::uint32_t codePoint = 0;
    if (utf8::internal::validate_next(it, end, codePoint) == utf8::internal::UTF8_OK)
    {
        pos = it;
        return codePoint;
    }
    ++pos;
    return kReplacement;
}

void Utf8Append(std::string& out, uint32_t codePoint)
{
    // utf8::append throws on surrogates and on values above 0x10FFFF, so they are replaced first.
    if (!utf8::internal::is_code_point_valid(codePoint))
        codePoint = kReplacement;
    utf8::append(codePoint, std::back_inserter(out));
}

std::vector<uint16_t> Utf8ToUtf16(const std::string& text)
{
    std::vector<uint16_t> units;
    // A UTF-8 byte never produces more than one unit, so with the final 0 this is always enough.
    units.reserve(text.size() + 1);
    const char* pos = text.data();
    const char* end = pos + text.size();
    while (pos < end)
    {
        const uint32_t c = Utf8Next(pos, end);
        if (c >= 0x10000)
        {
            // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D and its low ten bits
            // 0x200 give 0xDE00.
            units.push_back(static_cast<uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
        else
            units.push_back(static_cast<uint16_t>(c));
    }
    units.push_back(0);
    return units;
}

namespace
{
// Lone surrogates become U+FFFD.
std::string Utf16UnitsToUtf8(const uint16_t* units, size_t count)
{
    std::string out;
    out.reserve(count * 6 + 1);
    for (size_t i = 0; i < count; ++i)
    {
        uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00u);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = kReplacement;
        Utf8Append(out, c);
    }
    return out;
}
} // namespace

std::string Utf16ToUtf8(const std::vector<uint16_t>& units)
{
    size_t count = 0;
    while (count < units.size() && units[count] != 0)
        ++count;
    return Utf16UnitsToUtf8(units.data(), count);
}

// The text must end with a 0 unit; null gives an empty string.
std::string WideToUtf8(const uint16_t* text)
{
    if (!text)
        return std::string();
    size_t count = 0;
    while (text[count])
        ++count;
    return Utf16UnitsToUtf8(text, count);
}

// Counts code points, not bytes; each undecodable byte counts as one.
size_t Utf8Length(const std::string& text)
{
    size_t count = 0;
    const char* pos = text.data();
    const char* end = pos + text.size();
    while (pos < end)
    {
        Utf8Next(pos, end);
        ++count;
    }
    return count;
}

std::string Utf8Erase(const std::string& text, size_t first, size_t count)
{
    std::string out;
    out.reserve(text.size());
    const char* pos = text.data();
    const char* end = pos + text.size();
    for (size_t index = 0; pos < end; ++index)
    {
        const uint32_t c = Utf8Next(pos, end);
        // Subtracting instead of adding first and count avoids overflow with a huge count. Kept
        // characters are encoded anew, so bad bytes among them come out as U+FFFD.
        if (index < first || index - first >= count)
            Utf8Append(out, c);
    }
    return out;
}
