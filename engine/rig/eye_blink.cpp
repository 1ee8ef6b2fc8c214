#include "engine/rig/eye_blink.h"

#include <algorithm>

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// Its own sequence: blinking must not move the game's random numbers.
constexpr std::uint32_t kFirstSeed = 0x9e3779b9u;
std::uint32_t g_seed = kFirstSeed;
[[maybe_unused]] const bool g_runStatics = RegisterRunStaticReset([] { g_seed = kFirstSeed; });
}  // namespace

EyeBlinkRandomizer::EyeBlinkRandomizer() : rng_(g_seed += 0x6d2b79f5u) { timer_ = NextInterval(); }

std::uint32_t EyeBlinkRandomizer::NextRandom() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_;
}

float EyeBlinkRandomizer::NextInterval() {
    float u = static_cast<float>(NextRandom() & 0xffffff) / static_cast<float>(0x1000000);
    return minInterval + (maxInterval - minInterval) * u;
}

void EyeBlinkRandomizer::Shut(bool shut) {
    shut_ = shut;
    if (face && blinkShape >= 0) face->SetBlendShapeWeight(blinkShape, shut ? 100.0f : 0.0f);
}

void EyeBlinkRandomizer::SetBlinkEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on && shut_) Shut(false);
    timer_ = NextInterval();
}

SkinnedMeshRenderer* EyeBlinkRandomizer::ShapeMesh() const { return shapeFace ? shapeFace.get() : face.get(); }

void EyeBlinkRandomizer::Show(int index) {
    SkinnedMeshRenderer* mesh = ShapeMesh();
    // Every other custom shape off first: two shapes may share a blend shape.
    if (mesh)
        for (size_t i = 0; i < customShapes.size(); ++i)
            if (int(i) != index && customShapes[i].blendShape >= 0 && customShapes[i].blendShape != blinkShape)
                mesh->SetBlendShapeWeight(customShapes[i].blendShape, 0.0f);
    if (index < 0) {
        shown_.clear();
        return;
    }
    const CustomShape& s = customShapes[size_t(index)];
    shown_ = s.name;
    if (mesh && s.blendShape >= 0) mesh->SetBlendShapeWeight(s.blendShape, s.weight);
}

void EyeBlinkRandomizer::ShowCustomShape(const std::string& name) {
    auto it = std::find_if(customShapes.begin(), customShapes.end(),
                           [&](const CustomShape& s) { return s.name == name; });
    if (it == customShapes.end()) {
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.push_back(name);
            Log::Warning("EyeBlinkRandomizer on " + gameObject()->name + ": no custom shape \"" + name + "\"");
        }
        Show(-1);
        return;
    }
    Show(static_cast<int>(it - customShapes.begin()));
}

void EyeBlinkRandomizer::SetRandomShapesEnabled(bool on) {
    randomShapes_ = on;
    shapeTimer_ = 0;
}

void EyeBlinkRandomizer::OnDisable() {
    if (shut_) Shut(false);
}

void EyeBlinkRandomizer::OnUpdate() {
    if (randomShapes_ && !customShapes.empty()) {
        shapeTimer_ -= Time::deltaTime();
        if (shapeTimer_ <= 0) {
            shapeTimer_ = randomShapeInterval;
            Show(static_cast<int>(NextRandom() % customShapes.size()));
        }
    }
    if (!enabled_) return;
    timer_ -= Time::deltaTime();
    if (timer_ > 0) return;
    if (shut_) {
        Shut(false);
        timer_ = NextInterval();
    } else {
        Shut(true);
        timer_ = blinkDuration;
    }
}

}  // namespace eng
