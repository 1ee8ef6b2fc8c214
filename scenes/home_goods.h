// The home's goods catalogue (build data) and the panels around it: the
// decoration panel, the level, naming and level-reward panels, the click sounds.
#pragma once

class UIHUD;

void BuildHomeGoods(UIHUD* hud);
