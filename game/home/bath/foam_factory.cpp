/*
 * Keeps a capped list of foam blobs whose removal raises the pet's clean value. ProductFoam adds a
 * blob and works out anew what each is worth, and DestoryFoam pays that worth out, so the two meet
 * in foam_list and add_cleanstate_value.
 */
#include "game/home/bath/foam_factory.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/core/state/player_state_manager.h"

void FoamFactory::OnStart() {
    if (!playerstatemanager) playerstatemanager = eng::FindObjectOfType<PlayerStateManager>(true);
    if (!foam.empty())
        if (eng::GameObject* first = eng::Instantiate(foam.front())) {
            // The template's size is read from a throwaway copy, because real blobs start at scale
            // zero and need a size to grow to.
            start_scal = first->transform()->localScale().x;
            eng::Destroy(first);
        }
}

bool FoamFactory::ProductFoam(eng::Transform* parent, const glm::vec3& position) {
    // Must come first: the distance test below uses each entry without checking it.
    std::erase_if(foam_list, [](const eng::Ptr<eng::GameObject>& b) { return !b; });
    if (foam.empty() || static_cast<int>(foam_list.size()) >= kMaxFoam) return false;
    for (const auto& b : foam_list)
        if (glm::distance(b->transform()->position(), position) < 0.2f) return false;
    const std::string& pick = foam[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(foam.size())))];
    eng::GameObject* blob = eng::Instantiate(pick, parent);
    if (!blob) return false;
    blob->transform()->SetLocalScale(glm::vec3(0));
    eng::tween::Scale(blob->transform(), start_scal, 0.3f);
    blob->SetActive(true);
    blob->transform()->SetPosition(position);
    foam_list.push_back(blob);
    // With clean at 40 and three blobs each is worth 20, so washing off all three reaches 100.
    if (PlayerStateManager* needs = playerstatemanager.get())
        add_cleanstate_value = (100.0f - needs->PlayerValueClean()) / static_cast<float>(foam_list.size());
    return true;
}

bool FoamFactory::DestoryFoam(const glm::vec3& position) {
    for (size_t i = 0; i < foam_list.size(); ++i) {
        eng::GameObject* blob = foam_list[i].get();
        if (!blob || std::abs(blob->transform()->position().z - position.z) > 0.2f) continue;
        // Erasing shifts the later entries, which is harmless as the call returns after one blob.
        foam_list.erase(foam_list.begin() + static_cast<std::ptrdiff_t>(i));
        eng::Destroy(blob);
        if (PlayerStateManager* needs = playerstatemanager.get()) needs->ChangeValueClean(add_cleanstate_value, true);
        return true;
    }
    return false;
}
