/*
 * Holds two replaceable operations behind static calls, so callers need not know whether a model
 * swap is registered.
 */
#include "game/home/panels/breed_swap.h"

#include <utility>

namespace {
// Built on first use, so registering from another file's static initialiser works too.
BreedSwap::AllRooms& All() {
    static BreedSwap::AllRooms op;
    return op;
}
BreedSwap::DressRoom& Dress() {
    static BreedSwap::DressRoom op;
    return op;
}
}  // namespace

BreedSwap::AllRooms BreedSwap::SetChangePlayerDogAll(AllRooms op) { return std::exchange(All(), std::move(op)); }
BreedSwap::DressRoom BreedSwap::SetChangePlayerDogDresss(DressRoom op) {
    return std::exchange(Dress(), std::move(op));
}

void BreedSwap::ChangePlayerDogAll(const std::string& breed, const std::string& material) {
    // Calling an empty std::function throws, hence the test.
    if (All()) All()(breed, material);
}
void BreedSwap::ChangePlayerDogDresss(const std::string& breed, const std::string& material, bool lockedPreview) {
    if (Dress()) Dress()(breed, material, lockedPreview);
}
