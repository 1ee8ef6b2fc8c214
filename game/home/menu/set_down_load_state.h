// Data placed on a menu button: the package it stands for and its two
// pictures. No behaviour of its own.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class UIGames;

class SetDownLoadState : public eng::Component {
    PG_COMPONENT(SetDownLoadState, eng::Component)

public:
    std::string PackageName;
    eng::Ptr<eng::GameObject> DownLoadSprite;
    eng::Ptr<eng::GameObject> OpenSprite;
    eng::Ptr<UIGames> GamesSet;
};
