#pragma once

namespace huck {

// The softening of the sideways drag that touch input turns into the aim's bend: a drag of |dx|
// pixels becomes limit x (1 - smoothstep(limit / (limit + |dx| x modifier))), 0 for no drag and
// approaching `limit` as the drag grows. The autoplay bot inverts it to find the drag for a bend.
struct DragCurve {
    static float Soften(float dx, float limit, float modifier);
    // The drag |dx| in pixels whose softened value is `softened` (clamped below `limit`).
    static float Invert(float softened, float limit, float modifier);
};

}  // namespace huck
