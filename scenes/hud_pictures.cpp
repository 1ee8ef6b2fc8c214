#include "scenes/hud_pictures.h"

#include <vector>

namespace hud_pictures {

namespace {

using eng::SpriteShape;

constexpr glm::vec4 kDark{0.15f, 0.12f, 0.12f, 1.0f};
constexpr glm::vec4 kYellow{0.98f, 0.82f, 0.20f, 1.0f};

// A round part of diameter `d` (a share of the sprite's height) centred at
// (cx, cy), on a sprite `aspect` times as wide as it is tall.
SpriteShape Round(float cx, float cy, float d, glm::vec4 color, float aspect) {
    const float w = d / aspect;
    return SpriteShape{{cx - w / 2, cy - d / 2, w, d}, color, 0.5f};
}

SpriteShape Box(float x, float y, float w, float h, glm::vec4 color, float corner = 0.0f) {
    return SpriteShape{{x, y, w, h}, color, corner};
}

}  // namespace

void AddPetFace(eng::UIAtlas& atlas, const std::string& spriteName, PlayerType kind) {
    // Drawn for the room buttons' 64 x 40 front; the Shop tile's is about as wide for its height.
    constexpr float a = 1.6f;
    const bool unicorn = kind == PlayerType::Unicorn;
    const glm::vec4 fur = unicorn ? glm::vec4{0.97f, 0.95f, 1.0f, 1.0f} : glm::vec4{0.86f, 0.66f, 0.42f, 1.0f};
    const glm::vec4 ear = unicorn ? glm::vec4{0.85f, 0.65f, 0.90f, 1.0f} : glm::vec4{0.55f, 0.36f, 0.22f, 1.0f};
    std::vector<SpriteShape> parts;
    if (unicorn) {
        parts.push_back(Box(0.475f, 0.70f, 0.05f, 0.28f, {0.98f, 0.80f, 0.20f, 1.0f}, 0.5f));  // horn
        parts.push_back(Round(0.38f, 0.74f, 0.22f, ear, a));
        parts.push_back(Round(0.62f, 0.74f, 0.22f, ear, a));
    } else {
        parts.push_back(Round(0.33f, 0.55f, 0.46f, ear, a));
        parts.push_back(Round(0.67f, 0.55f, 0.46f, ear, a));
    }
    parts.push_back(Round(0.5f, 0.44f, 0.76f, fur, a));
    parts.push_back(Round(0.43f, 0.52f, 0.13f, kDark, a));
    parts.push_back(Round(0.57f, 0.52f, 0.13f, kDark, a));
    parts.push_back(Round(0.5f, 0.32f, unicorn ? 0.10f : 0.16f, unicorn ? glm::vec4{0.9f, 0.5f, 0.6f, 1.0f} : kDark, a));
    // A white face on a sky-blue ground, a brown one on white.
    const glm::vec4 ground = unicorn ? glm::vec4{0.70f, 0.85f, 1.0f, 0.95f} : glm::vec4{1.0f, 1.0f, 1.0f, 0.9f};
    eng::Sprite& s = atlas.AddPlaceholder(spriteName, ground, {}, 0.3f);
    s.shapes = std::move(parts);
}

std::string NeedSpriteName(Need need) {
    switch (need) {
        case Need::Happy: return "NeedHappy";
        case Need::Intelligence: return "NeedIntelligence";
        case Need::Hunger: return "NeedHunger";
        case Need::Sleep: return "NeedSleep";
        case Need::Clean: return "NeedClean";
    }
    return "NeedHappy";
}

void AddNeedSign(eng::UIAtlas& atlas, Need need) {
    // Square signs.
    constexpr float a = 1.0f;
    std::vector<SpriteShape> parts;
    glm::vec4 back{0.95f, 0.95f, 0.95f, 1.0f};
    switch (need) {
        case Need::Happy:  // a smiling face
            // The mouth: the lower half of a dark pill, its upper half painted over.
            parts = {Round(0.5f, 0.5f, 0.9f, kYellow, a), Round(0.35f, 0.62f, 0.16f, kDark, a),
                     Round(0.65f, 0.62f, 0.16f, kDark, a), Box(0.27f, 0.2f, 0.46f, 0.24f, kDark, 0.5f),
                     Box(0.25f, 0.32f, 0.5f, 0.13f, kYellow)};
            break;
        case Need::Intelligence:  // a light bulb
            parts = {Round(0.5f, 0.6f, 0.62f, {1.0f, 0.90f, 0.35f, 1.0f}, a),
                     Box(0.37f, 0.1f, 0.26f, 0.26f, {0.55f, 0.55f, 0.6f, 1.0f}, 0.2f)};
            break;
        case Need::Hunger:  // an apple with its leaf
            parts = {Round(0.5f, 0.42f, 0.74f, {0.88f, 0.18f, 0.15f, 1.0f}, a),
                     Box(0.47f, 0.72f, 0.08f, 0.2f, {0.45f, 0.28f, 0.15f, 1.0f}),
                     Box(0.55f, 0.76f, 0.25f, 0.14f, {0.30f, 0.70f, 0.25f, 1.0f}, 0.5f)};
            break;
        case Need::Sleep:  // a crescent moon in the night
            back = {0.16f, 0.18f, 0.40f, 1.0f};
            parts = {Round(0.46f, 0.5f, 0.74f, {0.98f, 0.90f, 0.45f, 1.0f}, a), Round(0.64f, 0.58f, 0.64f, back, a)};
            break;
        case Need::Clean:  // soap bubbles
            parts = {Round(0.36f, 0.36f, 0.5f, {0.45f, 0.75f, 0.98f, 1.0f}, a),
                     Round(0.68f, 0.62f, 0.4f, {0.60f, 0.85f, 1.0f, 1.0f}, a),
                     Round(0.70f, 0.24f, 0.24f, {0.75f, 0.92f, 1.0f, 1.0f}, a)};
            break;
    }
    eng::Sprite& s = atlas.AddPlaceholder(NeedSpriteName(need), back, {}, 0.25f);
    s.shapes = std::move(parts);
}

}  // namespace hud_pictures
