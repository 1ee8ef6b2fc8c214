// Small pictures made of shapes for the home HUD's sprites, while no art
// exists: the pet's face on the room buttons and the Shop tile, and a sign
// for each need bar.
#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "game/core/pet/player_type.h"

namespace hud_pictures {

// The need each room's bar shows.
enum class Need { Happy, Intelligence, Hunger, Sleep, Clean };

// Adds the pet face sprite `spriteName` for the build's pet kind.
void AddPetFace(eng::UIAtlas& atlas, const std::string& spriteName, PlayerType kind);
// Adds the need's sign under NeedSpriteName(need).
void AddNeedSign(eng::UIAtlas& atlas, Need need);
std::string NeedSpriteName(Need need);

}  // namespace hud_pictures
