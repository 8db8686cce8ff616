/*
 * Hands out table slots to live objects and resolves handles back to them. The destructor raises
 * its slot's generation before freeing the slot for reuse, so older handles stop matching.
 */
#include "engine/core/Object.hpp"

#include <vector>

namespace engine {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never used, so a zeroed handle is null.
std::vector<SlotEntry>& Slots() {
    static std::vector<SlotEntry> slots(1);
    return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> freeSlots;
    return freeSlots;
}

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    if (!freeSlots.empty()) {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot_].object = this;
    generation_ = slots[slot_].generation;
}

Object::~Object() {
    auto& entry = Slots()[slot_];
    entry.object = nullptr;
    ++entry.generation;
    // Generation 0 is skipped on wrap-around, as it belongs to null handles.
    if (entry.generation == 0) entry.generation = 1;
    FreeSlots().push_back(slot_);
}

// With slot 3 at generation 1, destroying its object makes it 2, so Resolve(3, 1) gives null even
// after reuse.
Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    const auto& slots = Slots();
    if (slot >= slots.size()) return nullptr;
    const auto& entry = slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace engine
