/*
 * Keeps a process-wide table from behaviour type name to factory, and reads typed settings with a
 * fallback for absent keys. PG_STATE_BEHAVIOUR fills the table during static initialisation;
 * CreateStateBehaviour later looks a name up and calls its factory, so each call makes a new
 * instance.
 */
#include "engine/anim/state_behaviour.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace eng {

namespace {
std::unordered_map<std::string, StateBehaviourFactory>& Factories() {
    // Built on first use, so a registration from another file's static initialiser finds the table
    // ready whatever the initialisation order.
    static std::unordered_map<std::string, StateBehaviourFactory> f;
    return f;
}
}  // namespace

int BehaviourSettings::GetInt(const std::string& key, int fallback) const {
    auto it = numbers_.find(key);
    // Rounds first, so 2.6 gives 3, then clamps, because casting a double outside int's range is
    // undefined.
    return it == numbers_.end() ? fallback : static_cast<int>(std::clamp(std::round(it->second), -2147483648.0, 2147483647.0));
}
float BehaviourSettings::GetFloat(const std::string& key, float fallback) const {
    auto it = numbers_.find(key);
    return it == numbers_.end() ? fallback : static_cast<float>(std::clamp(it->second, -3.0e38, 3.0e38));
}
bool BehaviourSettings::GetBool(const std::string& key, bool fallback) const {
    auto it = numbers_.find(key);
    return it == numbers_.end() ? fallback : it->second != 0;
}
std::string BehaviourSettings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? fallback : it->second;
}

bool RegisterStateBehaviour(const std::string& typeName, StateBehaviourFactory factory) {
    // A second registration under the same name replaces the first.
    Factories()[typeName] = std::move(factory);
    return true;
}

std::unique_ptr<StateMachineBehaviour> CreateStateBehaviour(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace eng
