/*
 * Picks a model index from saved data at creation, makes that model at this object's place and
 * points the camera and markers at it. Level and breed choices both end in ChangePlayer, whose
 * range check rejects an index without a model.
 */
#include "game/walk/pet/player_walk_change.h"

#include "engine/core/game_object.h"
#include "engine/rig/follow_camera.h"
#include "engine/rig/navigation_markers.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "game/core/pet/player_change_set.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"

void PlayerWalkChange::OnCreate() {
    if (PlayerType == ::PlayerType::Bird) {
        const int level = PlayerPrefsKey::GetGameCurrentLevelData();
        // Searching from the top finds the highest threshold reached: with levels 0, 5 and 10 and
        // a saved 7, index 1 is chosen. If none is reached, no model is made.
        for (int i = static_cast<int>(ChangeLevel.size()) - 1; i >= 0; --i) {
            if (ChangeLevel[i] <= level) {
                ChangePlayer(i);
                return;
            }
        }
    } else if (PlayerType == ::PlayerType::Dog) {
        const std::string breed = ReadSavedText("PlayerSkinName", "Shihtzu", kSavedNameChars);
        if (!breed.empty()) ChangePlayerDogAll(breed);
    }
}

void PlayerWalkChange::ChangePlayer(int playerid) {
    // The models list is what is indexed: a Dog build has no level list at all.
    if (playerid < 0 || playerid >= static_cast<int>(WalkPlayers.size())) return;
    eng::GameObject* model = eng::Instantiate(WalkPlayers[playerid], transform()->position(), transform()->rotation());
    // Leaving here keeps the camera and markers on their present targets.
    if (!model) return;
    current_ = model;
    if (CameraSet) {
        CameraSet->Follow = model->transform();
        CameraSet->LookAt = model->transform();
    }
    if (HudNavi) HudNavi->player = model->transform();
}

void PlayerWalkChange::ChangePlayerDogAll(const std::string& dogName) {
    // A repeated name does nothing, even if the earlier call produced no model.
    if (PlayerName == dogName) return;
    PlayerName = dogName;
    ChangePlayer(GetPlayerId(dogName));
}

int PlayerWalkChange::GetPlayerId(const std::string& dogName) { return PlayerChangeSet::GetPlayerId(dogName); }
