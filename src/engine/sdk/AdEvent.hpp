#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The handlers of one ad-network event, called in the order they were attached. A handler may attach
// or detach handlers (itself included) while the event fires: one detached meanwhile is not called.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Attach(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Detach(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    int handlerCount() const { return static_cast<int>(handlers_.size()); }

    void Fire(Args... args) const {
        std::vector<int> ids;
        ids.reserve(handlers_.size());
        for (const Entry& e : handlers_) ids.push_back(e.id);
        for (int id : ids) {
            auto it =
                std::find_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == handlers_.end()) continue;
            const Handler call = it->call;  // a copy: the handler may detach itself
            call(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler call;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
