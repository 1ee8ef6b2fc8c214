// How a mini-game leaves for its exit scene: through the ads service's
// interstitial when the service exists, else at once; asked once, so a second
// press before the next scene is up starts no second ad or load.
#pragma once

#include <string>

class MiniGameExit {
public:
    // False when leaving was already asked.
    bool Leave(const std::string& scene);
    // Reloads the running scene (a restart), once, the same way.
    bool Reload();
    bool leaving() const { return leaving_; }

private:
    bool leaving_ = false;
};
