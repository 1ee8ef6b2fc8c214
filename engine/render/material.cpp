/*
 * Routes named properties to their storage: the main colour and main texture names reach the
 * public fields, while other names go to one map per value type. Reading a name that was never set
 * gives a neutral value (clear, null or zero) and adds no entry.
 */
#include "engine/render/material.h"

namespace eng {

std::shared_ptr<Material> Material::Create(const Color& color, std::string name) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->name = std::move(name);
    return m;
}

// Matches prefixes, case included, so "Unlit/Color" is unlit while "Standard" is lit.
bool Material::lit() const {
    return !(shader.starts_with("Unlit") || shader.starts_with("Sprites") || shader.starts_with("UI"));
}

// Goes by the shader's current name: a "_TintColor" set under another shader stays in the map and
// is no longer read once the shader becomes a particle one.
bool Material::IsMainColor(const std::string& property) const {
    // Particle shaders name their tint "_TintColor".
    return property == "_Color" || (property == "_TintColor" && shader.starts_with("Particles"));
}

void Material::SetColor(const std::string& property, const Color& c) {
    if (IsMainColor(property)) color = c;
    else colors_[property] = c;
}

Color Material::GetColor(const std::string& property) const {
    if (IsMainColor(property)) return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear : it->second;
}

void Material::SetTexture(const std::string& property, TexturePtr t) {
    if (property == "_MainTex") mainTexture = std::move(t);
    else textures_[property] = std::move(t);
}

TexturePtr Material::GetTexture(const std::string& property) const {
    if (property == "_MainTex") return mainTexture;
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? glm::vec4(0.0f) : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    // The main colour and "_MainTex" count as present even when no texture is set.
    return IsMainColor(property) || property == "_MainTex" || colors_.count(property) || textures_.count(property) ||
           floats_.count(property) || vectors_.count(property);
}

}  // namespace eng
