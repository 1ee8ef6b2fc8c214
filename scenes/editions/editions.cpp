// The editions of the app family: what each build names, and the family's
// analytics keys. Handed to BuildSettings at start-up.
#include <string>
#include <vector>

#include "engine/app/runner.h"
#include "game/build_settings.h"

namespace {

// An edition differs from the default only in what it names; every other
// per-build setting keeps its default.
Edition Make(const char* name, PlayerType kind, const char* hudWord, bool roomAdsExtraStep = false) {
    Edition e{name, BuildSettings{}};
    e.settings.AppIdentifier = std::string("com.petgame.") + name;
    e.settings.BuildPetKind = kind;
    e.settings.BuildHudWord = hudWord;
    e.settings.RoomAdsExtraStep = roomAdsExtraStep;
    return e;
}

Edition SecondBedroomCamera(Edition e) {
    e.settings.UseSecondBedroomCamera = true;
    return e;
}

Edition PacedMiniGameAds(Edition e) {
    e.settings.PaceMiniGameAds = true;
    return e;
}

template <bool BuildSettings::*Flag>
Edition With(Edition e) {
    e.settings.*Flag = true;
    return e;
}

Edition Decorations(ChristmasItemsLayout layout, Edition e) {
    e.settings.ChristmasItems = layout;
    return e;
}

// Editions without a HUD word of their own use "Dog".
std::vector<Edition> Editions() {
    using P = PlayerType;
    using C = ChristmasItemsLayout;
    return {
        Make("monkey", P::Monkey, "Monkey"),
        SecondBedroomCamera(Make("puppy", P::Puppy, "Dog")),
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
        Decorations(C::Cat, With<&BuildSettings::HideEyeDress>(Make("cat", P::Cat, "Mouse"))),
        Decorations(C::PuppyAndChick, SecondBedroomCamera(Make("puppyandchick", P::PuppyAndChick, "Dog"))),
        Decorations(C::ParrotHusky,
                    With<&BuildSettings::HatTogglesCompanionHat>(SecondBedroomCamera(Make("huskydog", P::HuskyDog, "Dog")))),
        Make("dinosaur", P::Dinosaur, "Dog"),
        Make("bird", P::Bird, "Dog", /*roomAdsExtraStep=*/true),
        Decorations(C::ParrotHusky, Make("parrot", P::Parrot, "Dog")),
        With<&BuildSettings::SkinItemsAreBreeds>(Make("dog", P::Dog, "Dog")),
        Decorations(C::Basset, Make("basset", P::Basset, "Dog")),
        PacedMiniGameAds(Make("unicorn", P::Unicorn, "Dog")),
    };
}

// The analytics keys of the family. The unicorn edition has none of its own
// and starts its session with the start screen's own (empty) key. These are
// placeholders: each app's real key comes from the analytics service.
std::vector<AnalyticsKeyRow> KeyTable() {
    return {
        {"com.petgame.monkey", "PLACEHOLDERKEY000000"},
        {"com.petgame.puppy", "PLACEHOLDERKEY000001"},
        {"com.petgame.chick", "PLACEHOLDERKEY000002"},
        {"com.petgame.mouse", "PLACEHOLDERKEY000003"},
        {"com.petgame.dragon", "PLACEHOLDERKEY000004"},
        {"com.petgame.snake", "PLACEHOLDERKEY000005"},
        {"com.petgame.rabbit", "PLACEHOLDERKEY000006"},
        {"com.petgame.sheep", "PLACEHOLDERKEY000007"},
        {"com.petgame.pig", "PLACEHOLDERKEY000008"},
        {"com.petgame.pony", "PLACEHOLDERKEY000009"},
        {"com.petgame.calf", "PLACEHOLDERKEY000010"},
        {"com.petgame.tiger", "PLACEHOLDERKEY000011"},
        {"com.petgame.cat", "PLACEHOLDERKEY000012"},
        {"com.petgame.puppyandchick", "PLACEHOLDERKEY000013"},
        {"com.petgame.huskydog", "PLACEHOLDERKEY000014"},
        {"com.petgame.dinosaur", "PLACEHOLDERKEY000015"},
        {"com.petgame.bird", "PLACEHOLDERKEY000016"},
        {"com.petgame.parrot", "PLACEHOLDERKEY000017"},
        {"com.petgame.dog", "PLACEHOLDERKEY000018"},
        {"com.petgame.basset", "PLACEHOLDERKEY000019"},
    };
}

// Until --edition says otherwise, the build is the default (puppy) edition.
// The program selects the edition named by --edition before the engine starts.
[[maybe_unused]] const bool g_editions = [] {
    static const EditionTables tables{Editions(), "puppy", KeyTable()};
    BuildSettings::UseEditions(tables);
    eng::GetProgramHooks().selectEdition = &BuildSettings::Select;
    eng::GetProgramHooks().editionNames = [] {
        std::vector<std::string> names;
        for (const Edition& e : Editions()) names.emplace_back(e.name);
        return names;
    };
    return true;
}();

}  // namespace
