/*
 * Shows the cat's face by loading a texture named after the expression from the folder GetFacePath
 * derives. Timed expressions set their face and schedule ChangeExpress, which brings back the mood
 * face; a change of the pet's state calls it directly. Enabling subscribes to state changes, and
 * disabling undoes that and drops pending timers.
 */
#include "game/core/pet/player_express_cat.h"

#include "engine/render/mesh_renderer.h"
#include "engine/res/resources.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/core/pet/pet_mood.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"

PG_METHODS(PlayerExpressCat) {
    PG_METHOD(PlayerExpressCat, ChangeShapes);
    PG_METHOD(PlayerExpressCat, ChangeExpress);
    PG_METHOD(PlayerExpressCat, InitExpress);
    PG_METHOD(PlayerExpressCat, InvokeSet);
    PG_METHOD(PlayerExpressCat, AngryExpress);
    PG_METHOD(PlayerExpressCat, DeviousExpress);
    PG_METHOD(PlayerExpressCat, DeviousExpress2);
    PG_METHOD(PlayerExpressCat, HappyExpress);
    PG_METHOD(PlayerExpressCat, ShriekExpress);
    PG_METHOD(PlayerExpressCat, OnStateValueChnage);
}

void PlayerExpressCat::OnEnable() {
    // The flag pairs each Add with one Remove, so repeated enabling cannot subscribe twice.
    if (!subscribed_) {
        PlayerPrefsKey::PlayerStateChange.Add(this, &PlayerExpressCat::OnStateValueChnage);
        subscribed_ = true;
    }
    ChangeShapes("Common");
    if (AutoInit) ChangeExpress();
}

void PlayerExpressCat::OnDisable() {
    if (subscribed_) {
        PlayerPrefsKey::PlayerStateChange.Remove(this, &PlayerExpressCat::OnStateValueChnage);
        subscribed_ = false;
    }
    CancelInvoke();
}

std::string PlayerExpressCat::GetFacePath() {
    std::string s = ReadSavedText("PlayerSkin", "", kSavedNameChars);
    if (s.empty()) return PlayerPrefsKey::PlayerIsSleep ? "" : "Textures/Skin_1";
    size_t first = s.find('/');
    if (first == std::string::npos) {
        // Not a folder and a name: no face folder to take faces from.
        static std::string reported;
        // Static, so a bad value is logged once for all cats, and again only after a different
        // one.
        if (reported != s) {
            reported = s;
            eng::Log::Warning("PlayerExpressCat: saved skin \"" + s + "\" has no folder; the face is kept");
        }
        return "";
    }
    size_t second = s.find('/', first + 1);
    // Takes the part between the first two slashes, or all after the first if there is no second.
    // In "Skin/Skin_3/x" the slashes are at 4 and 11, so 11 - 4 - 1 = 6 characters give
    // "Textures/Skin_3".
    return "Textures/" + s.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void PlayerExpressCat::ChangeShapes(std::string ShapeName) {
    std::string path = GetFacePath();
    if (path.empty() || !SkinRender) return;
    SkinRender->material()->mainTexture = eng::Resources::LoadTexture(path + "/" + ShapeName);
}

void PlayerExpressCat::ChangeExpress() { ChangeShapes(IsSad() ? "Sad" : "Common"); }
void PlayerExpressCat::InitExpress() { ChangeExpress(); }

void PlayerExpressCat::InvokeSet(float time) {
    // Drops the earlier timer, so the latest expression gets its full time: Angry for 2, then
    // Happy for 3 started at 1, returns to the mood face at 4 and not at 2.
    CancelInvoke("ChangeExpress");
    Invoke("ChangeExpress", time);
}

void PlayerExpressCat::Timed(const char* face, float time) {
    ChangeShapes(face);
    InvokeSet(time);
}

void PlayerExpressCat::AngryExpress(float time) { Timed("Angry", time); }
void PlayerExpressCat::DeviousExpress(float time) { Timed("Angry_1", time); }
void PlayerExpressCat::DeviousExpress2(float time) { Timed("Angry_3", time); }
void PlayerExpressCat::HappyExpress(float time) { Timed("CloseEyes_1", time); }
void PlayerExpressCat::ShriekExpress(float time) { Timed("Scared", time); }
void PlayerExpressCat::OnStateValueChnage(int) { ChangeExpress(); }
