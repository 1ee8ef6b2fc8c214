// The pet model swap as the goods need it: dog-breed skins rebuild the pet
// models. The model swap registers its two operations here once it exists;
// until then both do nothing, and the skin stays a plain saved choice.
#pragma once

#include <functional>
#include <string>

class BreedSwap {
public:
    // Rebuilds the pets of every room for a breed (name, material path).
    using AllRooms = std::function<void(const std::string& breed, const std::string& material)>;
    // Rebuilds the dress-room pet; `lockedPreview` shows the breed as locked.
    using DressRoom =
        std::function<void(const std::string& breed, const std::string& material, bool lockedPreview)>;

    // Each setter returns the operation it replaces (tests put it back).
    static AllRooms SetChangePlayerDogAll(AllRooms op);
    static DressRoom SetChangePlayerDogDresss(DressRoom op);

    static void ChangePlayerDogAll(const std::string& breed, const std::string& material);
    static void ChangePlayerDogDresss(const std::string& breed, const std::string& material, bool lockedPreview);
};
