// A material: how a renderer colours its geometry. Renderers share a material
// until `material()` is asked for, which gives the renderer its own copy.
// Named properties ("_Color", "_MainTex", ...) are kept for game code that
// passes values to a surface; the software renderer reads the colour, the
// main texture with its offset and scale, and whether the shader is lit.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/ui/texture2d.h"

namespace eng {

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
    static std::shared_ptr<Material> Create(const Color& color = Color::white, std::string name = "");
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    // Shaders whose name starts with "Unlit", "Sprites" or "UI" ignore lights.
    std::string shader = "Standard";
    Color color = Color::white;
    TexturePtr mainTexture;
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    int renderQueue = 2000;

    bool lit() const;

    // "_Color" and "_MainTex" are the fields above; so is "_TintColor" of
    // the shaders whose name starts with "Particles".
    void SetColor(const std::string& property, const Color& c);
    Color GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, TexturePtr t);
    TexturePtr GetTexture(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    float GetFloat(const std::string& property) const;
    void SetVector(const std::string& property, const glm::vec4& v) { vectors_[property] = v; }
    glm::vec4 GetVector(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }

private:
    bool IsMainColor(const std::string& property) const;
    std::map<std::string, Color> colors_;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> vectors_;
    std::set<std::string> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
