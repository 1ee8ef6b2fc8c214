/*
 * Converts the loosely typed argument of a call by name to the type the operation takes; ArgTo
 * picks the converter at compile time. An argument with no conversion, such as an empty one,
 * quietly becomes zero, false, an empty string or null.
 */
#include "engine/calls/method_table.h"

#include <charconv>

namespace eng {

int ArgToInt(const Arg& a) {
    if (auto p = std::get_if<int>(&a)) return *p;
    if (auto p = std::get_if<float>(&a)) return static_cast<int>(*p);
    if (auto p = std::get_if<bool>(&a)) return *p ? 1 : 0;
    if (auto p = std::get_if<std::string>(&a)) {
        int v = 0;
        // Parses a leading number and ignores the rest: "12abc" gives 12. Text without one, with a
        // leading space or out of range leaves v at 0.
        std::from_chars(p->data(), p->data() + p->size(), v);
        return v;
    }
    return 0;
}

float ArgToFloat(const Arg& a) {
    if (auto p = std::get_if<float>(&a)) return *p;
    if (auto p = std::get_if<int>(&a)) return static_cast<float>(*p);
    if (auto p = std::get_if<bool>(&a)) return *p ? 1.0f : 0.0f;
    if (auto p = std::get_if<std::string>(&a)) {
        float v = 0;
        std::from_chars(p->data(), p->data() + p->size(), v);
        return v;
    }
    return 0.0f;
}

bool ArgToBool(const Arg& a) {
    if (auto p = std::get_if<bool>(&a)) return *p;
    if (auto p = std::get_if<int>(&a)) return *p != 0;
    if (auto p = std::get_if<float>(&a)) return *p != 0.0f;
    // Exact spellings only: "TRUE" and "2" are false, though the int 2 is true.
    if (auto p = std::get_if<std::string>(&a)) return *p == "true" || *p == "True" || *p == "1";
    if (auto p = std::get_if<GameObject*>(&a)) return *p != nullptr;
    return false;
}

std::string ArgToString(const Arg& a) {
    if (auto p = std::get_if<std::string>(&a)) return *p;
    char buf[32];
    if (auto p = std::get_if<int>(&a)) {
        auto r = std::to_chars(buf, buf + sizeof buf, *p);
        // to_chars writes no terminator, so r.ptr marks the end.
        return std::string(buf, r.ptr);
    }
    if (auto p = std::get_if<float>(&a)) {
        auto r = std::to_chars(buf, buf + sizeof buf, *p);
        return std::string(buf, r.ptr);
    }
    if (auto p = std::get_if<bool>(&a)) return *p ? "True" : "False";
    return "";
}

GameObject* ArgToObject(const Arg& a) {
    if (auto p = std::get_if<GameObject*>(&a)) return *p;
    return nullptr;
}

}  // namespace eng
