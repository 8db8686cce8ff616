/*
 * Sets up the end screen after a point or a decided game. A single point changes texts and buttons
 * at once; a decided game shows a banner, hides the buttons and starts a chain of delayed calls:
 * DelayedProgressBarEnable, DelayedProgressBarEnablePartTwo, EnableProgressBar,
 * UpdateProgressBarDelayed and, unless the game was lost, UpdateProgressBar. The chain reads
 * gameData afresh rather than keeping a copy, so the state and league position must not change
 * before it ends.
 */
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "engine/core/Scene.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/championship/LeagueProgressBar.hpp"
#include "game/data/GameData.hpp"
#include "game/data/RoundControl.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

EndScreenGameStateUpdater& EndScreenGameStateUpdater::Build(engine::Scene& scene, engine::GameObject& host,
                                                            engine::Transform& tab,
                                                            const engine::AnimationLibrary& animations,
                                                            float resultY, float leagueBarY) {
    // The component comes first because the banner takes its winColor. Build leaves the buttons,
    // their label and pointSmile unset; uses of them are skipped while they are null.
    EndScreenGameStateUpdater& updater = host.AddComponent<EndScreenGameStateUpdater>();
    // The plain text and the banner share one place: the text is emptied for a decided game and
    // the banner hidden for a point, so they do not overlap.
    updater.congratsSmileText = &UiKit::Label(scene, "Result", tab, "", 72.0f, UiKit::YELLOW, UiKit::CENTER,
                                              {0.0f, resultY}, {900.0f, 100.0f});
    engine::Image& banner =
        UiKit::Box(scene, "Banner", tab, updater.winColor, engine::SpriteShape::RoundedRect, UiKit::CENTER,
                   {0.0f, resultY}, {860.0f, 140.0f});
    banner.cornerRadius = 70.0f;
    banner.shadowColor = UiKit::SHADOW;
    banner.outlineColor = {1.0f, 1.0f, 1.0f, 0.6f};
    banner.outlineWidth = 5.0f;
    updater.congratsTab = &banner.gameObject();
    updater.congratsTabImage = &banner;
    updater.congratsTabText = &UiKit::Label(scene, "Text", banner.transform(), "", 68.0f, UiKit::WHITE,
                                            UiKit::CENTER, {0.0f, 0.0f}, {800.0f, 110.0f});
    banner.gameObject().SetActive(false);
    LeagueProgressBar& bar = LeagueProgressBar::Build(scene, tab, "LeagueBar", {0.0f, leagueBarY}, animations);
    bar.gameObject().SetActive(false);
    updater.leagueProgressBarObject = &bar.gameObject();
    updater.leagueProgressBar = &bar;
    // The panel makes way for the league bar once a game is decided.
    updater.endScreenAnimator = &UiKit::Animate(tab.gameObject(), animations, "EndScreen");
    return updater;
}

namespace {
constexpr float PART_TWO_DELAY_SECONDS = 0.1f;  // game time
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void EndScreenGameStateUpdater::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (!gameCore) gameCore = FindObjectOfType<RoundControl>();
}

void EndScreenGameStateUpdater::UpdateEndScreenWithGameState() {
    // Outside levels with a score nothing is touched, so earlier texts and buttons stay.
    if (!gameData || !gameData->IsLevelWithScore()) return;
    // Cleared up front because the four decided outcomes write to the banner and never to this
    // text.
    if (congratsSmileText) congratsSmileText->text.clear();
    switch (gameData->GameState) {
        case GameState::PlayerScored:
            if (congratsSmileText) congratsSmileText->text = playerPointCongratsText;
            SetShown(pointSmile.Get(), true);
            SetShown(congratsTab.Get(), false);
            if (buttonText) buttonText->text = buttonPlayerPointText;
            SetShown(leagueProgressBarObject.Get(), false);
            ActivateRewardedButton(false);
            break;
        case GameState::OpponentScored:
            if (congratsSmileText) congratsSmileText->text = opponentPointCongratsText;
            SetShown(pointSmile.Get(), true);
            SetShown(congratsTab.Get(), false);
            if (buttonText) buttonText->text = buttonOpponentPointText;
            SetShown(leagueProgressBarObject.Get(), false);
            ActivateRewardedButton(true);
            break;
        case GameState::GameWin:
            DelayedProgressBarEnable();
            Banner(winCongratsText, winColor, buttonWinText);
            break;
        case GameState::GameLose:
            DelayedProgressBarEnable();
            Banner(loseCongratsText, loseColor, buttonLoseText);
            break;
        case GameState::LeagueWin:
            DelayedProgressBarEnable();
            Banner(leagueEndCongratsText, winColor, buttonLeagueEndText);
            break;
        case GameState::ChampionshipWin:
            DelayedProgressBarEnable();
            Banner(championshipEndCongratsText, winColor, buttonChampionshipEndText);
            break;
    }
}

