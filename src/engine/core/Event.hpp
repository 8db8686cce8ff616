#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. A listener may add or remove listeners
// (itself included) while the event fires: one added meanwhile waits for the next call, one removed
// meanwhile is not called. Destroying a widget's object from a listener is safe too, since the scene
// tears objects down at the end of the frame.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        // Ids rise along the list, so the next listener to call is the first one past the last
        // called id; only when the list changed under a call must it be searched for.
        const int lastId = nextId_ - 1;
        std::size_t i = 0;
        while (i < listeners_.size() && listeners_[i].id <= lastId) {
            const int id = listeners_[i].id;
            const Listener call = listeners_[i].call;  // a copy: the listener may remove itself
            call(args...);
            if (i < listeners_.size() && listeners_[i].id == id) {
                ++i;
            } else {
                i = static_cast<std::size_t>(
                    std::upper_bound(listeners_.begin(), listeners_.end(), id,
                                     [](int value, const Entry& e) { return value < e.id; }) -
                    listeners_.begin());
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
