/*
 * Destroys the whole object this component sits on when complete() runs.
 */
#include "game/bubble/board/pieces/topmodel.h"

#include "engine/core/game_object.h"

namespace bubble {

PG_METHODS(Topmodel) { PG_METHOD(Topmodel, complete); }

void Topmodel::complete() { eng::Destroy(gameObject()); }

}  // namespace bubble
