// The desktop's microphone permission. A desktop has no runtime prompt: the
// microphone is granted whenever a capture device exists, both when the
// program starts and when a request is answered. Headless program runs have
// no sound device at all, so they get a silent capture device (as they get
// simulated ads) and walk the same road as a desktop with a microphone.
//
// Both are installed from a static initialiser: the policy into Permissions,
// the start-up step into the program's onEngineCreated hook.
#pragma once

#include <string>

namespace eng {
class Engine;
}

namespace desktop {

// Answers a permission request: the microphone when a capture device exists.
bool AnswerPermission(const std::string& permission);
// Run once the engine exists: the headless capture device, then the standing grant.
void SetUpPermissions(eng::Engine& engine);

}  // namespace desktop
