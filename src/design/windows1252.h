#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dentelo {

// Design files keep their description in the Windows-1252 code page.
std::string Windows1252ToUtf8(std::string_view bytes);

// The characters of a UTF-8 text; empty when it is not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);

// Empty when a character of the text has no Windows-1252 byte (or the text is not UTF-8).
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// The Windows-1252 byte of one Unicode character, if it has one.
std::optional<unsigned char> Windows1252Byte(char32_t character);

} // namespace dentelo
