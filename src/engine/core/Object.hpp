#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

// Base of everything a Ref can point to (game objects and components). Each live object owns a slot
// in a process-wide table; the slot's generation changes when the object goes away, so handles taken
// earlier read null instead of dangling. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    // Looks up a live object by its slot and generation; null once it is gone.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A generational handle to an Object. Reads null once the object has been destroyed, so "if the
// target still exists" is `if (target)`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    Ref(T& object) { Assign(&object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(static_cast<T*>(other.Get()));
    }

    T* Get() const {
        if (slot_ == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    void Reset() { slot_ = generation_ = 0; }

private:
    void Assign(T* object) {
        if (object) {
            const Object* base = object;
            slot_ = base->Slot();
            generation_ = base->Generation();
        } else {
            slot_ = generation_ = 0;
        }
    }
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
