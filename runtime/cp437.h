// Code page 437, the character set of the screen's text cells.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The character shown for a code page 437 code.
char32_t cp437_to_unicode(unsigned char code);
// The code page 437 code of a character, if it has one.
std::optional<unsigned char> unicode_to_cp437(char32_t c);
// A UTF-8 text as code page 437 codes; throws std::invalid_argument naming
// the first character that has no code.
std::string utf8_to_cp437(std::string_view text);

}  // namespace rt
