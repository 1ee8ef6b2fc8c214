// The home's goods catalogue (build data) and the panels around it: the
// decoration panel, the level, naming and level-reward panels, the click sounds.
#pragma once

class UIHUD;
class PlayerChangeSet;

// `swap`, when the edition swaps models, gets the dress-room categories.
void BuildHomeGoods(UIHUD* hud, PlayerChangeSet* swap = nullptr);
