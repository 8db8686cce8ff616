#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineRecord;

// A frame-spanning routine: a C++20 coroutine started by a component with StartRoutine. It runs at
// once up to its first wait. Pass arguments by value; coroutine lambdas with captures dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;  // set by the scheduler when the routine is started

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// Names a started routine. Zero is "none". Ask the owning component (or the scheduler) whether it
// still runs; `co_await handle` inside another routine waits until it has finished.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

enum class WaitKind { None, NextFrame, PhysicsStep, GameSeconds, RealSeconds, EndOfFrame, Routine };

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::uint64_t routineId);
bool IsRoutineRunning(Routine::Handle waiter, std::uint64_t routineId);
}  // namespace detail

struct RoutineWait {
    WaitKind kind;
    double seconds = 0.0;
    std::uint64_t routineId = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, kind, seconds, routineId); }
    void await_resume() const noexcept {}
};

// The waits a routine can name. Each names its clock.
inline RoutineWait NextFrame() { return {WaitKind::NextFrame}; }
inline RoutineWait NextPhysicsStep() { return {WaitKind::PhysicsStep}; }
inline RoutineWait Seconds(double gameSeconds) { return {WaitKind::GameSeconds, gameSeconds}; }
inline RoutineWait RealSeconds(double realSeconds) { return {WaitKind::RealSeconds, realSeconds}; }
inline RoutineWait EndOfFrame() { return {WaitKind::EndOfFrame}; }

// `co_await handle` waits until that routine has finished or been stopped; a handle of a routine
// that no longer runs does not suspend.
struct RoutineHandleWait {
    std::uint64_t id;
    Routine::Handle self{};
    bool await_ready() const noexcept { return id == 0; }
    bool await_suspend(Routine::Handle h) {
        if (!detail::IsRoutineRunning(h, id)) return false;
        detail::SetWait(h, WaitKind::Routine, 0.0, id);
        return true;
    }
    void await_resume() const noexcept {}
};
inline RoutineHandleWait operator co_await(RoutineHandle h) { return {h.id}; }

}  // namespace engine
