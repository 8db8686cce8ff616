#include "engine/physics/ContactTrackerInternal.hpp"

#include <algorithm>
#include <tuple>

namespace engine::physics_detail {
namespace {

bool KeyLess(std::uint64_t a0, std::uint64_t b0, std::uint64_t a1, std::uint64_t b1) {
    return std::tie(a0, b0) < std::tie(a1, b1);
}

ContactEvent MakeEvent(ContactEvent::Kind kind, const PairSide& a, const PairSide& b, const glm::vec3& point,
                       const glm::vec3& normal) {
    ContactEvent e;
    e.kind = kind;
    e.a = a;
    e.b = b;
    e.point = point;
    e.normal = normal;
    return e;
}

}  // namespace

void ContactTracker::Resolve(std::vector<ContactCandidate>& candidates, std::vector<ContactEvent>& events) {
    std::sort(candidates.begin(), candidates.end(), [](const ContactCandidate& x, const ContactCandidate& y) {
        if (x.a.id != y.a.id || x.b.id != y.b.id) return KeyLess(x.a.id, x.b.id, y.a.id, y.b.id);
        return x.distance < y.distance;  // the deepest point of a pair first
    });
    // One candidate per pair: the deepest point, swept if any of them was.
    std::size_t merged = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (merged > 0 && candidates[merged - 1].a.id == candidates[i].a.id &&
            candidates[merged - 1].b.id == candidates[i].b.id) {
            candidates[merged - 1].swept = candidates[merged - 1].swept || candidates[i].swept;
            continue;
        }
        candidates[merged++] = candidates[i];
    }
    candidates.resize(merged);

    std::vector<Pair>& next = scratch_;
    next.clear();
    next.reserve(pairs_.size() + candidates.size());
    std::size_t p = 0, c = 0;
    while (p < pairs_.size() || c < candidates.size()) {
        const Pair* old = nullptr;
        const ContactCandidate* now = nullptr;
        if (c == candidates.size() ||
            (p < pairs_.size() &&
             KeyLess(pairs_[p].a.id, pairs_[p].b.id, candidates[c].a.id, candidates[c].b.id))) {
            old = &pairs_[p++];
        } else if (p == pairs_.size() ||
                   KeyLess(candidates[c].a.id, candidates[c].b.id, pairs_[p].a.id, pairs_[p].b.id)) {
            now = &candidates[c++];
        } else {
            old = &pairs_[p++];
            now = &candidates[c++];
        }
        // A pair whose kind changed (a collider turned into a trigger) ends and may begin anew.
        if (old && now && old->trigger != now->trigger) {
            if (old->trigger)
                events.push_back(
                    MakeEvent(ContactEvent::Kind::TriggerExit, old->a, old->b, now->point, now->normal));
            old = nullptr;
        }
        if (!now) {
            if (old->trigger)
                events.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, old->a, old->b, glm::vec3(0.0f),
                                           glm::vec3(0.0f, 1.0f, 0.0f)));
            continue;
        }
        const float gap = now->trigger ? 0.0f : (old ? COLLISION_KEEP_GAP : COLLISION_BEGIN_GAP);
        // A solid met by a swept move touches the mover this step even when the mover stopped short of
        // it (Bullet gives a compound no contact points before the bounding boxes overlap).
        const bool touching = now->distance <= gap || (now->swept && !now->trigger);
        const ContactEvent::Kind enter =
            now->trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
        if (touching) {
            if (!old) events.push_back(MakeEvent(enter, now->a, now->b, now->point, now->normal));
            next.push_back(old ? *old : Pair{now->a, now->b, now->trigger});
        } else if (now->swept) {
            // Passed right through a trigger within the step: begin (unless already in) and end at once.
            if (!old) events.push_back(MakeEvent(enter, now->a, now->b, now->point, now->normal));
            const PairSide& a = old ? old->a : now->a;
            const PairSide& b = old ? old->b : now->b;
            events.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, a, b, now->point, now->normal));
        } else if (old && old->trigger) {
            events.push_back(
                MakeEvent(ContactEvent::Kind::TriggerExit, old->a, old->b, now->point, now->normal));
        }
    }
    pairs_.swap(next);
}

void ContactTracker::EndPairs(const std::function<bool(const Pair&)>& ends,
                              std::vector<ContactEvent>& events) {
    std::vector<Pair>& kept = scratch_;
    kept.clear();
    kept.reserve(pairs_.size());
    for (const Pair& pair : pairs_) {
        if (!ends(pair)) {
            kept.push_back(pair);
            continue;
        }
        if (pair.trigger)
            events.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, pair.a, pair.b, glm::vec3(0.0f),
                                       glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    pairs_.swap(kept);
}

}  // namespace engine::physics_detail
