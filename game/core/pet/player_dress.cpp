/*
 * Puts the saved dress on a pet model and runs the dress room's material picker. ApplySaved hands
 * each saved path to an Init method, which compares it with the remembered name and touches the
 * model only when they differ; hats and glasses become objects under a point, while skin, eyes and
 * wings are material swaps. The picker works apart from this: the arrows move _tag and show the
 * material at once, but only ChangeDressSure saves it.
 */
#include "game/core/pet/player_dress.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/materials.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/player_prefs_key.h"

PG_METHODS(PlayerDressControl) {
    PG_METHOD(PlayerDressControl, InitHat);
    PG_METHOD(PlayerDressControl, InitGlasses);
    PG_METHOD(PlayerDressControl, InitBody);
    PG_METHOD(PlayerDressControl, InitEye);
    PG_METHOD(PlayerDressControl, InitWings);
    PG_METHOD(PlayerDressControl, ApplySaved);
}
PG_METHODS(PlayerDressUp) {
    PG_METHOD(PlayerDressUp, ChangeDressLeft);
    PG_METHOD(PlayerDressUp, ChangeDressRight);
    PG_METHOD(PlayerDressUp, ChangeDressSure);
}

namespace {

// A slot past the end falls back to 0, so slot 1 on a renderer with one material replaces that
// one. The renderer must already hold at least one material.
void SetSlot(eng::Renderer* r, size_t slot, const eng::MaterialPtr& m) {
    auto materials = r->sharedMaterials();
    if (slot >= materials.size()) slot = 0;
    materials[slot] = m;
    r->SetSharedMaterials(std::move(materials));
}

}  // namespace

void PlayerDressControl::ApplySaved() {
    std::string skin = eng::Prefs::GetString("PlayerSkin" + AddName, "");
    InitHat(eng::Prefs::GetString("PlayerHat" + AddName, ""));
    InitGlasses(eng::Prefs::GetString("PlayerGlasses" + AddName, ""));
    InitBody(skin);
    InitEye(eng::Prefs::GetString("PlayerEye" + AddName, ""));
    // The wings have no key of their own and follow the skin's path.
    InitWings(skin);
}

