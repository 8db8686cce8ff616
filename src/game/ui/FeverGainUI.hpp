#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/uikit/ScreenPanel.hpp"

namespace engine {
class AnimationLibrary;
class Scene;
}  // namespace engine

namespace huck {

class GameData;

// The fever gauge of the play screen: a circle that fills with catches and risky passes, pops on a
// risky pass, and turns into a flame that burns down while a fever throw flies. Its component sits
// outside the gauge group, so the pop keeps running while the group comes and goes.
class FeverGainUI final : public engine::Component, public ScreenPanel {
public:
    struct Parts {
        FeverGainUI* feverGainUI = nullptr;
    };
    // A dark disc with a blue ring that fills, a disc icon and the flame of a fever throw, near the right
    // edge it slides in from; the gauge starts hidden.
    static Parts Build(engine::Scene& scene, engine::Transform& canvas,
                       const engine::AnimationLibrary& animations);

    // As the screen switcher reaches it.
    void Show() override { ActivateTab(); }
    void Hide() override { DeactivateTab(); }

    engine::Ref<engine::GameObject> feverGainTab;  // the gauge group
    engine::Ref<engine::Animator> feverTab;        // moves the group in and out
    std::string arriveKey = "Arrive";
    std::string removeKey = "Remove";
    engine::Ref<engine::Animator> feverGainAnimator;  // the gauge's own look: circle or flame
    std::string gainToOnKey = "On";
    std::string OnToGainKey = "Gain";
    engine::Ref<engine::Image> blueCircle;  // filled with the fever progression
    engine::Ref<engine::Image> redFlame;    // filled with what remains of a fever throw's way
    engine::Ref<engine::GameObject> feverPopObject;
    float popModifier = 1.1f;  // scale factor at the start of a pop
    float popTimer = 0.3f;     // seconds, game time
    glm::vec3 startPopUpScale{1.0f};
    engine::Ref<GameData> gameData;  // found at creation

    void Awake() override;
    void Update() override;

    void ActivateTab();
    // Sends the gauge out; the group itself stays shown.
    void DeactivateTab();
    // Stops a running pop and starts a new one.
    void PopUpFever();
    void StopPopUp();
    void GainToOn();
    void OnToGain();
    void UpdateCircle(float progress);
    void UpdateFlame(float progress);

    bool isPopping() const { return IsRunning(popRoutine); }

private:
    engine::Routine PopUpCoroutine();
    engine::RoutineHandle popRoutine;
};

}  // namespace huck
