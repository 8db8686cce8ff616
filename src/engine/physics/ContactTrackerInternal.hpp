#pragma once
// Private to engine/physics: only its .cpp files include this header.
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine::physics_detail {

// One side of a contact pair as the calls see it: the collider and the body it belonged to.
struct PairSide {
    std::uint64_t id = 0;  // the collider's creation number
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
};

// A contact seen in one step: a manifold point, or a hit of a swept move.
struct ContactCandidate {
    PairSide a, b;  // a.id < b.id
    bool trigger = false;
    float distance = 0.0f;  // signed gap; a swept hit alone carries +infinity
    bool swept = false;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // from b toward a
};

struct ContactEvent {
    enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };
    Kind kind = Kind::TriggerEnter;
    PairSide a, b;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // from b toward a
};

// Keeps the pairs that touch or overlap and turns each step's contacts into begin and end calls.
// A trigger pair overlaps while its shapes intersect (gap <= 0). A solid pair starts touching at a gap
// of COLLISION_BEGIN_GAP and keeps touching up to COLLISION_KEEP_GAP, so a body resting on another,
// which the solver holds at about zero gap, does not begin again and again. A swept hit counts as a
// touch of a solid, and as a begin and end of a trigger it did not end inside.
class ContactTracker {
public:
    static constexpr float COLLISION_BEGIN_GAP = 0.01f;
    static constexpr float COLLISION_KEEP_GAP = 0.02f;

    struct Pair {
        PairSide a, b;
        bool trigger = false;
    };

    // Compares this step's candidates with the pairs of the previous step and appends the calls in
    // pair order. `candidates` is reordered.
    void Resolve(std::vector<ContactCandidate>& candidates, std::vector<ContactEvent>& events);
    // Ends the pairs for which `ends` holds at once, with exit calls for trigger pairs.
    void EndPairs(const std::function<bool(const Pair&)>& ends, std::vector<ContactEvent>& events);

    const std::vector<Pair>& pairs() const { return pairs_; }

private:
    std::vector<Pair> pairs_;    // ordered by (a.id, b.id)
    std::vector<Pair> scratch_;  // the next pairs while they are worked out; swapped with pairs_
};

}  // namespace engine::physics_detail
