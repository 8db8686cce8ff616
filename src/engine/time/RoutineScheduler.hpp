#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.hpp"
#include "engine/time/Time.hpp"

namespace engine {

struct RoutineRecord {
    std::uint64_t id = 0;
    Routine::Handle handle{};
    const void* owner = nullptr;  // the component that started it; its routines stop with it
    class RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0.0;
    std::uint64_t waitOn = 0;
    int waitFrame = 0;
    long waitStep = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Runs the scene's routines at the points of the frame their waits name. A routine being resumed
// may stop itself or its owner; it is then finished once it has suspended.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Called by the frame loop at the points of the frame order.
    void AfterPhysicsStep();
    void AfterUpdate();
    void AtEndOfFrame();

    const Time& time() const { return time_; }

private:
    void Resume(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    void ResumeWaitersOf(std::uint64_t id);
    template <class Pred>
    void ResumeWhere(Pred pred);
    void Compact();

    const Time& time_;
    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<RoutineRecord>> records_;  // in start order
    std::unordered_map<std::uint64_t, RoutineRecord*> byId_;
    // Unfinished routines per owner: stopping the routines of an owner without any costs nothing.
    std::unordered_map<const void*, std::size_t> liveByOwner_;
    int depth_ = 0;
};

}  // namespace engine
