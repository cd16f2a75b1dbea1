// UTF-8 helpers for the texts of the programs, which are written in UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace rt {

void append_utf8(std::string& out, char32_t c);
// Decodes UTF-8; a malformed byte decodes as U+FFFD.
std::u32string decode_utf8(std::string_view text);
// Where the first byte that breaks well-formed UTF-8 stands (an overlong
// form, a surrogate or a code point beyond U+10FFFF breaks it too); npos when
// the whole text is well formed.
size_t invalid_utf8_at(std::string_view text);

}  // namespace rt
