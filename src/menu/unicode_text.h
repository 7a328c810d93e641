// UTF-8 to UTF-16 and back for the scrambled saves, and code-point counting for player names.
// Nothing here fails: a byte that starts no valid UTF-8 sequence and an unpaired surrogate become U+FFFD.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// Code points of a UTF-8 text; each byte of a broken sequence counts as one.
std::size_t codePointCount(std::string_view utf8);
// The text cut after its first `count` code points, never inside a sequence.
std::string_view firstCodePoints(std::string_view utf8, std::size_t count);
