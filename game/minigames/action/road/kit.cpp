/*
 * Offers small helpers for sounds, labels and rewarded videos that look up their target at each
 * call. A missing object or component makes them do nothing, so callers need not check first;
 * ShowRewardedVideo reports a missing service by returning false.
 */
#include "game/minigames/action/road/kit.h"

#include "engine/audio/audio_source.h"
#include "engine/services/ads_provider.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

namespace RoadCrossing {

void PlayOnTag(const std::string& tag, const Clip& clip) {
    if (tag.empty() || !clip) return;
    eng::GameObject* go = eng::GameObject::FindWithTag(tag);
    if (auto* source = go ? go->GetComponent<eng::AudioSource>() : nullptr) source->PlayOneShot(clip);
}

void PlayRandomOnTag(const std::string& tag, const std::vector<Clip>& clips) {
    // PickRandom indexes into the list and has no entry to return for an empty one, so this test
    // has to come first.
    if (!clips.empty()) PlayOnTag(tag, PickRandom(clips));
}

void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

eng::Widget* ButtonFace(eng::GameObject* button) {
    if (!button) return nullptr;
    if (auto* image = button->GetComponent<eng::Image>()) return image;
    return button->GetComponent<eng::UISprite>();
}

void SetText(eng::GameObject* labelObject, const std::string& text) {
    if (!labelObject) return;
    // Only the first kind found is written: a canvas text on or below the object wins over a
    // retained-mode label, and that over a text mesh.
    if (auto* t = labelObject->GetComponentInChildren<eng::Text>(true)) t->text = text;
    else if (auto* l = labelObject->GetComponentInChildren<eng::UILabel>(true)) l->text = text;
    else if (auto* m = labelObject->GetComponentInChildren<eng::TextMesh>(true)) m->text = text;
}

void SetChildText(eng::GameObject* parent, const std::string& path, const std::string& text) {
    if (!parent) return;
    if (eng::Transform* child = parent->transform()->Find(path)) SetText(child->gameObject(), text);
}

bool ShowRewardedVideo(const eng::Object& owner, std::function<void(bool finished)> done) {
    eng::VideoAdsService* video = eng::AdsServices::Video();
    if (!video) return false;
    // The outcome arrives later through done, and only Finished counts as true. The true returned
    // below means merely that the video was requested.
    video->Show(eng::kRewardedVideoPlacement, eng::WhileAlive(owner, [done = std::move(done)](eng::ShowResult r) {
                    done(r == eng::ShowResult::Finished);
                }));
    return true;
}

}  // namespace RoadCrossing
