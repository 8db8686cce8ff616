#pragma once

namespace engine {

// What the renderer drew in its last frame.
struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
};

}  // namespace engine
