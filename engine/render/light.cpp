#include "engine/render/light.h"

#include "engine/core/system.h"
#include "engine/render/internal/registry.h"

namespace eng {

namespace {
constexpr Color kAmbient{0.4f, 0.4f, 0.4f, 1.0f};
const bool g_resetAmbient = RegisterRunStaticReset([] { RenderSettings::ambientLight = kAmbient; });
}  // namespace

Color RenderSettings::ambientLight = kAmbient;

Light::Light() {
    state().ticks = false;
    render_internal::RegistryOf<Light>().Add(this);
}
Light::~Light() { render_internal::RegistryOf<Light>().Remove(this); }

const std::vector<Light*>& Light::Registered() { return render_internal::RegistryOf<Light>().items(); }

}  // namespace eng
