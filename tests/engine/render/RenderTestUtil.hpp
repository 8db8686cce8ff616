#pragma once
#include <cstdint>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtx/string_cast.hpp>
#include <vector>

// Pixel reading for offscreen render tests: pictures are RGBA8, bottom row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    glm::vec4 At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
    }
    // Pixels in [x0, x1) x [y0, y1) whose colour is within `tolerance` of `color` (RGB, max norm).
    int Count(int x0, int y0, int x1, int y1, const glm::vec3& color, float tolerance) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const glm::vec3 d = glm::abs(glm::vec3(At(x, y)) - color);
                if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance) ++n;
            }
        return n;
    }
};

inline bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance) {
    const glm::vec3 d = glm::abs(glm::vec3(a) - glm::vec3(b));
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}
