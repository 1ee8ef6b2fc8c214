// What the pet controller calls in parts of the home built on top of it:
// the HUD panels that keep touches off the pet, and the cat prologue prop.
//
// Those parts register once, from a static initialiser. With nothing
// registered no panel is open and nothing receives the prologue call.
#pragma once

#include <functional>

class PlayerAniController;

class PetLinks {
public:
    // Is the HUD's more-apps page or screenshot panel showing? Returns the
    // test it replaces.
    static std::function<bool()> SetHomePanelTest(std::function<bool()> test);
    static bool IsHomePanelOpen();

    // Hands an entering code to the first cat prologue prop of the scene
    // (MoveCatPrologue.HandleMoveComplete), which may not have subscribed yet.
    // Returns the handler it replaces.
    using CatPrologueHandler = std::function<void(PlayerAniController* sender, int name)>;
    static CatPrologueHandler SetCatPrologueHandler(CatPrologueHandler handler);
    static void HandToCatPrologue(PlayerAniController* sender, int name);
};
