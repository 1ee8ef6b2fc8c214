// Runtime permissions (the microphone). A request is answered by the
// platform a frame later; callers never wait for it. The desktop grants the
// microphone when a capture device exists; tests set answers directly.
#pragma once

#include <functional>
#include <string>

namespace eng {

enum class PermissionState { NotAsked, Asked, Granted, Denied };

class Permissions {
public:
    static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission);
    static PermissionState State(const std::string& permission);
    static int RequestCount(const std::string& permission);

    // Tests and the platform: set a state directly.
    static void Set(const std::string& permission, PermissionState state);
    // How a request is answered (called on the main thread the frame after the request).
    using Policy = std::function<bool(const std::string& permission)>;
    static void SetPolicy(Policy policy);
    static Policy GetPolicy();
};

}  // namespace eng
