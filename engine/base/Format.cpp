/*
 * Builds text from a printf-like pattern and up to six typed arguments. FormatDriver walks the
 * pattern once, copies plain text and collects each conversion, from after the % up to its letter,
 * in a small buffer. FormatArgument then picks a formatter by the type of the argument, not by the
 * letter, and the formatter reads flags and numbers from that buffer and appends to the result.
 * Both Format overloads end in this one walk.
 */
#include "engine/base/Format.h"

#include "engine/base/TextUtils.h"

#include <cmath>
#include <cstdio>
#include <cstring>

const cFormatArg g_emptyFormatArg;

namespace
{
// A conversion and one number's text never exceed this many characters.
constexpr size_t kSpecCapacity = 31;
constexpr int kMaxArgs = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "-" and a width the way the char and string conversions do.
void ReadAlignAndWidth(const char* conv, bool& left, int& width)
{
    left = conv[0] == '-';
    width = StrToInt(left ? conv + 1 : conv);
}

void Pad(std::string& out, int count, char fill)
{
    // Callers pass width minus length unchecked; without this test a negative count would turn
    // into a huge size_t.
    if (count > 0)
        out.append(static_cast<size_t>(count), fill);
}

void FormatChar(std::string& out, const char* conv, char c)
{
    bool left = false;
    int width = 0;
    ReadAlignAndWidth(conv, left, width);
    if (!left)
        Pad(out, width - 1, ' ');
    out += c;
    if (left)
        Pad(out, width - 1, ' ');
}

void FormatString(std::string& out, const char* conv, const char* text)
{
    bool left = false;
    int width = 0;
    ReadAlignAndWidth(conv, left, width);
    const std::string value(text);
    // Counted with Utf8Length, not in bytes, or text with multi-byte characters would get too
    // little padding.
    const int shortfall = width - static_cast<int>(Utf8Length(value));
    if (!left)
        Pad(out, shortfall, ' ');
    out += value;
    if (left)
        Pad(out, shortfall, ' ');
}

// Reads a whole number starting at conv[i] (a digit 1 to 9) and leaves i on its last digit.
int ReadNumber(const char* conv, size_t& i)
{
    int value = 0;
    while (IsDigit(conv[i]))
    {
        // Stops growing once six digits are reached, so a long run of digits cannot overflow:
        // 12345678 gives 123456, and the rest is skipped.
        if (value < 100000)
            value = value * 10 + (conv[i] - '0');
        ++i;
    }
    // The caller's loop adds one again, which would otherwise skip the character after the number.
    --i;
    return value;
}

// Flags may come in any order. A letter that is no integer conversion leaves 'd' in force, so an
// integer under %s is written in decimal.
void FormatInteger(std::string& out, const char* conv, int32_t value)
{
    bool alternate = false, left = false, zeroFill = false;
    char conversion = 'd';
    int width = 0;
    // A 0 is a flag only outside a number: 05d sets zero fill and width 5, while 10d is width 10,
    // as ReadNumber takes its zero.
    for (size_t i = 0; conv[i]; ++i)
    {
        const char c = conv[i];
        if (c == '#')
            alternate = true;
        else if (c == '-')
            left = true;
        else if (c == '0')
            zeroFill = true;
        else if (c == 'd' || c == 'i' || c == 'o' || c == 'u' || c == 'x' || c == 'X')
            conversion = c;
        else if (c >= '1' && c <= '9')
            width = ReadNumber(conv, i);
    }

    const bool isSigned = conversion == 'd' || conversion == 'i';
    uint32_t magnitude = static_cast<uint32_t>(value);
    std::string prefix;
    if (isSigned && value < 0)
    {
        prefix = "-";
        // Negated as unsigned, because -2147483648 has no positive int32_t; the result is
        // 2147483648.
        magnitude = 0u - magnitude;
    }
    unsigned base = 10;
    const char* digitSet = "0123456789abcdef";
    if (conversion == 'o')
    {
        base = 8;
        if (alternate)
            prefix = "0";
    }
    else if (conversion == 'x' || conversion == 'X')
    {
        base = 16;
        if (conversion == 'X')
            digitSet = "0123456789ABCDEF";
        if (alternate)
            prefix = conversion == 'x' ? "0x" : "0X";
    }

    char digits[16];
    size_t count = 0;
    // Runs at least once so that zero gives one digit. The lowest digit comes first, so the digits
    // are written out from the end.
    do
    {
        digits[count++] = digitSet[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    const int fill = width - static_cast<int>(prefix.size() + count);

    if (left)
    {
        out += prefix;
        while (count)
            out += digits[--count];
        Pad(out, fill, ' ');
    }
    else if (zeroFill)
    {
        // The sign or 0x goes before the zeros: -42 with 06d has fill 3 and gives -00042.
        out += prefix;
        Pad(out, fill, '0');
        while (count)
            out += digits[--count];
    }
    else
    {
        Pad(out, fill, ' ');
        out += prefix;
        while (count)
            out += digits[--count];
    }
}

// Writes the integer part and precision truncated fraction digits of a non-negative magnitude.
void AppendFixed(std::string& text, double magnitude, int precision)
{
    const double whole = std::floor(magnitude);
    char buffer[kSpecCapacity + 1];
    // Below 2 to the 64th the cast is defined; larger values go through %.0f, cut to the buffer.
    if (whole < 18446744073709551616.0)
        std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(whole));
    else
        std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    text += buffer;
    text += '.';
    double fraction = magnitude - whole;
    // Digits are cut, not rounded: 0.999 with precision 2 gives 0.99. The length limit ends the
    // loop however large the precision is.
    for (int i = 0; i < precision && text.size() < kSpecCapacity; ++i)
    {
        fraction *= 10.0;
        const int digit = static_cast<int>(fraction);
        text += static_cast<char>('0' + digit);
        fraction -= digit;
    }
}

void FormatDouble(std::string& out, const char* conv, double value)
{
    bool left = false, zeroFill = false, precisionNext = false;
    int width = 0, precision = 6;
    char style = 'f';
    for (size_t i = 0; conv[i]; ++i)
    {
        const char c = conv[i];
        if (c == '-')
            left = true;
        else if (c == '.')
            precisionNext = true;
        else if (c == '0')
            zeroFill = true;
        else if (c == 'e' || c == 'E' || c == 'f')
            style = c;
        else if (c >= '1' && c <= '9')
        {
            // A number after the dot is the precision, otherwise the width: 8.3f gives width 8 and
            // precision 3.
            const int number = ReadNumber(conv, i);
            if (precisionNext)
                precision = number;
            else
                width = number;
            precisionNext = false;
        }
    }

    std::string text;
    bool negative = false;
    if (std::isnan(value))
        text = "NaN";
    else if (std::isinf(value))
        text = value > 0 ? "+INF" : "-INF";
    else if (value == 0.0)
    {
        // Zero is handled apart because log10 below has no finite value for it. Negative zero
        // lands here too and gets no minus.
        text = "0.";
        Pad(text, precision, '0');
        if (style != 'f')
            text += style == 'e' ? "e+000" : "E+000";
    }
    else
    {
        negative = value < 0;
        const double magnitude = std::fabs(value);
        if (style == 'f')
            AppendFixed(text, magnitude, precision);
        else
        {
            const int exponent = static_cast<int>(std::log10(magnitude));
            // Shifts the point by the exponent and adds half a unit of the last place, so that the
            // cut in AppendFixed rounds: 1278 with precision 1 gives 1.278 + 0.05 = 1.328, written
            // 1.3e+003.
            const double mantissa = magnitude * IntPow(0.1, exponent) + 0.5 * IntPow(0.1, precision);
            AppendFixed(text, mantissa, precision);
            const int e = exponent < 0 ? -exponent : exponent;
            text += style;
            text += exponent < 0 ? '-' : '+';
            text += static_cast<char>('0' + e / 100 % 10);
            text += static_cast<char>('0' + e / 10 % 10);
            text += static_cast<char>('0' + e % 10);
        }
        if (text.size() > kSpecCapacity)
            text.resize(kSpecCapacity);
    }

    // The sign is kept out of text, so it needs its own column: -1.5 with 08.2f has fill 3 and
    // gives -0001.50.
    const int fill = width - static_cast<int>(text.size()) - (negative ? 1 : 0);
    if (left)
    {
        if (negative)
            out += '-';
        out += text;
        Pad(out, fill, ' ');
    }
    else if (zeroFill)
    {
        if (negative)
            out += '-';
        Pad(out, fill, '0');
        out += text;
    }
    else
    {
        Pad(out, fill, ' ');
        if (negative)
            out += '-';
        out += text;
    }
}

void FormatArgument(std::string& out, const char* conv, const cFormatArg& arg)
{
    switch (arg.type)
    {
    case FMT_CHAR: FormatChar(out, conv, arg.value.c); break;
    case FMT_INT: FormatInteger(out, conv, arg.value.i); break;
    case FMT_DOUBLE: FormatDouble(out, conv, arg.value.d); break;
    // A null string is written as empty text.
    case FMT_STRING: FormatString(out, conv, arg.value.s ? arg.value.s : ""); break;
    default: break;
    }
}

// Missing or surplus arguments are safe: a pattern from a script or locale text never reads
// past the arguments it was given.
std::string FormatDriver(const char* pattern, const cFormatArg* const* args)
{
    static const char* const kConversions = "ACEGPSXacdefginosux";
    std::string out;
    if (!pattern)
        return out;
    int next = 0;
    bool inSpec = false;
    char conv[kSpecCapacity + 1];
    size_t convLength = 0;
    for (const char* p = pattern; *p; ++p)
    {
        const char c = *p;
        if (!inSpec)
        {
            if (c == '%')
            {
                inSpec = true;
                convLength = 0;
            }
            else
                out += c;
            continue;
        }
        if (c == '%')
        {
            out += '%';
            inSpec = false;
        }
        else if (c == '#' || c == '+' || c == '-' || c == '.' || IsDigit(c))
        {
            // Leaves room for the letter and the terminator: at most 30 characters here, then the
            // letter at index 30 and the zero at 31. Further ones are dropped.
            if (convLength < kSpecCapacity - 1)
                conv[convLength++] = c;
        }
        else if (std::strchr(kConversions, c))
        {
            conv[convLength++] = c;
            conv[convLength] = '\0';
            // A seventh conversion finds no argument and writes nothing.
            if (next < kMaxArgs)
                FormatArgument(out, conv, *args[next++]);
            inSpec = false;
        }
        else
        {
            // Not a conversion, so the text is put back: the % and the space in "50% of" both
            // survive.
            out += '%';
            out.append(conv, convLength);
            out += c;
            inSpec = false;
        }
    }
    return out;
}
} // namespace

std::string Format(const char* pattern, const cFormatArg& a1, const cFormatArg& a2,
                   const cFormatArg& a3, const cFormatArg& a4, const cFormatArg& a5,
                   const cFormatArg& a6)
{
    const cFormatArg* const args[kMaxArgs] = {&a1, &a2, &a3, &a4, &a5, &a6};
    return FormatDriver(pattern, args);
}

std::string Format(const std::string& pattern, const cFormatArg& a1, const cFormatArg& a2,
                   const cFormatArg& a3, const cFormatArg& a4, const cFormatArg& a5,
                   const cFormatArg& a6)
{
    return Format(pattern.c_str(), a1, a2, a3, a4, a5, a6);
}
