#pragma once
// UTF-8 and UTF-16 conversion inside the stand-in; invalid input becomes U+FFFD.

#include <string>

std::u16string Win32Utf8ToUtf16(const std::string& text);
std::string Win32Utf16ToUtf8(const char16_t* text);
// Copies text into a buffer of size units with a terminator; the count copied, 0 when it does
// not fit.
size_t Win32CopyUtf16(const std::u16string& text, char16_t* buffer, size_t size);
