// Compiled by the layer tests only: an include of engine/app, which a layer
// below engine/app must not see.
#include "engine/app/engine.h"

int main() { return eng::Engine::Current() == nullptr ? 0 : 1; }
