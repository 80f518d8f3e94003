/*
 * Converts text between UTF-8 and UTF-16 and copies UTF-16 into caller-supplied buffers.
 * Win32Utf8ToUtf16 decodes one code point at a time through DecodeUtf8, which moves the caller's
 * index on, and splits those above U+FFFF into surrogate pairs. Win32Utf16ToUtf8 joins such pairs
 * again and writes one to four bytes per code point. Malformed input does not stop a conversion.
 */
#include "compat/win32/Utf16.h"

namespace
{
const char32_t kReplacement = 0xFFFD;

char32_t DecodeUtf8(const std::string& s, size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80)
        return c;
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else return kReplacement;
    for (int k = 0; k < extra; ++k)
    {
        // The offending byte is not consumed, so decoding resumes at it: C3 41 gives U+FFFD and
        // then A.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // Smallest value allowed per length, indexed by extra, to reject overlong forms: C0 80 decodes
    // to 0, below 0x80.
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}
}  // namespace

std::u16string Win32Utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();)
    {
        const char32_t cp = DecodeUtf8(text, i);
        if (cp >= 0x10000)
        {
            // U+1F600 leaves 0xF600 after the subtraction, which gives D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
        else
            out += static_cast<char16_t>(cp);
    }
    return out;
}

std::string Win32Utf16ToUtf8(const char16_t* text)
{
    std::string out;
    if (!text)
        return out;
    for (size_t i = 0; text[i]; ++i)
    {
        char32_t cp = text[i];
        // text[i] is not zero here, so text[i + 1] is at worst the terminator, which fails the
        // range test.
        if (cp >= 0xD800 && cp <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = kReplacement;
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp < 0x800)
        {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

size_t Win32CopyUtf16(const std::u16string& text, char16_t* buffer, size_t size)
{
    // The terminator needs a unit too: five units of text need a size of six.
    if (!buffer || text.size() + 1 > size)
        return 0;
    text.copy(buffer, text.size());
    buffer[text.size()] = 0;
    return text.size();
}
