/*
 * Builds sprites, either as coloured, labelled placeholders or from a texture with an optional
 * rectangle, and keeps an atlas of them by name. The factories return shared sprites, while the
 * atlas owns its entries and gives out references and pointers to them.
 */
#include "engine/ui/sprite.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name, glm::vec4 color, std::string label, float cornerRadius) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->color = color;
    s->label = std::move(label);
    s->cornerRadius = cornerRadius;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, TexturePtr texture, std::optional<RectI> rect) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texture = std::move(texture);
    s->rect = rect;
    return s;
}

Sprite& UIAtlas::Add(const std::string& spriteName, Sprite sprite) {
    // Overrides the sprite's own name, so it matches the key it is found by.
    sprite.name = spriteName;
    // Adding a name again overwrites the existing entry.
    return sprites_[spriteName] = std::move(sprite);
}

Sprite& UIAtlas::AddPlaceholder(const std::string& spriteName, glm::vec4 color, std::string label, float cornerRadius) {
    Sprite s;
    s.color = color;
    s.label = std::move(label);
    s.cornerRadius = cornerRadius;
    return Add(spriteName, std::move(s));
}

const Sprite* UIAtlas::GetSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace eng