// Compares the saved choice, not the full path, so a new suffix alone does not replace the piece.
// An empty choice takes the piece off. On a fresh model both names are empty, so anything already
// under the point stays. The name is kept even when no template is found, so that path is not
// tried again until the choice changes.
void PlayerDressControl::Attach(eng::Transform* point, std::string& name, const std::string& saved,
                                const std::string& path) {
    if (saved == name) return;
    if (point)
        for (eng::Transform* child : std::vector<eng::Transform*>(point->children())) eng::Destroy(child->gameObject());
    // Forget a removed piece, so choosing it again puts it back on.
    name = saved;
    if (saved.empty() || !point) return;
    eng::GameObject* piece = eng::Instantiate(path, point);
    if (!piece) return;  // no template at that path (logged)
    piece->SetActive(true);
    piece->transform()->SetLocalPosition(glm::vec3(0));
    piece->transform()->SetLocalScale(glm::vec3(1));
    piece->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// "_Walk" goes between the choice and the suffix: "Christmas Hat" with AddHat "_Cocker" loads
// "Christmas Hat_Walk_Cocker" in the walk scene.
void PlayerDressControl::InitHat(std::string saved) {
    std::string path = saved + AddHat;
    if (saved.find("Christmas Hat") != std::string::npos && eng::SceneManager::GetActiveScene().name == "WalkScene")
        path = saved + "_Walk" + AddHat;
    Attach(HatPoint.get(), HatName, saved, path);
}

void PlayerDressControl::InitGlasses(std::string saved) {
    Attach(GlassesPoint.get(), GlassesName, saved, saved + AddGlasses);
}

void PlayerDressControl::InitBody(std::string saved) {
    if (!BodyRender) return;
    std::string path = saved;
    // Only a path with exactly one slash is redirected: "Skins/Corgi" becomes "Skin_Walk/Corgi",
    // while "A/B/C" is used unchanged.
    if (IsShadowType) {
        size_t slash = saved.find('/');
        if (slash != std::string::npos && saved.find('/', slash + 1) == std::string::npos)
            path = "Skin_Walk/" + saved.substr(slash + 1);
    }
    // SkinName holds the path after redirection. Unlike a hat, an empty skin removes nothing; the
    // current one stays.
    if (path == SkinName || path.empty()) return;
    SkinName = path;
    SetSlot(BodyRender.get(), 0, eng::Materials::Load(path));
}

void PlayerDressControl::InitEye(std::string saved) {
    if (saved == EyeName || saved.empty()) return;
    eng::MaterialPtr m = eng::Materials::Load(saved);
    // The name is remembered only with an EyeRender. A model that has just EyeMeshRender therefore
    // sets its eye material again on every call.
    if (EyeRender) {
        EyeName = saved;
        SetSlot(EyeRender.get(), EyeRender->sharedMaterials().size() > 1 ? 1 : 0, m);
    }
    for (auto& r : EyeMeshRender)
        if (r) r->SetSharedMaterial(m);
}

void PlayerDressControl::InitWings(std::string saved) {
    if (WingsRender.empty() || saved == WingName || saved.empty()) return;
    WingName = saved;
    eng::MaterialPtr m = eng::Materials::Load(saved);
    for (auto& r : WingsRender)
        if (r) r->SetSharedMaterial(m);
}

// --- PlayerDressUp ------------------------------------------------------------------

void PlayerDressUp::OnStart() {
    _tag = PlayerPrefsKey::GetPlayerCurrentDress();
    if (!_meshrender) return;
    const int n = static_cast<int>(_replace_dress_material.size());
    // The upper limit comes first, so an empty list gives -1 and then 0. With 3 materials, a saved
    // 5 becomes 2.
    if (_tag >= n) _tag = n - 1;
    if (_tag < 0) _tag = 0;
    Show();
}

void PlayerDressUp::Show() {
    if (_replace_dress_material.empty()) {
        eng::Log::Warning("PlayerDressUp on " + gameObject()->name + ": no materials to choose from");
        return;
    }
    if (_meshrender) _meshrender->SetSharedMaterial(_replace_dress_material[size_t(_tag)]);
}

void PlayerDressUp::SetMesh(eng::Renderer* mesh) {
    _meshrender = mesh;
    Show();
}

void PlayerDressUp::ChangeDressLeft() {
    const int n = static_cast<int>(_replace_dress_material.size());
    // Wraps to the end: with 3 materials, 0 goes to -1 and then 2. With none, n - 1 is -1 and the
    // next line brings it back to 0.
    if (--_tag < 0) _tag = n - 1;
    if (_tag < 0) _tag = 0;
    Show();
}

void PlayerDressUp::ChangeDressRight() {
    const int n = static_cast<int>(_replace_dress_material.size());
    if (++_tag >= n) _tag = 0;
    Show();
}

void PlayerDressUp::ChangeDressSure() { PlayerPrefsKey::SetPlayerCurrentDress(_tag); }

bool PlayerDressUp::GetIsCurrentDress() const { return _tag == PlayerPrefsKey::GetPlayerCurrentDress(); }

std::string PlayerDressUp::GetDressName() const {
    // The names are a separate list that may be shorter than the materials; an index without a
    // name gives an empty text.
    return _tag >= 0 && _tag < static_cast<int>(_replace_dress_name.size()) ? _replace_dress_name[size_t(_tag)] : "";
}

// --- PlayerDressRotate --------------------------------------------------------------

void PlayerDressRotate::OnUpdate() {
    if (eng::Input::touchCount() < 1) return;
    eng::Touch t = eng::Input::GetTouch(0);
    if (t.phase != eng::TouchPhase::Moved) return;
    // The turn is against the finger's x movement: a drag of +10 turns the pet by -10 about y.
    transform()->Rotate(glm::vec3(0, -t.deltaPosition.x, 0));
}

void DressNameLabel::Refresh() {
    if (!picker || !label) return;
    std::string text = picker->GetDressName();
    if (picker->GetIsCurrentDress()) text += wornSuffix;
    // Refresh runs on every update, so the text is assigned only when it differs.
    if (label->text != text) label->text = text;
}
