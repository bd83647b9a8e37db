#pragma once
// UTF-8 / UTF-16 conversion. Strings are UTF-8 `std::string` by default; text
// layout code works on UTF-16 code units (`std::u16string`). Invalid input is
// replaced by U+FFFD rather than rejected, so conversion never fails.
#include <string>
#include <string_view>

namespace Base {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Appends one code point (U+0000..U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace Base
