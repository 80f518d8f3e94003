#pragma once
// Small text helpers shared across the engine: parsing, colour codes, splitting, UTF-8/UTF-16.
// Malformed UTF-8 or UTF-16 never throws: bad sequences become U+FFFD.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

double IntPow(double x, int32_t n);
// Saturates at the int32 range instead of overflowing on long digit strings.
int32_t StrToInt(const char* text);
float StrToFloat(const std::string& text);

// Reads one colour code after its "^" at pos (advanced past what it consumed on success).
bool ParseColorCode(uint32_t* color, const char*& pos, const char* end, uint32_t defaultColor);

std::pair<std::string, std::string> SplitPair(const std::string& text, const std::string& separator);
std::vector<std::string> SplitString(const std::string& text, const std::string& separator);

// The result ends with a 0 unit so that its data is a zero-terminated wide string.
std::vector<uint16_t> Utf8ToUtf16(const std::string& text);
// Stops at the first 0 unit, if any.
std::string Utf16ToUtf8(const std::vector<uint16_t>& units);
std::string WideToUtf8(const uint16_t* text);
size_t Utf8Length(const std::string& text);
std::string Utf8Erase(const std::string& text, size_t first, size_t count);
// Decodes the code point at pos (advancing it); a bad sequence yields U+FFFD and skips one byte.
uint32_t Utf8Next(const char*& pos, const char* end);
void Utf8Append(std::string& out, uint32_t codePoint);
