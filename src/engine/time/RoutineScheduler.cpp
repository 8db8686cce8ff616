/*
 * Keeps a record for each started coroutine and resumes it once the condition it waits for holds.
 * Start runs a routine straight away; SetWait stores the kind of wait and the current clock
 * readings in the record, and AfterPhysicsStep, AfterUpdate and AtEndOfFrame each hand ResumeWhere
 * a test that picks the records to resume. Finish destroys the coroutine frame but leaves the
 * record in records_, since loops further up the stack may still be indexing it. Compact drops
 * such records once no routine is executing.
 */
#include "engine/time/RoutineScheduler.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace engine {

namespace {
// Tolerance for rounding in summed frame times: at time 0.2999999 a wait until 0.3 is already
// over.
constexpr double TIME_EPSILON = 1e-6;
}

void Routine::promise_type::unhandled_exception() {
    // The game's rules use no exceptions; one escaping a routine is a programming error.
    std::fputs("[huck] E routine: exception escaped a routine\n", stderr);
    std::abort();
}

namespace detail {

void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::uint64_t routineId) {
    RoutineRecord* record = h.promise().record;
    if (!record) {
        std::fputs("[huck] E routine: a routine waited before it was started by StartRoutine\n", stderr);
        std::abort();
    }
    const Time& time = record->scheduler->time();
    record->wait = kind;
    record->waitFrame = time.frameCount;
    record->waitStep = time.physicsStepCount;
    record->waitOn = routineId;
    if (kind == WaitKind::GameSeconds) record->wakeTime = time.time + seconds;
    if (kind == WaitKind::RealSeconds) record->wakeTime = time.unscaledTime + seconds;
}

bool IsRoutineRunning(Routine::Handle waiter, std::uint64_t routineId) {
    RoutineRecord* record = waiter.promise().record;
    return record && record->scheduler->IsRunning(RoutineHandle{routineId});
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& record : records_) {
        if (record->handle) record->handle.destroy();
        record->handle = {};
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto record = std::make_unique<RoutineRecord>();
    record->id = nextId_++;
    record->handle = handle;
    record->owner = owner;
    record->scheduler = this;
    // Must be set before Resume, because SetWait aborts when the promise has no record.
    handle.promise().record = record.get();
    RoutineRecord& ref = *record;
    byId_[ref.id] = record.get();
    ++liveByOwner_[owner];
    records_.push_back(std::move(record));
    const RoutineHandle result{ref.id};
    Resume(ref);  // runs at once up to its first wait
    return result;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    RoutineRecord& record = *it->second;
    if (record.finished) return;
    if (record.running) {
        // A coroutine frame can't be destroyed while it executes, so Resume finishes this one
        // after it suspends.
        record.stopRequested = true;
        return;
    }
    Finish(record);
}

void RoutineScheduler::StopAll(const void* owner) {
    if (liveByOwner_.find(owner) == liveByOwner_.end()) return;
    // Index loop: finishing a routine may start others.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& record = *records_[i];
        if (record.owner == owner && !record.finished) Stop(RoutineHandle{record.id});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->finished && !it->second->stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (const auto& record : records_) n += record->finished ? 0 : 1;
    return n;
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    record.running = true;
    record.wait = WaitKind::None;
    ++depth_;
    record.handle.resume();
    --depth_;
    record.running = false;
    if (record.handle.done() || record.stopRequested) Finish(record);
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    // Read before the frame is destroyed, because done() needs it. A stopped routine doesn't count
    // as completed, so its waiters go on in the next AfterUpdate instead.
    const bool completed = record.handle && record.handle.done() && !record.stopRequested;
    if (record.finished) return;
    record.finished = true;
    if (auto it = liveByOwner_.find(record.owner); it != liveByOwner_.end() && --it->second == 0)
        liveByOwner_.erase(it);
    if (record.handle) {
        // With finished set and the handle cleared first, a destructor in the frame that stops
        // this same routine returns early.
        Routine::Handle handle = record.handle;
        record.handle = {};
        handle.destroy();
    }
    // A routine that ran to its end wakes the routines waiting on it in the same moment.
    if (completed) ResumeWaitersOf(record.id);
}

// Chains unwind within one call: if A waits on B and B on C, the end of C resumes B, and if B then
// ends, its Finish resumes A.
void RoutineScheduler::ResumeWaitersOf(std::uint64_t id) {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& record = *records_[i];
        if (!record.finished && !record.running && record.wait == WaitKind::Routine && record.waitOn == id)
            Resume(record);
    }
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred pred) {
    const std::size_t count = records_.size();  // routines started meanwhile wait their turn
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *records_[i];
        if (!record.finished && !record.running && pred(record)) Resume(record);
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::AfterPhysicsStep() {
    const long step = time_.physicsStepCount;
    // A wait set at step 7 needs a count of 8, so it can't end in the step it began in.
    ResumeWhere([step](const RoutineRecord& r) { return r.wait == WaitKind::PhysicsStep && r.waitStep < step; });
}

void RoutineScheduler::AfterUpdate() {
    const int frame = time_.frameCount;
    const double now = time_.time + TIME_EPSILON;
    const double realNow = time_.unscaledTime + TIME_EPSILON;
    ResumeWhere([&](const RoutineRecord& r) {
        switch (r.wait) {
            case WaitKind::NextFrame: return r.waitFrame < frame;
            case WaitKind::GameSeconds: return now >= r.wakeTime;
            case WaitKind::RealSeconds: return realNow >= r.wakeTime;
            // Also true for a stopped routine and for one whose record Compact has removed, since
            // IsRunning is false for an unknown id.
            case WaitKind::Routine: return !IsRunning(RoutineHandle{r.waitOn});
            default: return false;
        }
    });
}

void RoutineScheduler::AtEndOfFrame() {
    const int frame = time_.frameCount;
    // With <=, a wait set during frame 12 ends with frame 12. A pass tests each record once, so a
    // routine that waits again stays suspended until a later pass.
    ResumeWhere([frame](const RoutineRecord& r) { return r.wait == WaitKind::EndOfFrame && r.waitFrame <= frame; });
}

// Keeps start order: finished A, live B, finished C, live D becomes B, D. The id leaves byId_
// before the record is freed, so no dangling pointer stays there.
void RoutineScheduler::Compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->finished) {
            byId_.erase(records_[i]->id);
            continue;
        }
        if (out != i) records_[out] = std::move(records_[i]);
        ++out;
    }
    records_.resize(out);
}

}  // namespace engine
