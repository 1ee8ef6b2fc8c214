// How a play item, toy or prop takes the pet over from its own behaviour and
// gives it back. While the pet is taken over its behaviour tree is paused
// (switched off: what it was doing ends, and it starts over when resumed),
// its voice repeat does not listen, and the controller ignores touches.
// Every call takes a controller that may be gone, and then does nothing.
#pragma once

class PlayerAniController;

namespace PetHandOver {

// Switches the pet's behaviour tree off, if the pet has one.
void PauseTree(PlayerAniController* pet);
// Switches it on again, if the pet has one.
void ResumeTree(PlayerAniController* pet);
bool IsTreePaused(const PlayerAniController* pet);

// The play items' hand-over: tree paused, voice repeat Pause, IsMove set,
// and the pet put back at its idle place (ResetPlayerIdlePos).
void TakeOver(PlayerAniController* pet);
// The reverse: IsMove cleared, voice repeat Idle, tree resumed. The pet
// stays where the item left it.
void HandBack(PlayerAniController* pet);

}  // namespace PetHandOver
