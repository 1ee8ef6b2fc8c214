// The base of everything a camera draws: enabled state, visibility, sorting
// and material. Cameras draw back to front: by sorting layer, then sorting
// order, then distance (far first), then creation order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/events/event.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"

namespace eng {

class Camera;
namespace render_internal {
class DrawList;
}

// Named sorting layers, drawn in the order given; "Default" is 0 unless
// placed elsewhere. Names not defined sort with "Default".
class SortingLayers {
public:
    static void Define(const std::vector<std::string>& namesInOrder);
    static int ValueOf(const std::string& name);
    // Moves whenever the layer table changes.
    static std::uint64_t generation();
};

// A renderer's sorting layer: set and read by name; the value the draw sort
// uses is looked up once per name and layer table.
class SortingLayerName {
public:
    SortingLayerName(std::string name = "Default") : name_(std::move(name)) {}
    SortingLayerName(const char* name) : name_(name) {}
    SortingLayerName& operator=(std::string name) {
        name_ = std::move(name);
        generation_ = 0;
        return *this;
    }
    SortingLayerName& operator=(const char* name) { return *this = std::string(name); }
    const std::string& str() const { return name_; }
    operator const std::string&() const { return name_; }
    friend bool operator==(const SortingLayerName& a, const std::string& b) { return a.name_ == b; }
    friend bool operator==(const SortingLayerName& a, const char* b) { return a.name_ == b; }
    int value() const;

private:
    std::string name_;
    mutable int value_ = 0;
    mutable std::uint64_t generation_ = 0;
};

class Renderer : public Component {
    PG_COMPONENT(Renderer, Component)
public:
    Renderer();
    ~Renderer() override;

    SortingLayerName sortingLayerName = "Default";
    int sortingOrder = 0;

    // Seen by at least one camera in the last rendered frame.
    bool isVisible() const { return visible_; }
    // World-space box of what the renderer draws.
    virtual Bounds bounds() const = 0;

    // Shared: the same object as other renderers hold. material() gives this
    // renderer its own copy on first use (and creates a white one if none).
    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr m);
    const MaterialPtr& material();
    void SetMaterial(MaterialPtr m) { SetSharedMaterial(std::move(m)); ownMaterial_ = true; }
    // Every material slot, slot 0 being sharedMaterial(). The placeholder
    // meshes are one part, so only slot 0 is drawn; the others are kept for
    // code that swaps a model's second material (its eyes). A slot may be empty.
    std::vector<MaterialPtr> sharedMaterials() const;
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    // Raised for each camera about to draw this renderer (reflections hook in here).
    Event<Camera*> willRenderObject;

    // --- engine bookkeeping ------------------------------------------------
    virtual void Collect(render_internal::DrawList& list) = 0;
    void SetVisible(bool v) { visible_ = v; }
    unsigned serial() const { return serial_; }
    static const std::vector<Renderer*>& All();
    // A copy of an object draws as the original: the sorting and every
    // material slot (shared, so tinting one later gives it its own).
    void CopySettingsFrom(const Renderer& original);

private:
    MaterialPtr material_;
    std::vector<MaterialPtr> moreMaterials_;  // slots 1 and up
    bool ownMaterial_ = false;
    bool visible_ = false;
    unsigned serial_;
};

}  // namespace eng
