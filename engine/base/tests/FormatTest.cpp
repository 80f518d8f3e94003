/*
 * Checks the text that Format produces for given patterns and arguments. One table runs each
 * pattern through a helper that always passes six arguments; the other tests call Format directly
 * to cover omitted arguments, a null pattern and the std::string overloads.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
// The arguments hold pointers to their strings, so those strings must live as long as the case
// does.
struct FormatCase
{
    const char* pattern;
    std::vector<cFormatArg> args;
    const char* expected;
};

std::string FormatCaseText(const FormatCase& c)
{
    std::vector<cFormatArg> a = c.args;
    // Fills up to the six parameters of Format with default arguments of type FMT_NONE; a seventh
    // argument in a row would be cut off here.
    a.resize(6);
    return Format(c.pattern, a[0], a[1], a[2], a[3], a[4], a[5]);
}
} // namespace

TEST(Format, PatternTable)
{
    // Named, not a temporary, because the table keeps a pointer to its characters.
    const std::string ab = "ab";
    const double inf = std::numeric_limits<double>::infinity();
    // Several rows differ from C's printf. With %f extra decimals are cut, so 1.999 gives "1.99",
    // while %e rounds, so 12345.678 gives "1.234568e+004" with a three-digit exponent. The
    // argument decides the conversion: 2.5 under %i prints "2.500000". Width counts characters, so
    // the two-byte letter and "!" get three spaces under %5s. Unknown conversions stay in the text
    // as written.
    const FormatCase cases[] = {
        {"%03i", {7}, "007"},
        {"%i:%02i", {3, 5}, "3:05"},
        {"%-5i", {42}, "42   "},
        {"%5i", {-42}, "  -42"},
        {"%05i", {-42}, "-0042"},
        {"0x%08X", {-2005530520}, "0x88760868"},
        {"%x", {255}, "ff"},
        {"%#X", {255}, "0XFF"},
        {"%#o", {8}, "010"},
        {"%#x", {0}, "0x0"},
        {"%#06x", {255}, "0x00ff"},
        {"%5.3d", {7}, "  7"},
        {"%u", {-1}, "4294967295"},
        {"%i", {std::numeric_limits<int>::min()}, "-2147483648"},
        {"%f", {0.5}, "0.500000"},
        {"%f", {-1.5}, "-1.500000"},
        {"%f", {0.0}, "0.000000"},
        {"%.2f", {1.999}, "1.99"},
        {"%.2f", {2.5}, "2.50"},
        {"%f", {1.0 / 3.0}, "0.333333"},
        {"%.0f", {1.5}, "1.500000"},
        {"%8.2f", {-1.5}, "   -1.50"},
        {"%08.2f", {-1.5}, "-0001.50"},
        {"%-8.2f", {1.5}, "1.50    "},
        {"%e", {0.0}, "0.000000e+000"},
        {"%E", {0.0}, "0.000000E+000"},
        {"%e", {0.05}, "0.500000e-001"},
        {"%e", {1e100}, "1.000000e+100"},
        {"%e", {12345.678}, "1.234568e+004"},
        {"%e", {100.0}, "1.000000e+002"},
        {"%e", {0.1}, "1.000000e-001"},
        {"%e", {9.9999999}, "10.000000e+000"},
        {"%.3E", {123.456}, "1.235E+002"},
        {"%g", {2.5}, "2.500000"},
        {"%f", {-inf}, "-INF"},
        {"%f", {inf}, "+INF"},
        {"%f", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {"%i", {2.5}, "2.500000"},
        {"%s", {12}, "12"},
        {"%d", {ab}, "ab"},
        {"%d", {}, ""},
        {"%5s", {"\xC3\xA9!"}, "   \xC3\xA9!"},
        {"%.3s", {"abcdef"}, "abcdef"},
        {"%020s", {"x"}, "                   x"},
        {"%-4c", {'x'}, "x   "},
        {"%3c", {'x'}, "  x"},
        {"100%%", {}, "100%"},
        {"%5%", {}, "%"},
        {"%y", {}, "%y"},
        {"%-3y", {}, "%-3y"},
        {"end%", {}, "end"},
        {"%.2f KB", {12.345}, "12.34 KB"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatCaseText(c), c.expected) << "pattern " << c.pattern;
}

// Patterns from locale texts and scripts may ask for more arguments than were given.
TEST(Format, MissingAndSurplusArgumentsAreSafe)
{
    // The conversions left without an argument print nothing, the numeric one included.
    EXPECT_EQ(Format("%s and %s and %i", "one"), "one and  and ");
    // Six arguments are the most a call can take, so the last two conversions come out empty.
    EXPECT_EQ(Format("%i%i%i%i%i%i%i%i", 1, 2, 3, 4, 5, 6), "123456");
    EXPECT_EQ(Format("no conversions", 1, "two"), "no conversions");
    EXPECT_EQ(Format(static_cast<const char*>(nullptr), 1), "");
}

TEST(Format, StdStringPatternAndArgument)
{
    const std::string pattern = "plr%03i/%s";
    const std::string name = "middle.dat";
    EXPECT_EQ(Format(pattern, 7, name), "plr007/middle.dat");
    // The literal pattern picks the const char* overload, and %03i pads 40 to "040".
    EXPECT_EQ(Format("%slevel%03i.lvl", "data/", 40), "data/level040.lvl");
}
