#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace huck {

// The cubic Bezier curve of one aim: four control points and the aim point the thrower and the
// camera look at. LineManager builds its line from it; the autoplay bot samples it for candidate
// bends without touching the scene.
struct AimCurve {
    glm::vec3 start{0.0f};
    glm::vec3 control1{0.0f};
    glm::vec3 control2{0.0f};
    glm::vec3 finish{0.0f};
    glm::vec3 aimPoint{0.0f};  // where the middle marker is left

    // Share of the way from each end at which an inner control point sits before its sideways
    // offset: 0.5 for no bend, growing to 0.95 at |bend| = 100/9 and staying there.
    static float InnerPointFactor(float bend);
    // The horizontal unit vector to the right of someone at `from` facing `to` (y up, x right,
    // z forward); +x when `to` is straight ahead along +z.
    static glm::vec3 RightOf(const glm::vec3& from, const glm::vec3& to);

    // The ordinary aim from S to F, bent by `bend` (lineXModifier): both inner points move toward
    // the ends and sideways by bend x 0.04 x |SF| along `right` (the start marker's right hand).
    // The aim point keeps the height and depth of the second inner point before its offset and
    // takes bend itself as its world x.
    static AimCurve Ordinary(const glm::vec3& start, const glm::vec3& finish, const glm::vec3& right, float bend);
    // The fever arc from S to F: both inner points at the midpoint raised by `height`, so the curve
    // tops out 0.75 x height above the midpoint. The aim point is that raised midpoint at x = 0.
    static AimCurve Hammer(const glm::vec3& start, const glm::vec3& finish, float height);

    // The point at parameter u in [0, 1].
    glm::vec3 PointAt(float u) const;
    // `count` points from start to finish, the parameter advanced by repeated addition of
    // 1 / (count - 1) (so the last point lies within float rounding of the finish). One point is
    // the start alone; zero or fewer is none.
    void Sample(std::int32_t count, std::vector<glm::vec3>& out) const;
};

}  // namespace huck
