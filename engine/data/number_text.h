// Numbers as text, the same in every locale (labels, saved keys, log lines).
#pragma once

#include <charconv>
#include <string>

namespace eng {

inline std::string IntText(long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace eng
