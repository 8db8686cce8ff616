#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components one pass of the frame loop visits, in creation order. Leaving the list clears the
// entry (so a pass in progress is never shifted under its feet); cleared entries go at Compact.
// Joining during a pass: a component created after the one being visited is visited in the same pass,
// one before it at the next, exactly as a walk over all components in creation order would do.
class PassList {
public:
    struct Entry {
        std::uint64_t sequence;
        Component* component;  // null once it has left
    };

    void Add(Component& component, std::uint64_t sequence) {
        auto it = Find(sequence);
        if (it != entries_.end() && it->sequence == sequence) {
            if (!it->component) --cleared_;
            it->component = &component;
            return;
        }
        entries_.insert(it, Entry{sequence, &component});
        ++version_;
    }
    void Remove(std::uint64_t sequence) {
        auto it = Find(sequence);
        if (it == entries_.end() || it->sequence != sequence || !it->component) return;
        it->component = nullptr;
        ++cleared_;
    }
    // Drops the cleared entries; never during a pass.
    void Compact() {
        if (cleared_ == 0) return;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.component; }),
                       entries_.end());
        cleared_ = 0;
        ++version_;
    }

    // Calls visit(component) for each listed component, in creation order.
    template <class Visit>
    void ForEach(const Visit& visit) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Component* c = entries_[i].component;
            if (!c) continue;
            const std::uint64_t version = version_;
            const std::uint64_t sequence = entries_[i].sequence;
            visit(*c);
            if (version_ != version)  // an entry was inserted: find our place again
                i = static_cast<std::size_t>(Find(sequence) - entries_.begin());
        }
    }

    std::size_t size() const { return entries_.size() - cleared_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry>::iterator Find(std::uint64_t sequence) {
        return std::lower_bound(entries_.begin(), entries_.end(), sequence,
                                [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
    }

    std::vector<Entry> entries_;  // by sequence
    std::size_t cleared_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
