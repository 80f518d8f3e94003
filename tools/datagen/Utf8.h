#pragma once
#include <string>

namespace datagen {

// Code points of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(char32_t c);

}  // namespace datagen
