/*
 * Gives one stage of the league bar its look for a state: the disc's colour, the ring's animation,
 * the crown and the cross. SetStageSolid applies it at once, while SetStageAnimated fades the
 * colour, and adds a pop for a current or passed stage and a money splash for a passed one. Both
 * record the state and hide the cross before anything else, so only a lost stage ends up with it.
 * They share one paint routine, which is stopped before a new colour is applied so that the latest
 * one wins.
 */
#include "game/championship/LeagueProgressStage.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/championship/MoneyEarnSplash.hpp"
#include "game/data/GameData.hpp"

namespace huck {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void LeagueProgressStage::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void LeagueProgressStage::UpdateStageName(const std::string& name, const glm::vec4& nameColor) {
    if (!stageName) return;
    stageName->text = name;
    stageName->color = nameColor;
}

void LeagueProgressStage::SetStageSolid(State state) {
    state_ = state;
    Show(cross, false);
    // A fade still running would paint over the colour set below.
    StopRoutine(paintCoroutine);
    switch (state) {
        case State::Idle:
            UpdateAnimatedImagesColor(idleColor);
            UpdateAnimators(idleKey);
            UpdateCrownAnimator(lockedCrownKey);
            // The ring may have been caught mid-pulse, so its scale is put back once the idle look
            // is asked for.
            ResetStroke();
            break;
        case State::Current:
            UpdateAnimatedImagesColor(currentColor);
            UpdateAnimators(animCurrentKey);
            UpdateCrownAnimator(lockedCrownKey);
            break;
        case State::Passed:
            UpdateAnimatedImagesColor(passedColor);
            UpdateAnimators(idleKey);
            UpdateCrownAnimator(unlockedCrownKey);
            ResetStroke();
            break;
        case State::Lost:
            UpdateAnimatedImagesColor(idleColor);
            UpdateAnimators(idleKey);
            UpdateCrownAnimator(lockedCrownKey);
            Show(cross, true);
            break;
    }
}

void LeagueProgressStage::SetStageAnimated(State state) {
    state_ = state;
    Show(cross, false);
    switch (state) {
        case State::Idle:
            // Idle has no animated form; the solid call also stops any fade in progress.
            SetStageSolid(State::Idle);
            break;
        case State::Current:
            UpdateAnimatedImagesColorSmooth(currentColor);
            UpdateAnimators(animCurrentKey);
            UpdateCrownAnimator(lockedCrownKey);
            StagePopUp();
            break;
        case State::Passed:
            UpdateAnimatedImagesColorSmooth(passedColor);
            UpdateAnimators(idleKey);
            UpdateCrownAnimator(apperCrownKey);
            StagePopUp();
            AddMoney();
            break;
        case State::Lost:
            UpdateAnimatedImagesColorSmooth(idleColor);
            UpdateAnimators(idleKey);
            UpdateCrownAnimator(lockedCrownKey);
            Show(cross, true);
            break;
    }
}

// Shows the prize for the game at userData.currentLeaguePos, not for this stage's own place in the
// bar, so the amount depends on when that position is moved on. Nothing appears without a splash
// prefab, a current league or a list of prizes.
void LeagueProgressStage::AddMoney() {
    if (!gameData || !gameData->MoneySplashPrefab()) return;
    const huck::ChampionshipManager* manager = gameData->ChampionshipManager().Get();
    const League* league = manager ? manager->CurrentLeagueIfAny() : nullptr;
    if (!league || league->MoneyForAGame.empty()) return;
    // The position is held within the list: with four prizes, -1 reads the first and 5 reads the
    // fourth.
    const std::size_t pos = std::min(static_cast<std::size_t>(std::max(gameData->userData.currentLeaguePos, 0)),
                                     league->MoneyForAGame.size() - 1);
    engine::GameObject& splash = scene().Instantiate(gameData->MoneySplashPrefab(), &transform());
    if (MoneyEarnSplash* pop = splash.GetComponent<MoneyEarnSplash>()) pop->InitMoneySplash(league->MoneyForAGame[pos]);
}

void LeagueProgressStage::UpdateCrownAnimator(const std::string& key) {
    if (!crownAnimator) return;
    engine::GameObject& crown = crownAnimator->gameObject();
    // The crown is hidden first and shown again only for the two keys that need it. This comes
    // before the active check because a hidden crown's animator takes no trigger; for the locked
    // key the method ends there.
    crown.SetActive(false);
    if (key == apperCrownKey || key == unlockedCrownKey) crown.SetActive(true);
    if (!crownAnimator->isActiveAndEnabled()) return;
    // A trigger left over from an earlier state could otherwise play after the new one.
    for (const char* other : {lockedCrownKey, apperCrownKey, unlockedCrownKey}) crownAnimator->ResetTrigger(other);
    crownAnimator->SetTrigger(key);
}

void LeagueProgressStage::StagePopUp() {
    if (stageAnimator && stageAnimator->isActiveAndEnabled()) stageAnimator->SetTrigger(popKey);
}

void LeagueProgressStage::UpdateAnimatedImagesColor(const glm::vec4& color) {
    for (const engine::Ref<engine::Image>& image : animatedImages)
        if (image) image->color = color;
}

void LeagueProgressStage::UpdateAnimatedImagesColorSmooth(const glm::vec4& color) {
    StopRoutine(paintCoroutine);
    paintCoroutine = StartRoutine(UpdateAnimatedImagesColorSmoothCoroutine(color));
    // A hidden stage runs no routines: it takes the colour at once.
    if (!paintCoroutine) UpdateAnimatedImagesColor(color);
}

void LeagueProgressStage::UpdateAnimators(const std::string& animKey) {
    // Two looks asked for in one frame: the last one stands.
    for (const engine::Ref<engine::Animator>& animator : currentStateAnimators) {
        if (!animator || !animator->isActiveAndEnabled()) continue;
        animator->ResetTrigger(idleKey);
        animator->ResetTrigger(animCurrentKey);
        animator->SetTrigger(animKey);
    }
}

void LeagueProgressStage::ResetStroke() {
    if (animatedStroke) animatedStroke->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The colour is taken by value because the routine goes on over later frames, when a reference to
// the caller's colour might no longer be valid.
engine::Routine LeagueProgressStage::UpdateAnimatedImagesColorSmoothCoroutine(glm::vec4 color) {
    std::vector<glm::vec4> from;
    from.reserve(animatedImages.size());
    // An empty slot still gets an entry, which keeps both lists in step by index. For the same
    // reason animatedImages must not grow while a fade runs.
    for (const engine::Ref<engine::Image>& image : animatedImages) from.push_back(image ? image->color : color);
    float t = 0.0f;
    do {
        t += Time().deltaTime;
        const float k = updateColorAnimatedTimer > 0.0f ? std::min(t / updateColorAnimatedTimer, 1.0f) : 1.0f;
        for (std::size_t i = 0; i < animatedImages.size(); ++i)
            if (animatedImages[i]) animatedImages[i]->color = from[i] + (color - from[i]) * k;
        co_await engine::NextFrame();
    } while (t < updateColorAnimatedTimer);
    UpdateAnimatedImagesColor(color);
}

}  // namespace huck
