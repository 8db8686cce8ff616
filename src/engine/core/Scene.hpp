#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameStats.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/PassList.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/core/Template.hpp"
#include "engine/device/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/RoutineScheduler.hpp"
#include "engine/time/Time.hpp"

namespace engine {

class Font;
class Services;

// Owns every GameObject of one scene and runs the frame loop.
//
// Frame order (RunFrame):
//   1. input: queued platform/injected events become this frame's input state; systems' OnInput
//      (UI hit tests);
//   2. fixed steps from the accumulator of scaled time, each: FixedUpdate -> physics step ->
//      contact and trigger calls (systems' OnPhysicsStep) -> routines waiting for a physics step;
//      then systems' OnAfterPhysicsSteps (render interpolation);
//   3. Start for components that have not started, Update -> routines waiting for the next frame
//      or whose game/real time has come -> delayed calls -> delayed destroys;
//   4. animators advance and fire their events (systems' OnAnimate);
//   5. LateUpdate;
//   6. render the 3D scene, then the UI (systems' OnRender);
//   7. routines waiting for the end of the frame; destroyed objects removed.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds the template's tree, places its root at a world pose under `parent`, then wakes it.
    GameObject& Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Builds the template's tree under `parent`, keeping the pose the template gives.
    GameObject& Instantiate(const Template& tmpl, Transform* parent = nullptr);
    // Creates objects in one batch: Awake and OnEnable run for the whole batch once `build` returns,
    // so fields set right after AddComponent are in place before the components wake.
    void Build(const std::function<void()>& build);

    // Takes effect at the end of the frame; until then the object and its Refs still read it.
    void Destroy(GameObject& object);
    // After that many seconds of game time.
    void Destroy(GameObject& object, float delaySeconds);
    void Destroy(Component& component);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* root : roots_)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : roots_) root->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    template <class T>
    T& GetSystem() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<T>(*this));
        systemIndex_.emplace(typeid(T), systems_.size() - 1);
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    // One frame of the loop; `realDeltaSeconds` is the real time since the previous frame.
    void RunFrame(float realDeltaSeconds);
    // Each frame from now on adds its timings to `stats` (null: none); the stats outlive the scene's use.
    void SetFrameStats(FrameStats* stats) { frameStats_ = stats; }

    engine::Time& time() { return time_; }
    const engine::Time& time() const { return time_; }
    engine::Input& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }

    // The services context (engine/services/Services.hpp) the scene's components reach the device,
    // the outside services and the assets through. Services::Attach hands it over, with the two parts
    // the engine's own lower floors read: the random source and the UI font.
    void UseServices(Services& services, Random& random, std::shared_ptr<const Font> font);
    bool hasServices() const { return services_ != nullptr; }
    // Asserts that a context is attached.
    Services& services() const;
    // The context's random source; before one is attached, the scene's own (default seed).
    Random& random() { return *random_; }
    // The context's UI font; null before one is attached.
    const std::shared_ptr<const Font>& font() const { return font_; }

    // The drawable surface in pixels (the window, or the offscreen target).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // Counts parent changes, so systems that cache who belongs to whom (physics bodies and their
    // colliders) know when to look again.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // Moves on whenever something a UI layout depends on may have changed: a layout node's transform,
    // activity, components (added, enabled, disabled, destroyed) or place in the hierarchy.
    std::uint64_t layoutVersion() const { return layoutVersion_; }
    void MarkLayoutChanged() { ++layoutVersion_; }
    // The scene is being destroyed: objects go one root after another, and none should hear of it.
    bool isTearingDown() const { return tearingDown_; }

    // Used by GameObject, Transform and Component.
    void OnParentChanged(GameObject& object);
    int RootIndexOf(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    void RegisterComponent(Component& component);
    void WakeComponent(Component& component);
    // Right before a component's OnEnable / OnDisable: it joins / leaves the passes of its phases.
    void ComponentEnabling(Component& component);
    void ComponentDisabling(Component& component);
    // How many components the FixedUpdate, Update and LateUpdate passes visit.
    std::size_t fixedUpdateCount() const { return fixedPass_.size(); }
    std::size_t updateCount() const { return updatePass_.size(); }
    std::size_t lateUpdateCount() const { return latePass_.size(); }
    bool isBuilding() const { return buildDepth_ > 0; }
    void ScheduleInvoke(Component& owner, std::string key, std::function<void()> call, float delaySeconds,
                        float repeatSeconds);
    void CancelInvokes(const Component& owner, const std::string& key);
    bool IsInvoking(const Component& owner, const std::string& key) const;

private:
    struct PendingInvoke {
        Ref<Component> owner;
        std::string key;
        std::function<void()> call;
        double dueTime = 0.0;
        float repeatSeconds = 0.0f;
        std::uint64_t order = 0;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double dueTime = 0.0;
    };
    struct PendingStart {
        std::uint64_t sequence;
        Ref<Component> component;
        bool operator>(const PendingStart& other) const { return sequence > other.sequence; }
    };

    void EndBuild();
    void StartPending();
    void RunInvokes();
    void RunDelayedDestroys();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CallDestroyCallbacks(GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void CompactObjects();

    engine::Time time_;
    double accumulator_ = 0.0;
    FrameStats* frameStats_ = nullptr;
    RoutineScheduler routines_{time_};
    engine::Input input_;
    Services* services_ = nullptr;
    Random ownRandom_;
    Random* random_ = &ownRandom_;
    std::shared_ptr<const Font> font_;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;

    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, std::size_t> systemIndex_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // null where one was removed, until compacted
    bool objectsDirty_ = false;
    std::vector<GameObject*> roots_;
    std::uint64_t nextSequence_ = 1;
    // The components each pass visits: enabled, active, with that phase.
    PassList fixedPass_;
    PassList updatePass_;
    PassList latePass_;
    // Enabled components that have not started, by creation number (a min-heap).
    std::vector<PendingStart> startQueue_;
    std::vector<PendingStart> startDeferred_;
    std::vector<GameObject*> subtreeScratch_;  // DestroyNow's
    std::vector<GameObject*> markScratch_;     // Destroy's (a destroy callback may call it)

    int buildDepth_ = 0;
    std::vector<GameObject*> building_;

    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<PendingInvoke> invokes_;
    std::uint64_t invokeOrder_ = 0;
    bool tearingDown_ = false;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t layoutVersion_ = 0;
};

template <class T>
T* Component::FindObjectOfType(bool includeInactive) const {
    return scene().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::FindObjectsOfType(bool includeInactive) const {
    return scene().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
