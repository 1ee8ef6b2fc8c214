/*
 * Keeps system factories and run resets in two function-local lists, built on first use, so a
 * static initialiser elsewhere can register before this code's own statics would exist; both are
 * read back in registration order.
 */
#include "engine/core/system.h"

namespace eng {

namespace {
std::vector<SystemRegistration>& Registrations() {
    static std::vector<SystemRegistration> r;
    return r;
}
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

bool RegisterSystem(std::string name, SystemFactory factory) {
    Registrations().push_back({std::move(name), std::move(factory)});
    return true;
}
const std::vector<SystemRegistration>& RegisteredSystems() { return Registrations(); }

bool RegisterRunStaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}
void RunRunStaticResets() {
    for (auto& reset : Resets()) reset();
}

}  // namespace eng
