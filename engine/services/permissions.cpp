/*
 * Tracks one state and one request count per permission name. A request marks the name as asked
 * and puts an answer on the world's main-thread queue, where the policy decides between granted
 * and denied.
 */
#include "engine/services/permissions.h"

#include <map>

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace eng {

namespace {
struct Entry {
    PermissionState state = PermissionState::NotAsked;
    int requests = 0;
};
std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> m;
    return m;
}
Permissions::Policy& ThePolicy() {
    static Permissions::Policy p;
    return p;
}
// Every run starts with nothing asked; the policy is platform wiring and stays.
const bool g_reset = RegisterRunStaticReset([] { Entries().clear(); });
}  // namespace

bool Permissions::HasUserAuthorizedPermission(const std::string& p) { return State(p) == PermissionState::Granted; }

PermissionState Permissions::State(const std::string& p) {
    auto it = Entries().find(p);
    return it == Entries().end() ? PermissionState::NotAsked : it->second.state;
}

int Permissions::RequestCount(const std::string& p) {
    auto it = Entries().find(p);
    return it == Entries().end() ? 0 : it->second.requests;
}

void Permissions::Set(const std::string& p, PermissionState s) { Entries()[p].state = s; }

void Permissions::SetPolicy(Policy policy) { ThePolicy() = std::move(policy); }
Permissions::Policy Permissions::GetPolicy() { return ThePolicy(); }

void Permissions::RequestUserPermission(const std::string& p) {
    Entry& e = Entries()[p];
    // Counted even when already granted; a denied permission is asked again.
    ++e.requests;
    if (e.state == PermissionState::Granted) return;
    e.state = PermissionState::Asked;
    Log::Info("Permission requested: " + p);
    auto answer = [p] {
        Entry& entry = Entries()[p];
        // A second request made before the answer queues a second one; the first decides and the
        // other stops here. A Set to another state, or a run reset, in between also wins.
        if (entry.state != PermissionState::Asked) return;
        // Without a policy the request is denied.
        bool granted = ThePolicy() ? ThePolicy()(p) : false;
        entry.state = granted ? PermissionState::Granted : PermissionState::Denied;
        Log::Info("Permission " + p + (granted ? " granted" : " denied"));
    };
    // With no world the answer runs before this call returns.
    if (World* world = World::Current()) world->Post(answer);
    else answer();
}

}  // namespace eng
