/*
 * Holds the run-wide ambient and fog settings, which a reset registered at static initialisation
 * puts back to their defaults, and keeps the light registry by adding a light in its constructor
 * and removing it in its destructor.
 */
#include "engine/render/light.h"

#include "engine/core/system.h"
#include "engine/render/internal/registry.h"

namespace eng {

namespace {
constexpr Color kAmbient{0.4f, 0.4f, 0.4f, 1.0f};
constexpr Color kFogColor{0.5f, 0.5f, 0.5f, 1.0f};
const bool g_resetSettings = RegisterRunStaticReset([] { RenderSettings::Reset(); });
}  // namespace

Color RenderSettings::ambientLight = kAmbient;
bool RenderSettings::fog = false;
Color RenderSettings::fogColor = kFogColor;
float RenderSettings::fogDensity = 0.01f;
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;

// The fog switch, density and mode repeat the initial values above, so a changed default must be
// changed in both places.
void RenderSettings::Reset() {
    ambientLight = kAmbient;
    fog = false;
    fogColor = kFogColor;
    fogDensity = 0.01f;
    fogMode = FogMode::ExponentialSquared;
}

Light::Light() {
    state().ticks = false;
    render_internal::RegistryOf<Light>().Add(this);
}
Light::~Light() { render_internal::RegistryOf<Light>().Remove(this); }

const std::vector<Light*>& Light::Registered() { return render_internal::RegistryOf<Light>().items(); }

}  // namespace eng
