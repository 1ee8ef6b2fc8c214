// Reading a whole data file with a size limit. Every reader gives the most its
// real files could need, far above them, so a huge or hostile file is refused
// before it costs memory: the log names the file and both sizes.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

enum class FileRead { Read, Missing, TooLarge };

FileRead ReadFileAtMost(const std::string& path, std::size_t maxBytes, std::string& out);

inline constexpr std::size_t kKiB = 1024;
inline constexpr std::size_t kMiB = 1024 * kKiB;

}  // namespace eng
