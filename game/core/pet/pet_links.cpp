/*
 * Keeps one replaceable callback per link and forwards calls to it, treating an empty callback as
 * no panel or no receiver.
 */
#include "game/core/pet/pet_links.h"

#include <utility>

namespace {
// Program wiring, set from static initialisers: not reset between runs.
struct Links {
    std::function<bool()> homePanel;
    PetLinks::CatPrologueHandler catPrologue;
};
// Built on first use, so a static initialiser in another source file can register before this
// file's own statics are set up.
Links& TheLinks() {
    static Links links;
    return links;
}
}  // namespace

std::function<bool()> PetLinks::SetHomePanelTest(std::function<bool()> test) {
    return std::exchange(TheLinks().homePanel, std::move(test));
}
bool PetLinks::IsHomePanelOpen() { return TheLinks().homePanel && TheLinks().homePanel(); }

PetLinks::CatPrologueHandler PetLinks::SetCatPrologueHandler(CatPrologueHandler handler) {
    return std::exchange(TheLinks().catPrologue, std::move(handler));
}
void PetLinks::HandToCatPrologue(PlayerAniController* sender, int name) {
    if (TheLinks().catPrologue) TheLinks().catPrologue(sender, name);
}
