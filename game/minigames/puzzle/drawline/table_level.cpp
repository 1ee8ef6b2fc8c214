/*
 * Takes the level number from the object's name at start when ID is -1; an ID set earlier, as
 * LevelsTable does, is kept.
 */
#include "game/minigames/puzzle/drawline/table_level.h"

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "game/minigames/puzzle/drawline/text_words.h"

namespace GameDrawLine {

namespace {
const bool kResetRegistered = eng::RegisterRunStaticReset([] { TableLevel::wantedLevel = nullptr; });
}

void TableLevel::OnStart() {
    if (ID != -1) return;
    int parsed = -1;
    // A name without a number leaves ID at -1.
    if (NumberAfterDash(gameObject()->name, parsed)) ID = parsed;
}

}  // namespace GameDrawLine
