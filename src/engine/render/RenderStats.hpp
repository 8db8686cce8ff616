#pragma once

namespace engine {

// What the drawing backend sent to the GPU for one frame: one draw call per GL draw command (an
// instanced draw counts once), and the triangles those calls drew (every instance counted).
struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
};

}  // namespace engine
