/*
 * Builds the fever gauge and drives it from the game data. Each frame Update feeds either the
 * ring, from the fever progression, or the flame, from the distance a fever throw still has to go.
 * Animator triggers move the group in and out and switch the gauge's look. The pop is a separate
 * coroutine that scales the inner group, and GainToOn ends it before firing its own trigger.
 */
#include "game/ui/FeverGainUI.hpp"
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/GameData.hpp"
#include "game/ui/FillFraction.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

FeverGainUI::Parts FeverGainUI::Build(engine::Scene& scene, engine::Transform& canvas,
                                      const engine::AnimationLibrary& animations) {
    using engine::SpriteShape;
    engine::GameObject& host = UiKit::Host(scene, "Fever", canvas);
    engine::RectTransform& tab = UiKit::Element(scene, "FeverTab", host.transform(), UiKit::TOP_RIGHT,
                                                {-150.0f, -430.0f}, {230.0f, 230.0f});
    engine::RectTransform& slide = UiKit::Group(scene, "Slide", tab.transform());
    engine::RectTransform& pop = UiKit::Group(scene, "Pop", slide.transform());
    engine::Transform& p = pop.transform();
    // Built with alpha 0, so the glow is not visible until its alpha is raised, which no method of
    // this class does.
    engine::Image& glow = UiKit::Box(scene, "Glow", p, {1.0f, 0.6f, 0.2f, 0.0f}, SpriteShape::Glow,
                                     UiKit::CENTER, {0.0f, 0.0f}, {380.0f, 380.0f});
    glow.additive = true;
    engine::Image& back = UiKit::Box(scene, "Back", p, {0.05f, 0.1f, 0.3f, 0.55f}, SpriteShape::Circle,
                                     UiKit::CENTER, {0.0f, 0.0f}, {210.0f, 210.0f});
    back.outlineColor = {1.0f, 1.0f, 1.0f, 0.75f};
    back.outlineWidth = 5.0f;
    back.shadowColor = UiKit::SHADOW;
    engine::Image& ring = UiKit::Box(scene, "Ring", p, UiKit::BLUE, SpriteShape::Ring, UiKit::CENTER,
                                     {0.0f, 0.0f}, {184.0f, 184.0f});
    ring.ringThickness = 24.0f;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = 2;  // from the top, clockwise
    ring.fillAmount = 0.0f;
    UiKit::Box(scene, "Icon", p, UiKit::WHITE, GameIcons::Of(scene).disc, UiKit::CENTER, {0.0f, 0.0f},
               {96.0f, 96.0f});
    engine::Image& flame = UiKit::Box(scene, "Flame", p, {1.0f, 0.42f, 0.1f, 0.0f}, SpriteShape::Flame,
                                      UiKit::CENTER, {0.0f, 4.0f}, {120.0f, 140.0f});
    flame.useGradient = true;
    flame.gradientTopColor = {1.0f, 0.86f, 0.3f, 1.0f};
    flame.fillMethod = engine::FillMethod::Vertical;
    flame.fillOrigin = 0;
    UiKit::Label(scene, "Caption", p, "FEVER", 38.0f, UiKit::WHITE, UiKit::CENTER, {0.0f, -140.0f},
                 {220.0f, 50.0f});

    FeverGainUI& fever = host.AddComponent<FeverGainUI>();
    fever.feverGainTab = &tab.gameObject();
    fever.feverTab = &UiKit::Animate(tab.gameObject(), animations, "FeverTab");
    fever.feverGainAnimator = &UiKit::Animate(pop.gameObject(), animations, "FeverGauge");
    fever.blueCircle = &ring;
    fever.redFlame = &flame;
    fever.feverPopObject = &pop.gameObject();
    tab.gameObject().SetActive(false);
    return {&fever};
}

void FeverGainUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    // Read at creation, before a pop has touched the scale. Each pop starts from a multiple of
    // this value and ends on it.
    if (feverPopObject) startPopUpScale = feverPopObject->transform().localScale();
}

void FeverGainUI::Update() {
    if (!gameData) return;
    // Only one of the two images is fed per frame: during a fever throw the ring keeps its last
    // fill, and otherwise the flame keeps its own.
    if (!gameData->IsLastThrowWasFeverThrow) {
        UpdateCircle(gameData->FeverProgression);
        return;
    }
    // The flame shows the share of the way that is left, so 3 of 12 units to go fills it to 0.25.
    // A whole distance of zero or less gives an empty flame instead of a division by zero.
    const float whole = gameData->DistanceFromCurrentStickmanToFeverNextStickman();
    UpdateFlame(whole > 0.0f ? gameData->DistanceFromFrisbeeToFeverNextStickman() / whole : 0.0f);
}

void FeverGainUI::ActivateTab() {
    // The animator sits on the group itself, so the group is switched on first and the trigger
    // reaches an active animator.
    if (feverGainTab) feverGainTab->SetActive(true);
    if (feverTab) feverTab->SetTrigger(arriveKey);
}

void FeverGainUI::DeactivateTab() {
    // A hidden gauge has nothing to send out (its animator would keep the trigger for its next showing).
    if (feverTab && feverTab->isActiveAndEnabled()) feverTab->SetTrigger(removeKey);
}

void FeverGainUI::PopUpFever() {
    StopRoutine(popRoutine);
    popRoutine = StartRoutine(PopUpCoroutine());
}

void FeverGainUI::StopPopUp() {
    StopRoutine(popRoutine);
    // A pop cut short would leave the object at an in-between scale, so its own scale is put back
    // by hand.
    if (feverPopObject) feverPopObject->transform().SetLocalScale(startPopUpScale);
}

void FeverGainUI::GainToOn() {
    StopPopUp();
    // Update stops feeding the ring once the last throw counts as a fever throw, so it is set to
    // full here and keeps that fill through the flight.
    UpdateCircle(1.0f);
    if (feverGainAnimator) feverGainAnimator->SetTrigger(gainToOnKey);
}

void FeverGainUI::OnToGain() {
    if (feverGainAnimator) feverGainAnimator->SetTrigger(OnToGainKey);
}

void FeverGainUI::UpdateCircle(float progress) {
    // FillFraction limits the value, so a progress of 1.3 shows a full ring and one that is not a
    // number shows an empty ring.
    if (blueCircle) blueCircle->fillAmount = FillFraction(progress);
}

void FeverGainUI::UpdateFlame(float progress) {
    if (redFlame) redFlame->fillAmount = FillFraction(progress);
}

engine::Routine FeverGainUI::PopUpCoroutine() {
    // The pop starts large and shrinks back: with a modifier of 1.1 and a timer of 0.3 s, 0.15 s
    // in gives 1.05 times the object's own scale.
    const glm::vec3 from = startPopUpScale * popModifier;
    float t = 0.0f;
    while (true) {
        t += Time().deltaTime;
        if (feverPopObject)
            feverPopObject->transform().SetLocalScale(
                glm::mix(from, startPopUpScale, popTimer > 0.0f ? std::min(t / popTimer, 1.0f) : 1.0f));
        co_await engine::NextFrame();
        // Tested after the wait, so the final scale is held for a frame before the routine ends. A
        // timer of 0 still runs the loop once and goes straight to the object's own scale.
        if (t >= popTimer) break;
    }
    if (feverPopObject) feverPopObject->transform().SetLocalScale(startPopUpScale);
}

}  // namespace huck
