// Two levels of error.
//
// PG_ASSERT(cond, message) is for programmer errors: a broken invariant of
// the code itself. It traps in debug and sanitizer builds, so the fault is
// seen where it happens; in release it logs the line and evaluates to false,
// so the caller's defensive return keeps the program running:
//     if (!PG_ASSERT(index >= 0, "negative slot")) return nullptr;
//
// BadData(message) is for bad content (a level file, a saved value, an index
// the data does not guarantee): it logs a warning with the code location
// that found it and returns false, and the caller carries on with a usable
// value.
#pragma once

#include <string_view>

namespace eng {

// Where in the code a check ran. Like std::source_location, which the clang
// of the fuzz builds cannot provide with this standard library.
struct CodeLocation {
    const char* file = "";
    unsigned line = 0;
    static constexpr CodeLocation current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return {file, line};
    }
};

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || defined(PETGAME_SANITIZE)
inline constexpr bool kAssertsTrap = true;
#else
inline constexpr bool kAssertsTrap = false;
#endif

// Logs a failed assertion (and traps when kAssertsTrap).
void AssertFailed(const char* condition, std::string_view message, CodeLocation where);

// Logs bad data with the location of the code that found it; always false.
bool BadData(std::string_view message, CodeLocation where = CodeLocation::current());

}  // namespace eng

#define PG_ASSERT(cond, message) \
    (static_cast<bool>(cond) ? true : (::eng::AssertFailed(#cond, message, ::eng::CodeLocation::current()), false))
