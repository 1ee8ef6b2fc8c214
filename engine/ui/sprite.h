// Sprite: a picture for widgets of both toolkits, either a region of a
// texture or, while the build ships no art, a placeholder shape: a coloured
// plain or rounded rectangle, optionally with a short text naming the thing.
// UIAtlas: the named sprite table that retained-mode sprites look names up in;
// scene builders fill it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/texture2d.h"

namespace eng {

// One part of a placeholder picture, placed in the sprite's own square:
// x and y from its lower left corner, all four as shares of its width and
// height (0..1).
struct SpriteShape {
    glm::vec4 rect{0, 0, 1, 1};
    glm::vec4 color{1.0f};     // multiplied by the widget's colour, not by the sprite's
    float cornerRadius = 0.0f;  // share of the part's shorter side (0.5: a circle or a pill)
};

struct Sprite {
    std::string name;
    TexturePtr texture;             // none: draw the placeholder shape
    std::optional<RectI> rect;      // region of the texture in pixels; whole texture when empty
    glm::vec4 color{1.0f};          // placeholder colour (multiplied by the widget's colour)
    float cornerRadius = 0.0f;      // placeholder corners, as a share of the shorter side (0..0.5)
    std::string label;              // short text drawn on the placeholder
    glm::vec4 labelColor{0, 0, 0, 1};
    std::vector<SpriteShape> shapes;  // a small picture drawn over the placeholder, in order

    static std::shared_ptr<Sprite> Placeholder(std::string name, glm::vec4 color, std::string label = {},
                                               float cornerRadius = 0.0f);
    static std::shared_ptr<Sprite> FromTexture(std::string name, TexturePtr texture,
                                               std::optional<RectI> rect = std::nullopt);
};

using SpritePtr = std::shared_ptr<Sprite>;

class UIAtlas {
public:
    explicit UIAtlas(std::string atlasName = {}) : name(std::move(atlasName)) {}
    static std::shared_ptr<UIAtlas> Create(std::string atlasName) { return std::make_shared<UIAtlas>(std::move(atlasName)); }

    std::string name;

    // Adds or replaces; the sprite takes the given name.
    Sprite& Add(const std::string& spriteName, Sprite sprite);
    Sprite& AddPlaceholder(const std::string& spriteName, glm::vec4 color, std::string label = {},
                           float cornerRadius = 0.0f);
    // nullptr when the atlas has no such sprite.
    const Sprite* GetSprite(const std::string& spriteName) const;
    bool Has(const std::string& spriteName) const { return GetSprite(spriteName) != nullptr; }
    const std::map<std::string, Sprite>& sprites() const { return sprites_; }

private:
    std::map<std::string, Sprite> sprites_;
};

using AtlasPtr = std::shared_ptr<UIAtlas>;

}  // namespace eng
