/*
 * Gives a tile object its look for a value and runs its slide and growth tweens. A slide is set up
 * by setPosition, started by animatePositionChange and closed by a message from the tween's end,
 * and the round waits on the flag between the two.
 */
#include "game/minigames/puzzle/game2048/tile.h"

#include <charconv>
#include <string>

#include "engine/data/number_text.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tweens.h"
#include "game/minigames/puzzle/game2048/tile_materials.h"

namespace Game2048 {

PG_METHODS(Tile) { PG_METHOD(Tile, setValue); }
// animationFinished must stay registered: the slide's end reaches it by name through SendMessage.
PG_METHODS(TileAnimator) {
    PG_METHOD(TileAnimator, animatePositionChange);
    PG_METHOD(TileAnimator, animationFinished);
    PG_METHOD(TileAnimator, entryAnimation);
}


void Tile::setValue(int v) {
    value = v;
    const std::string path = kMaterialPath + eng::IntText(v);
    // A value without a material keeps the renderer's present one; the number is still written.
    if (eng::MaterialPtr material = LoadTileMaterial(path)) {
        if (auto* renderer = GetComponent<eng::Renderer>()) renderer->SetSharedMaterial(std::move(material));
    }
    if (auto* number = gameObject()->GetComponentInChildren<eng::TextMesh>(true)) {
        number->text = eng::IntText(v);
        number->color = NumberColor(v);
        number->characterSize = NumberSize(number->text.size());
    }
}

void TileAnimator::OnCreate() {
    // Equal positions mean no slide, so a tile that never gets setPosition stays put.
    oldPosition = newPosition = transform()->position();
    isAnimationFinished = true;
}

void TileAnimator::setPosition(const glm::vec3& source, const glm::vec3& target) {
    oldPosition = source;
    newPosition = target;
}

void TileAnimator::animatePositionChange() {
    if (oldPosition != newPosition) {
        // Cleared only when a tween really starts; otherwise nothing would set it again and the
        // round would wait forever.
        isAnimationFinished = false;
        // The tween dies with the transform, and with it this call.
        eng::GameObject* self = gameObject();
        eng::tween::Move(transform(), newPosition, kSlideSeconds)
            .SetEase(eng::Ease::OutSine)
            .OnComplete([self] { self->SendMessage("animationFinished"); });
    }
    // Marks the slide as used, so a second call without a new setPosition does nothing.
    oldPosition = newPosition;
}

void TileAnimator::animationFinished() { isAnimationFinished = true; }

// Leaves the finished flag alone, so the growth does not hold back the next move.
void TileAnimator::entryAnimation() {
    eng::tween::Scale(transform(), kFullScale, kEntrySeconds).SetEase(eng::Ease::OutBack);
}

}  // namespace Game2048
