#include "scenes/editions/build_settings.h"

#include <array>

#include "engine/app/runner.h"

namespace {

struct Edition {
    const char* name;
    BuildSettings settings;
};

// An edition differs from the default only in what it names; every other
// per-build setting keeps its default.
Edition Make(const char* name, PlayerType kind, const char* hudWord, bool roomAdsExtraStep = false) {
    Edition e{name, BuildSettings{}};
    e.settings.BuildPetKind = kind;
    e.settings.BuildHudWord = hudWord;
    e.settings.RoomAdsExtraStep = roomAdsExtraStep;
    return e;
}

// Editions without a HUD word of their own use "Dog".
const std::array<Edition, 21>& Editions() {
    using P = PlayerType;
    static const std::array<Edition, 21> editions{
        Make("monkey", P::Monkey, "Monkey"),
        Make("puppy", P::Puppy, "Dog"),
        Make("chick", P::Chick, "Chick"),
        Make("mouse", P::Mouse, "Mouse"),
        Make("dragon", P::Dragon, "Dragon"),
        Make("snake", P::Snake, "Snake"),
        Make("rabbit", P::Rabbit, "Rabbit"),
        Make("sheep", P::Sheep, "Sheep"),
        Make("pig", P::Pig, "Pig"),
        Make("pony", P::Pony, "Pony"),
        Make("calf", P::Calf, "Calf"),
        Make("tiger", P::Tiger, "Tiger"),
        Make("cat", P::Cat, "Mouse"),
        Make("puppyandchick", P::PuppyAndChick, "Dog"),
        Make("huskydog", P::HuskyDog, "Dog"),
        Make("dinosaur", P::Dinosaur, "Dog"),
        Make("bird", P::Bird, "Dog", /*roomAdsExtraStep=*/true),
        Make("parrot", P::Parrot, "Dog"),
        Make("dog", P::Dog, "Dog"),
        Make("basset", P::Basset, "Dog"),
        Make("unicorn", P::Unicorn, "Dog"),
    };
    return editions;
}

BuildSettings& Selected() {
    static BuildSettings current;
    return current;
}

// The program selects the edition named by --edition before the engine starts.
[[maybe_unused]] const bool g_hooked = [] {
    eng::GetProgramHooks().selectEdition = &BuildSettings::Select;
    return true;
}();

}  // namespace

const BuildSettings& BuildSettings::Current() { return Selected(); }

bool BuildSettings::Select(const std::string& edition) {
    for (const Edition& e : Editions())
        if (edition == e.name) {
            Selected() = e.settings;
            return true;
        }
    return false;
}
