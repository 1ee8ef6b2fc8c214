// Reading saved values that anyone can edit in the store file. Each read
// checks the value against the range its user can handle; a value outside it,
// not a number, or of the wrong type is logged once per key and run, and the
// nearest sound value is used instead (the default for one that has none).
// Nothing is written back: the next save of the key stores a sound value.
#pragma once

#include <cstddef>
#include <string>

// The saved int, clamped to lo..hi; the default when it is missing or not an int.
int ReadSavedInt(const std::string& key, int defaultValue, int lo, int hi);
// The saved float, clamped to lo..hi; the default when it is missing, not a
// number (NaN) or not a float. An infinity clamps like any large number.
float ReadSavedFloat(const std::string& key, float defaultValue, float lo, float hi);
// The most characters a saved item name or resource path needs.
inline constexpr std::size_t kSavedNameChars = 128;
// The saved text cut to its first maxChars characters (UTF-8), the most its
// reader can use; the default when it is missing or not a text.
std::string ReadSavedText(const std::string& key, const std::string& defaultValue, std::size_t maxChars);
// A saved text shortened for a log line: a hostile file may hold megabytes.
std::string SavedTextForLog(const std::string& text);
