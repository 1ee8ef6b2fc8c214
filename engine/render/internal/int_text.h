// Whole numbers as text (log lines, cache keys), the same in every locale.
#pragma once

#include "engine/data/number_text.h"

namespace eng::render_internal {

using ::eng::IntText;

}  // namespace eng::render_internal
