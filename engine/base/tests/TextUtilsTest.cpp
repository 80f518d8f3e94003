/*
 * Checks the number parsers, colour codes, splitting and the Unicode conversions, mostly on edge
 * cases: overflow, missing parts, empty input and malformed bytes. Besides the results, the colour
 * table checks how far the read position moved.
 */
#include "engine/base/TextUtils.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TextUtils, StrToInt)
{
    EXPECT_EQ(StrToInt(nullptr), 0);
    EXPECT_EQ(StrToInt(" \t-42x"), -42);
    EXPECT_EQ(StrToInt("+17"), 17);
    EXPECT_EQ(StrToInt("abc"), 0);
    // Long digit strings from files saturate instead of overflowing.
    EXPECT_EQ(StrToInt("99999999999999999999"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int literal.
    EXPECT_EQ(StrToInt("-99999999999999999999"), -2147483647 - 1);
    // The lowest int32 value must come through exactly, not only by saturation.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(TextUtils, StrToFloat)
{
    EXPECT_FLOAT_EQ(StrToFloat(" -3.25"), -3.25f);
    EXPECT_EQ(StrToFloat("+2"), 0.0f);
    EXPECT_EQ(StrToFloat("1e3"), 1.0f);
    EXPECT_FLOAT_EQ(StrToFloat("\n0.5"), 0.5f);
}

TEST(TextUtils, IntPow)
{
    EXPECT_DOUBLE_EQ(IntPow(2.0, 10), 1024.0);
    // A negative exponent gives the reciprocal: 1 / 4.
    EXPECT_DOUBLE_EQ(IntPow(2.0, -2), 0.25);
    EXPECT_DOUBLE_EQ(IntPow(5.0, 0), 1.0);
}

TEST(TextUtils, ParseColorCode)
{
    // Consumed is the number of bytes pos must advance, which is 0 for a code that is not
    // recognised.
    struct Case
    {
        const char* text;
        bool recognised;
        uint32_t color;
        size_t consumed;
    } cases[] = {
        {"FF0000FFtext", true, 0xFFFF0000u, 8},
        {"4abc", true, 0xFFFF0000u, 1},
        {"7", true, 0xFFFFFFFFu, 1},
        {"0", true, 0xFF000000u, 1},
        {"3z", true, 0xFF00FFFFu, 1},
        {"^rest", true, 0x12345678u, 1},
        {"8", false, 0, 0},
        {"G1", false, 0, 0},
        {"", false, 0, 0},
        {"00FF0080", true, 0x8000FF00u, 8},
    };
    for (const Case& c : cases)
    {
        const char* pos = c.text;
        uint32_t color = 0;
        // The default colour is an unusual value, so the "^" row can only pass if the default was
        // really used.
        EXPECT_EQ(ParseColorCode(&color, pos, c.text + std::strlen(c.text), 0x12345678u), c.recognised) << c.text;
        EXPECT_EQ(static_cast<size_t>(pos - c.text), c.consumed) << c.text;
        if (c.recognised)
        {
            EXPECT_EQ(color, c.color) << c.text;
        }
    }
    const char* text = "4";
    // The colour may be null when a caller just wants to step over the code.
    EXPECT_TRUE(ParseColorCode(nullptr, text, text + 1, 0));
}

TEST(TextUtils, Split)
{
    EXPECT_EQ(SplitPair("title=Hello", "="), std::make_pair(std::string("title"), std::string("Hello")));
    EXPECT_EQ(SplitPair("exit", "="), std::make_pair(std::string("exit"), std::string()));
    EXPECT_EQ(SplitPair("a=b=c", "=").second, "b=c");
    EXPECT_EQ(SplitString("a;;b;", ";"), (std::vector<std::string>{"a", "b"}));
    // Only the given separator is removed, so the carriage return stays with its line.
    EXPECT_EQ(SplitString("line1\r\nline2\n", "\n"), (std::vector<std::string>{"line1\r", "line2"}));
    EXPECT_TRUE(SplitString("", ";").empty());
}

TEST(TextUtils, Utf8LengthAndErase)
{
    // The literal is split because a hex escape would otherwise take the following b as another
    // digit.
    const std::string text = "a\xC3\xB1" "b";
    EXPECT_EQ(Utf8Length(text), 3u);
    EXPECT_EQ(Utf8Erase(text, 1, 1), "ab");
    // A count beyond the end erases the rest, and a start beyond the end erases nothing.
    EXPECT_EQ(Utf8Erase(text, 0, 10), "");
    EXPECT_EQ(Utf8Erase(text, 5, 1), text);
}

TEST(TextUtils, Utf16RoundTrip)
{
    // Characters of one, two, three and four bytes; the last needs a surrogate pair, which makes
    // five units and the final 0.
    const std::string text = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    const std::vector<uint16_t> units = Utf8ToUtf16(text);
    EXPECT_EQ(units, (std::vector<uint16_t>{0x41, 0xE9, 0x4E2D, 0xD83D, 0xDE00, 0}));
    EXPECT_EQ(Utf16ToUtf8(units), text);
    EXPECT_EQ(WideToUtf8(units.data()), text);
}

// Malformed input never throws through callers: bad sequences become U+FFFD.
TEST(TextUtils, MalformedInputIsReplaced)
{
    // One byte that can never occur in UTF-8 and one sequence cut short by the end; each counts as
    // one character.
    const std::string bad = "a\xFF" "b\xC3";
    EXPECT_EQ(Utf8Length(bad), 4u);
    EXPECT_EQ(Utf8ToUtf16(bad), (std::vector<uint16_t>{'a', 0xFFFD, 'b', 0xFFFD, 0}));
    // A high surrogate followed by an ordinary unit is replaced alone, and the x after it
    // survives.
    EXPECT_EQ(Utf16ToUtf8({0xD800, 'x', 0}), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf8Erase(bad, 0, 1), "\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    std::string out;
    Utf8Append(out, 0xD800);
    EXPECT_EQ(out, "\xEF\xBF\xBD");
}
