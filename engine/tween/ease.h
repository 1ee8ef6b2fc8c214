// The standard ease curves that tweens map their normalised time through.
#pragma once

namespace eng {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Eased progress for t in [0,1]; t outside is clamped (NaN reads as 0), and the
// ends are exact (0 -> 0, 1 -> 1). Back overshoots with 1.70158; Elastic has a
// period of 0.3 (0.45 for InOut) and amplitude 1.
float Evaluate(Ease ease, float t);

}  // namespace eng
