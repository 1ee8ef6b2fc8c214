/*
 * Runs the chick's give and hop, and adds the shot that a give brings. Peck checks that the level
 * is in play and hands over to GiveBubble, which rolls the chance, changes the look for half a
 * second and spawns a figure. The figure's NumberChick then works on its own: it rises, raises the
 * global shot count, refills an empty launcher and removes itself.
 */
#include "game/bubble/displays/pet_chick.h"

#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

// Peck, changeAni and Hop are also started by name through InvokeRepeating and Invoke, so a rename
// has to reach those strings too.
PG_METHODS(PetChickControl) {
    PG_METHOD(PetChickControl, GiveBubble);
    PG_METHOD(PetChickControl, changeAni);
    PG_METHOD(PetChickControl, playPartical);
    PG_METHOD(PetChickControl, Hop);
    PG_METHOD(PetChickControl, Peck);
}
PG_METHODS(NumberChick) { PG_METHOD(NumberChick, setNumber); }

void PetChickControl::OnStart() {
    SetAni(0);
    if (giveEvery > 0.0f) InvokeRepeating("Peck", giveEvery, giveEvery);
}

void PetChickControl::SetAni(int tag) {
    ani_tag = tag;
    if (restLook) restLook->SetActive(tag == 0);
    if (giveLook) giveLook->SetActive(tag == 1);
}

bool PetChickControl::GiveBubble() {
    if (eng::Random::Range(0, 3) != 2) return false;
    const Clip& chirp = eng::Random::Range(0, 2) == 1 ? clip1 : clip2;
    PlayBubbleSound(chirp);
    SetAni(1);
    Invoke("changeAni", 0.5f);
    if (!numberChick.empty())
        if (eng::GameObject* figure = eng::Instantiate(numberChick)) figure->SetActive(true);
    return true;
}

bool PetChickControl::Peck() {
    const BubbleManager* m = board.get();
    if (!m || !m->costCoin || m->iswinorlose || CommonDataBubble::game_is_pause) return false;
    return GiveBubble();
}

void PetChickControl::changeAni() { SetAni(0); }

// The burst lives 1.0 s and the hop starts at 1.2 s, so the chick sets off after the burst has
// gone.
void PetChickControl::playPartical() {
    if (!particle.empty())
        if (eng::GameObject* burst = eng::Instantiate(particle, transform()->position())) eng::Destroy(burst, 1.0f);
    Invoke("Hop", 1.2f);
}

void PetChickControl::Hop() {
    if (path.empty()) return;
    eng::tween::Path(transform(), path, 0.8f, eng::PathType::CatmullRom, 8).SetEase(eng::Ease::Linear);
}

void NumberChick::OnStart() {
    if (eng::GameObject* c = eng::GameObject::Find("Controller")) bullmanager = c->GetComponent<BubbleManager>();
    // The figure's own animation: it rises toward the shot counter, then adds the shot.
    eng::Transform* t = transform();
    t->SetLocalScale(glm::vec3(0.5f));
    eng::tween::Scale(t, 1.2f, kFlySeconds).SetEase(eng::Ease::OutBack);
    eng::tween::MoveY(t, t->position().y + 90.0f, kFlySeconds).SetEase(eng::Ease::OutQuad).OnComplete([this] {
        setNumber();
    });
}

// A count that has just become 1 was 0 before, so the launcher may have run dry: 0 to 1 fills a
// missing shooter or, if there is one, a missing next bubble, while 1 to 2 touches neither. The
// count is raised before LoadShooterBubble runs, and the label reads it afterwards.
void NumberChick::setNumber() {
    int& shots = CommonDataBubble::current_bull_number;
    shots += 1;
    BubbleManager* m = bullmanager.get();
    if (m && shots == 1 && !m->iswinorlose) {
        if (!m->_shooter) {
            m->LoadShooterBubble();
        } else if (!m->_next) {
            m->_next = m->GetOneBubbleAtPosition(m->GetNextPosition(), BubbleType::None);
        }
    }
    if (m && m->ShootBallNumber) m->ShootBallNumber->text = std::to_string(shots);
    eng::Destroy(gameObject(), 0.1f);
}

}  // namespace bubble
