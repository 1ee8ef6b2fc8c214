// petgame: the game program. Windowed by default; --headless runs the same
// frame loop with a fixed frame step and no display.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/app/runner.h"

int main(int argc, char** argv) { return eng::RunProgram(argc, argv); }