void EndScreenGameStateUpdater::Banner(const std::string& text, const glm::vec4& tint,
                                       const std::string& label) {
    SetShown(pointSmile.Get(), false);  // the league bar takes its place
    if (congratsTabText) congratsTabText->text = text;
    if (congratsTabImage) congratsTabImage->color = tint;
    if (buttonText) buttonText->text = label;
    SetShown(congratsTab.Get(), true);
}

// The plain button excludes the other two: true hides buttonObject and shows the revive and
// no-thanks objects, false does the reverse.
void EndScreenGameStateUpdater::ActivateRewardedButton(bool rv) {
    SetShown(buttonObject.Get(), !rv);
    SetShown(buttonReviveObject.Get(), rv);
    SetShown(noThanksObject.Get(), rv);
}

// All three buttons stay hidden until UpdateProgressBarDelayed or UpdateProgressBar brings them
// back, so none of them can be pressed while the bar is being prepared.
void EndScreenGameStateUpdater::DelayedProgressBarEnable() {
    if (endScreenAnimator) endScreenAnimator->SetTrigger(gameEndKey);
    SetShown(buttonObject.Get(), false);
    SetShown(buttonReviveObject.Get(), false);
    SetShown(noThanksObject.Get(), false);
    SetShown(leagueProgressBarObject.Get(), true);
    Invoke(&EndScreenGameStateUpdater::DelayedProgressBarEnablePartTwo, PART_TWO_DELAY_SECONDS);
}

void EndScreenGameStateUpdater::DelayedProgressBarEnablePartTwo() {
    const int position = gameData->userData.currentLeaguePos;
    if (leagueProgressBar) {
        // The reset comes first, since the same bar object serves game after game and the solid
        // stages are set on top of a fresh bar. A lost game gets its animation here, as
        // UpdateProgressBarDelayed ends the chain for it.
        leagueProgressBar->ResetBar();
        leagueProgressBar->UpdateLeagueStagesSolid(position);
        if (gameData->GameState == GameState::GameLose)
            leagueProgressBar->UpdateLeagueStagesAnimatedLost(position);
    }
    Invoke(&EndScreenGameStateUpdater::EnableProgressBar, delayForLeagueProgressBarAppearTimer);
}

void EndScreenGameStateUpdater::EnableProgressBar() {
    SetShown(leagueProgressBarObject.Get(), true);
    UpdateProgressBarDelayed();
}

void EndScreenGameStateUpdater::UpdateProgressBarDelayed() {
    const GameState state = gameData->GameState;
    // A loss stops here with the revive choice; the plain button and the bar's advance in
    // UpdateProgressBar are for the other outcomes.
    if (state == GameState::OpponentScored || state == GameState::GameLose) {
        ActivateRewardedButton(true);
        return;
    }
    Invoke(&EndScreenGameStateUpdater::UpdateProgressBar, delayForLeagueProgressBarUpdateTimer);
}

void EndScreenGameStateUpdater::UpdateProgressBar() {
    SetShown(buttonObject.Get(), true);
    if (gameCore) gameCore->CheckRateUsReady();
    if (!leagueProgressBar) return;
    const int p = gameData->userData.currentLeaguePos;
    const huck::ChampionshipManager* manager = gameData->ChampionshipManager().Get();
    const League* league = manager ? manager->CurrentLeagueIfAny() : nullptr;
    // Without a league to ask, the last dot counts as the final position: 5 dots give 4.
    const int finalPos = league ? league->FinalLeaguePos() : static_cast<int>(gameData->DotsStack.size()) - 1;
    const int games = static_cast<int>(gameData->DotsStack.size());
    // With 5 dots and finalPos 4, position 2 animates the bar to 3, and position 4 passes 5, one
    // past the last, to UpdateLeagueStagesAnimatedPassed. The second branch covers a league longer
    // than the bar: with finalPos 6 and 5 dots, position 4 has no dot 5 to move to, so 4 itself is
    // passed on.
    if (p < finalPos && p + 1 < games)
        leagueProgressBar->UpdateLeagueStagesAnimated(p + 1);
    else if (p < finalPos)
        leagueProgressBar->UpdateLeagueStagesAnimatedPassed(p);
    else
        leagueProgressBar->UpdateLeagueStagesAnimatedPassed(finalPos + 1);
}

}  // namespace huck
