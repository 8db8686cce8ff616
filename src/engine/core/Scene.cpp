/*
 * Owns the game objects and drives their lives, from creation through waking, starting and the
 * frame loop to deferred destruction. One rising sequence number orders all components; the pass
 * lists and the start queue rely on it. Enabling a component lists it for its passes and queues
 * its first Start, which StartPending runs before the next fixed steps or updates. Destroy only
 * marks and queues, and FlushDestroyed frees at the end of RunFrame, so pointers in use during a
 * frame stay valid.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <functional>

namespace engine {

Scene::Scene() = default;

// The scene keeps plain pointers to the services and the random source, so both must outlive its
// use of them; the font is shared.
void Scene::UseServices(Services& services, Random& random, std::shared_ptr<const Font> font) {
    services_ = &services;
    random_ = &random;
    font_ = std::move(font);
}

Services& Scene::services() const {
    assert(services_ && "the scene has no services context: attach one (Services::Attach) before building");
    return *services_;
}

Scene::~Scene() {
    tearingDown_ = true;
    // Every object gets its OnDisable/OnDestroy calls before the systems go away.
    const std::vector<GameObject*> roots = roots_;
    // Walks a copy, since callbacks may change the root list. The whole subtree is marked before
    // its callbacks run, so a Destroy on one of its objects returns early instead of queueing it.
    for (GameObject* root : roots) {
        std::vector<GameObject*> subtree;
        CollectSubtree(*root, subtree);
        for (GameObject* go : subtree) go->destroying_ = true;
        CallDestroyCallbacks(*root);
    }
    // Objects are freed before the systems, so the systems still exist while component destructors
    // run.
    invokes_.clear();
    roots_.clear();
    startQueue_.clear();
    objects_.clear();
    systems_.clear();
}

// Links the new object straight to its parent and copies the parent's activity, without running
// callbacks. During a build the object also joins building_, so its components wait for EndBuild.
GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects_.back();
    go.objectIndex_ = objects_.size() - 1;
    go.building_ = buildDepth_ > 0;
    if (go.building_) building_.push_back(&go);
    go.transform().sequence_ = nextSequence_++;
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
        go.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        roots_.push_back(&go);
    }
    return go;
}

GameObject& Scene::Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    GameObject* root = nullptr;
    // The pose is set inside the build, so Awake and OnEnable already see the final position and
    // rotation.
    Build([&] {
        root = &CreateGameObject(tmpl.name(), parent);
        tmpl.Build(*root);
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    });
    return *root;
}

GameObject& Scene::Instantiate(const Template& tmpl, Transform* parent) {
    GameObject* root = nullptr;
    Build([&] {
        root = &CreateGameObject(tmpl.name(), parent);
        tmpl.Build(*root);
    });
    return *root;
}

// Builds nest: an Instantiate inside an outer build brings the depth from 2 back to 1, and its
// objects wait until the outermost build ends.
void Scene::Build(const std::function<void()>& build) {
    ++buildDepth_;
    build();
    if (--buildDepth_ == 0) EndBuild();
}

void Scene::EndBuild() {
    std::vector<GameObject*> batch;
    // The list is taken over first, because callbacks may run further builds that fill building_
    // again.
    batch.swap(building_);
    // Cleared for the whole batch before any waking, so that a callback which adds a component to
    // a later object, or switches it, takes effect at once.
    for (GameObject* go : batch) go->building_ = false;
    // Objects are woken in creation order, which is parents before children.
    for (GameObject* go : batch) {
        if (go->destroying_ || !go->activeInHierarchy_) continue;
        // By index, as Awake may add components. Attach has already woken those by the time the
        // loop reaches them, and a second WakeComponent does nothing.
        for (std::size_t i = 0; i < go->components_.size(); ++i) WakeComponent(*go->components_[i]);
    }
}

void Scene::RegisterComponent(Component& component) { component.sequence_ = nextSequence_++; }

// The layout version rises even for a component without phases, which joins no pass and no start
// queue. The listed_ flag keeps a component from being listed twice.
void Scene::ComponentEnabling(Component& c) {
    if (c.gameObject().transform().isLayoutNode()) ++layoutVersion_;
    if (c.phases_ == 0 || c.listed_) return;
    c.listed_ = true;
    if (c.phases_ & PHASE_FIXED_UPDATE) fixedPass_.Add(c, c.sequence_);
    if (c.phases_ & PHASE_UPDATE) updatePass_.Add(c, c.sequence_);
    if (c.phases_ & PHASE_LATE_UPDATE) latePass_.Add(c, c.sequence_);
    // A component switched off and on before its first Start is queued twice; StartPending drops
    // the second entry through started_.
    if (!c.started_) {
        startQueue_.push_back({c.sequence_, Ref<Component>(c)});
        std::push_heap(startQueue_.begin(), startQueue_.end(), std::greater<>());
    }
}

// May be called repeatedly: once listed_ is false the passes are left alone. A start queue entry
// stays behind and is checked when StartPending reaches it.
void Scene::ComponentDisabling(Component& c) {
    if (c.gameObject().transform().isLayoutNode()) ++layoutVersion_;
    if (!c.listed_) return;
    c.listed_ = false;
    if (c.phases_ & PHASE_FIXED_UPDATE) fixedPass_.Remove(c.sequence_);
    if (c.phases_ & PHASE_UPDATE) updatePass_.Remove(c.sequence_);
    if (c.phases_ & PHASE_LATE_UPDATE) latePass_.Remove(c.sequence_);
}

// Can be called again at no cost: Awake runs once, even for a disabled component, and OnEnable
// runs only if it is not already in force.
void Scene::WakeComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, which may itself have disabled or destroyed the component or deactivated
    // its object.
    if (c.enabled_ && !c.onEnableCalled_ && !c.destroyed_ && c.gameObject().activeInHierarchy()) {
        // Set before OnEnable, so a deactivation from inside that callback still gets its matching
        // OnDisable.
        c.onEnableCalled_ = true;
        ComponentEnabling(c);
        c.OnEnable();
    }
}

// Keeps roots_ to the objects without a parent, each listed once, then brings the activity in line
// with the new parent.
void Scene::OnParentChanged(GameObject& object) {
    ++hierarchyVersion_;
    if (object.transform().isLayoutNode()) ++layoutVersion_;
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    Transform* parent = object.transform().parent();
    if (parent && it != roots_.end()) roots_.erase(it);
    if (!parent && it == roots_.end()) roots_.push_back(&object);
    object.RefreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

int Scene::RootIndexOf(const GameObject& object) const {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

// The index counts after removal: in A, B, C, moving A to 2 gives B, C, A. Out-of-range indices go
// to the nearest end. The object is inserted even if it was not listed, so callers must pass a
// root.
void Scene::SetRootIndex(GameObject& object, int index) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(roots_.size()));
    roots_.insert(roots_.begin() + at, &object);
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroying_) return;
    std::vector<GameObject*>& subtree = markScratch_;
    subtree.clear();
    CollectSubtree(object, subtree);
    // Marking the descendants makes a later Destroy on one of them a no-op, as it goes with this
    // object.
    for (GameObject* go : subtree) go->destroying_ = true;
    pendingDestroy_.push_back(&object);
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // The delay runs on scaled game time, and the Ref lets the entry lapse if the object goes
    // earlier.
    delayedDestroys_.push_back({Ref<GameObject>(object), time_.time + delaySeconds});
}

void Scene::Destroy(Component& component) {
    assert(dynamic_cast<Transform*>(&component) == nullptr && "a Transform goes with its object");
    if (component.destroyed_) return;
    // Look-ups and passes skip the component from now on; its OnDisable and OnDestroy wait for
    // FlushDestroyed.
    component.destroyed_ = true;
    pendingComponentDestroy_.push_back(&component);
}

// A negative delay counts as zero, and a repeat of zero or less means a single call. The order
// number settles ties between calls due at the same time.
void Scene::ScheduleInvoke(Component& owner, std::string key, std::function<void()> call, float delaySeconds,
                           float repeatSeconds) {
    invokes_.push_back({Ref<Component>(owner), std::move(key), std::move(call),
                        time_.time + std::max(0.0f, delaySeconds), repeatSeconds, invokeOrder_++, false});
}

void Scene::CancelInvokes(const Component& owner, const std::string& key) {
    // Entries are only marked, since RunInvokes may be in the middle of its loop; it erases them
    // at its end. An empty key matches all of the owner's calls.
    for (auto& inv : invokes_)
        if (inv.owner.Get() == &owner && (key.empty() || inv.key == key)) inv.cancelled = true;
}

bool Scene::IsInvoking(const Component& owner, const std::string& key) const {
    for (const auto& inv : invokes_)
        if (!inv.cancelled && inv.owner.Get() == &owner && (key.empty() || inv.key == key)) return true;
    return false;
}

void Scene::StartPending() {
    // In creation order, as one walk over all components: one enabled during this walk starts in it
    // if it comes after the component being started, else at the next walk.
    std::uint64_t reached = 0;
    while (!startQueue_.empty()) {
        std::pop_heap(startQueue_.begin(), startQueue_.end(), std::greater<>());
        PendingStart next = std::move(startQueue_.back());
        startQueue_.pop_back();
        // If the Start of 9 enables 7 and 12, then 7 is deferred to the next walk while 12 still
        // starts in this one.
        if (next.sequence < reached) {
            startDeferred_.push_back(std::move(next));
            continue;
        }
        reached = next.sequence;
        Component* c = next.component.Get();
        // An entry dropped because its component is disabled is not lost: enabling it again queues
        // a new one.
        if (!c || c->started_ || !c->awoken_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    // Put back only after the loop, which would otherwise pop them again in the same walk.
    for (PendingStart& p : startDeferred_) {
        startQueue_.push_back(std::move(p));
        std::push_heap(startQueue_.begin(), startQueue_.end(), std::greater<>());
    }
    startDeferred_.clear();
}

void Scene::RunInvokes() {
    // The slack lets a call due at this frame's time run now despite rounding, not a frame later.
    const double now = time_.time + 1e-6;
    // Due calls in the order they fall due; a call may schedule or cancel others.
    for (;;) {
        // Searched afresh each round, because a call may grow invokes_ and leave pointers into it
        // invalid.
        PendingInvoke* next = nullptr;
        for (auto& inv : invokes_) {
            if (inv.cancelled || inv.dueTime > now) continue;
            if (!next || inv.dueTime < next->dueTime || (inv.dueTime == next->dueTime && inv.order < next->order))
                next = &inv;
        }
        if (!next) break;
        if (!next->owner) {
            next->cancelled = true;
            continue;
        }
        // Copied out, as the running call may reallocate invokes_ and with it the stored function.
        std::function<void()> call = next->call;
        if (next->repeatSeconds > 0.0f) {
            // Counts from the due time, not from now, so missed repeats are caught up: due at 1.0
            // with a repeat of 0.5, a frame at 2.1 runs it for 1.0, 1.5 and 2.0. Rescheduling
            // before the call lets the call cancel its own repeat.
            next->dueTime += next->repeatSeconds;
            next->order = invokeOrder_++;
        } else {
            next->cancelled = true;
        }
        call();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const PendingInvoke& inv) { return inv.cancelled || !inv.owner; }),
                   invokes_.end());
}

void Scene::RunDelayedDestroys() {
    const double now = time_.time + 1e-6;
    std::vector<GameObject*> due;
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [&](const DelayedDestroy& d) {
                                              if (!d.object) return true;
                                              if (d.dueTime > now) return false;
                                              due.push_back(d.object.Get());
                                              return true;
                                          }),
                           delayedDestroys_.end());
    // Destroy only marks and queues, so the pointers gathered in due stay valid through this loop.
    for (GameObject* go : due) Destroy(*go);
}

// Runs the callbacks of the object before those of its children. OnDisable goes only to components
// whose OnEnable was called, and OnDestroy only to those that have been awoken.
void Scene::CallDestroyCallbacks(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.onEnableCalled_) {
            c.onEnableCalled_ = false;
            ComponentDisabling(c);
            c.OnDisable();
        }
        c.StopAllRoutines();
        if (c.awoken_) c.OnDestroy();
        c.destroyed_ = true;
        // Repeated in case a callback enabled the component again; with destroyed_ set,
        // WakeComponent will not relist it.
        ComponentDisabling(c);
    }
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) CallDestroyCallbacks(child->gameObject());
}

void Scene::DestroyNow(GameObject& object) {
    CallDestroyCallbacks(object);
    // Collected after the callbacks, which may have changed the hierarchy.
    std::vector<GameObject*>& subtree = subtreeScratch_;
    subtree.clear();
    CollectSubtree(object, subtree);
    const bool root = object.transform().parent() == nullptr;
    object.transform().DetachFromParent();
    if (root) roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    // The passes hold plain pointers, so their entries must be cleared before the components are
    // freed.
    for (GameObject* go : subtree)
        for (auto& c : go->components_) ComponentDisabling(*c);
    // Each object knows its place in the list: removing a level is linear in its size.
    for (GameObject* go : subtree) objects_[go->objectIndex_].reset();
    // Freed places stay as nulls until CompactObjects, so the indices of the other objects hold
    // while a batch is removed.
    objectsDirty_ = true;
}

void Scene::CompactObjects() {
    if (!objectsDirty_) return;
    objectsDirty_ = false;
    std::size_t out = 0;
    // Closes the gaps in order and renumbers: A, null, C becomes A, C, with C's index going from 2
    // to 1.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        if (out != i) objects_[out] = std::move(objects_[i]);
        objects_[out]->objectIndex_ = out;
        ++out;
    }
    objects_.resize(out);
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        ComponentDisabling(c);
        c.OnDisable();
    }
    c.StopAllRoutines();
    if (c.awoken_) c.OnDestroy();
    ComponentDisabling(c);
    // The list is fetched first because the erase frees the component and c must not be used
    // afterwards.
    auto& owned = c.gameObject().components_;
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &c; }),
                owned.end());
}

void Scene::FlushDestroyed() {
    // Destroy callbacks may destroy more; keep going until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Component*> components;
        // Swapped out so that callbacks queue into empty lists, which the next round handles.
        components.swap(pendingComponentDestroy_);
        for (Component* c : components) {
            // Components of an object that is itself going are left to DestroyNow, so their
            // callbacks run there with the rest.
            if (!c->gameObject().destroying_) DestroyComponentNow(*c);
        }
        std::vector<GameObject*> objects;
        objects.swap(pendingDestroy_);
        for (GameObject* go : objects) go->flushMark_ = true;
        for (GameObject* go : objects) {
            // A child whose ancestor is also going is taken with it (a child is only ever queued
            // before its ancestor: queueing an object marks its whole subtree as going).
            bool ancestorPending = false;
            // With a child queued before its parent, the child finds the parent's mark and is
            // skipped while it still exists; DestroyNow on the parent then frees both.
            for (Transform* p = go->transform().parent(); p && !ancestorPending; p = p->parent())
                ancestorPending = p->gameObject().flushMark_;
            if (!ancestorPending) DestroyNow(*go);
        }
        CompactObjects();
    }
    // Compacting moves entries, so a flush must not happen while a pass is running.
    fixedPass_.Compact();
    updatePass_.Compact();
    latePass_.Compact();
}

namespace {

using Clock = std::chrono::steady_clock;

float MsSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<float, std::milli>(to - from).count();
}

}  // namespace

// Runs one frame in a fixed order: input, fixed steps, updates, animation, late updates,
// rendering, end of frame. The argument is real time; game time is derived from it.
void Scene::RunFrame(float realDeltaSeconds) {
    // Timings only when someone collects them.
    const bool timed = frameStats_ != nullptr;
    FrameStats::Frame figures;
    figures.realSeconds = static_cast<float>(time_.unscaledTime);
    const Clock::time_point frameStart = timed ? Clock::now() : Clock::time_point{};
    Time& t = time_;
    ++t.frameCount;
    // The cap applies after scaling: with a maximum of 0.1, a 0.5 second stall at scale 1 moves
    // game time by 0.1 but unscaledTime by 0.5.
    const float scaled = std::min(realDeltaSeconds * t.timeScale, t.maximumDeltaTime);
    t.unscaledDeltaTime = realDeltaSeconds;
    t.unscaledTime += realDeltaSeconds;
    t.deltaTime = scaled;
    t.time += scaled;

    // 1. Input.
    input_.BeginFrame();
    // Systems are walked by index, so one added during a callback does not break the walk.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();

    // 2. Fixed steps.
    StartPending();
    accumulator_ += scaled;
    if (t.fixedDeltaTime > 0.0f) {
        // Steps of 0.02 in a frame of 0.05 run twice and carry 0.01 over. The epsilon lets a
        // remainder just short of a step, such as 0.0199999, count as a whole one.
        const double epsilon = static_cast<double>(t.fixedDeltaTime) * 1e-4;
        while (accumulator_ + epsilon >= t.fixedDeltaTime) {
            const float step = t.fixedDeltaTime;
            accumulator_ -= step;
            t.inFixedTimeStep = true;
            // Code run within the step reads the step length as deltaTime; the frame's value is
            // restored after each step.
            t.deltaTime = step;
            ++t.physicsStepCount;
            t.fixedTime += step;
            fixedPass_.ForEach([](Component& c) {
                // A component first enabled during this pass is listed but not started, so it
                // waits for a later StartPending.
                if (c.started_ && !c.destroyed_ && c.isActiveAndEnabled()) c.FixedUpdate();
            });
            const Clock::time_point stepStart = timed ? Clock::now() : Clock::time_point{};
            for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(step);
            if (timed) figures.physicsMs += MsSince(stepStart, Clock::now());
            routines_.AfterPhysicsStep();
            t.inFixedTimeStep = false;
            t.deltaTime = scaled;
        }
    } else {
        // With fixed steps switched off the carried time is dropped, so switching them on again
        // causes no burst.
        accumulator_ = 0.0;
    }
    const Clock::time_point interpolationStart = timed ? Clock::now() : Clock::time_point{};
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAfterPhysicsSteps();
    if (timed) figures.physicsMs += MsSince(interpolationStart, Clock::now());

    // 3. Update, routines, delayed calls and destroys.
    StartPending();
    updatePass_.ForEach([](Component& c) {
        if (c.started_ && !c.destroyed_ && c.isActiveAndEnabled()) c.Update();
    });
    routines_.AfterUpdate();
    // Calls run before the delayed destroys, so a call due in the same frame as its object's
    // destruction still runs.
    RunInvokes();
    RunDelayedDestroys();

    // 4. Animators.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate(t.deltaTime);

    // 5. LateUpdate.
    latePass_.ForEach([](Component& c) {
        // A component first enabled during Update has not started yet and gets no LateUpdate this
        // frame.
        if (c.started_ && !c.destroyed_ && c.isActiveAndEnabled()) c.LateUpdate();
    });

    // 6. Render.
    const Clock::time_point renderStart = timed ? Clock::now() : Clock::time_point{};
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
    if (timed) figures.renderMs = MsSince(renderStart, Clock::now());

    // 7. End of frame.
    routines_.AtEndOfFrame();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame();
    // Comes after the last routines and system callbacks, which may still use objects destroyed
    // during the frame.
    FlushDestroyed();

    if (timed) {
        // The frame time includes the flush but not the collecting of the render counts.
        figures.frameMs = MsSince(frameStart, Clock::now());
        if (frameStats_->renderCounts) frameStats_->renderCounts(figures.drawCalls, figures.triangles);
        frameStats_->Record(figures);
    }
}

}  // namespace engine
