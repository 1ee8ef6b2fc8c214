// The walk's work machines as build data: the excavator, the forklift, the
// dump truck and the wheel loader, each with working parts posed by its
// animator's floats.
#pragma once

void BuildWorkMachines();
