/*
 * Keeps the registry of living renderers, the sorting layer table and each renderer's material
 * slots. Layer names turn into numbers lazily: a change of the table raises a generation counter,
 * and a SortingLayerName looks its value up again when its stored generation differs. Materials
 * stay shared until material() makes a private copy.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/system.h"
#include "engine/render/internal/registry.h"

namespace eng {

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
// Starts at 1 because a new or reassigned SortingLayerName holds 0, which forces its first lookup.
std::uint64_t g_layersGeneration = 1;
const bool g_resetLayers = RegisterRunStaticReset([] {
    LayerNames() = {"Default"};
    // Raised rather than set back to 1, so values cached before the reset are not taken for
    // current.
    ++g_layersGeneration;
});
unsigned g_nextSerial = 1;
}  // namespace

void SortingLayers::Define(const std::vector<std::string>& namesInOrder) {
    auto& names = LayerNames();
    names = namesInOrder;
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    ++g_layersGeneration;
}

std::uint64_t SortingLayers::generation() { return g_layersGeneration; }

int SortingLayerName::value() const {
    if (generation_ != SortingLayers::generation()) {
        generation_ = SortingLayers::generation();
        value_ = SortingLayers::ValueOf(name_);
    }
    return value_;
}

int SortingLayers::ValueOf(const std::string& name) {
    const auto& names = LayerNames();
    int def = 0, found = -1;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        if (names[i] == "Default") def = i;
        if (names[i] == name) found = i;
    }
    // Counted from "Default": the table Back, Default, Front gives -1, 0 and 1. An unknown name
    // gives 0, and for a repeated name the last place counts.
    return found < 0 ? 0 : found - def;
}

Renderer::Renderer() : serial_(g_nextSerial++) {
    state().ticks = false;
    render_internal::RegistryOf<Renderer>().Add(this);
}

Renderer::~Renderer() { render_internal::RegistryOf<Renderer>().Remove(this); }

const std::vector<Renderer*>& Renderer::All() { return render_internal::RegistryOf<Renderer>().items(); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
    material_ = std::move(m);
    // The next material() call will clone this one, so changes made through it do not reach other
    // holders.
    ownMaterial_ = false;
}

const MaterialPtr& Renderer::material() {
    if (!material_) {
        material_ = std::make_shared<Material>();
        ownMaterial_ = true;
    } else if (!ownMaterial_) {
        // Happens once per shared material; later calls return the same copy.
        auto copy = material_->Clone();
        copy->name = material_->name + " (Instance)";
        material_ = std::move(copy);
        ownMaterial_ = true;
    }
    return material_;
}

std::vector<MaterialPtr> Renderer::sharedMaterials() const {
    std::vector<MaterialPtr> all{material_};
    all.insert(all.end(), moreMaterials_.begin(), moreMaterials_.end());
    return all;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    if (materials.empty()) {
        material_ = nullptr;
        moreMaterials_.clear();
        return;
    }
    SetSharedMaterial(materials.front());
    moreMaterials_.assign(materials.begin() + 1, materials.end());
}

void Renderer::CopySettingsFrom(const Renderer& original) {
    sortingLayerName = original.sortingLayerName;
    sortingOrder = original.sortingOrder;
    SetSharedMaterials(original.sharedMaterials());
}

}  // namespace eng
