// Counting and cutting UTF-8 text by characters (code points), in one pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Characters in `s`: every byte that does not continue a sequence starts one.
std::size_t Utf8CharCount(std::string_view s);
// Bytes taken by the first `maxChars` characters of `s` (all of it when shorter).
std::size_t Utf8PrefixBytes(std::string_view s, std::size_t maxChars);
// Keeps the first `maxChars` characters; true when anything was cut.
bool Utf8Truncate(std::string& s, std::size_t maxChars);

}  // namespace eng
