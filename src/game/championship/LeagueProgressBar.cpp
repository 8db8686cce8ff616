#include "engine/core/Scene.hpp"
#include "game/championship/LeagueProgressBar.hpp"

#include <algorithm>

#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"

namespace huck {

void LeagueProgressBar::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void LeagueProgressBar::OnEnable() { UpdateChampionshipSolid(); }

void LeagueProgressBar::UpdateChampionshipSolid() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const Championship* championship = manager ? manager->CurrentChampionshipIfAny() : nullptr;
    if (!championship) return;
    if (championshipName) {
        championshipName->text = championship->ChampionshipName;
        championshipName->color = championship->ChampionshipNameColor;
    }
    const League* league = manager->CurrentLeagueIfAny();
    if (league && leagueName) {
        leagueName->text = league->LeagueName;
        leagueName->color = league->LeagueNameColor;
    }
    UpdateLeagueStagesGeneral();
}

void LeagueProgressBar::UpdateLeagueStagesGeneral() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const League* league = manager ? manager->CurrentLeagueIfAny() : nullptr;
    if (!league) return;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        engine::Text* label = stages[i].stageName.Get();
        if (!label) continue;
        if (i < league->GameNamePB.size()) label->text = league->GameNamePB[i];
        if (i < league->GameNameColorPB.size()) label->color = league->GameNameColorPB[i];
    }
}

void LeagueProgressBar::ResetBar() {
    StopRoutine(progressLineShiftingCoroutine);
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) SetStage(i, State::Idle);
    if (progressLine) progressLine->fillAmount = 0.0f;
}

void LeagueProgressBar::UpdateLeagueStagesSolid(int solidStates) {
    if (solidStates <= 0) {
        SetStage(0, State::Current);
        return;
    }
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
        if (i < solidStates) {
            SetStage(i, State::Passed);
        } else if (i == solidStates) {
            SetStage(i, State::Current);
            if (progressLine) progressLine->fillAmount = Entry(solidProgressLineCompletedStates, solidStates);
        } else {
            SetStage(i, State::Idle);
        }
    }
}

void LeagueProgressBar::UpdateLeagueStagesAnimated(int animateToStage) {
    if (animateToStage < 1) {
        SetStage(0, State::Current);
        return;
    }
    SetStage(animateToStage - 1, State::Passed);
    ProgressLineShiftFromTo(Entry(solidProgressLineShouldCompleteStates, animateToStage),
                            Entry(solidProgressLineCompletedStates, animateToStage), animateToStage);
}

void LeagueProgressBar::UpdateLeagueStagesAnimatedPassed(int animateToStage) {
    if (animateToStage < 1) {
        SetStage(0, State::Passed);
        return;
    }
    SetStage(animateToStage - 1, State::Passed);
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const League* league = manager ? manager->CurrentLeagueIfAny() : nullptr;
    const int finalPos = league ? league->FinalLeaguePos() : static_cast<int>(stages.size()) - 1;
    if (animateToStage < finalPos)
        ProgressLineShiftFromTo(Entry(solidProgressLineShouldCompleteStates, animateToStage),
                                Entry(solidProgressLineCompletedStates, animateToStage), animateToStage);
}

void LeagueProgressBar::UpdateLeagueStagesAnimatedLost(int animateToStage) {
    if (stages.empty()) return;
    SetStage(static_cast<int>(stages.size()) - 1, State::Lost);
    SetStage(std::max(animateToStage, 0), State::Lost);
}

void LeagueProgressBar::ProgressLineShiftFromTo(float startFillamount, float shiftTo, int animateToStage) {
    StopRoutine(progressLineShiftingCoroutine);
    if (progressLine) progressLine->fillAmount = startFillamount;
    progressLineShiftingCoroutine = StartRoutine(ProgressLineShiftCoroutine(shiftTo, animateToStage));
}

LeagueProgressBar::State LeagueProgressBar::StageState(int index) const {
    return index >= 0 && index < static_cast<int>(stages.size())
               ? stages[static_cast<std::size_t>(index)].state
               : State::Idle;
}

void LeagueProgressBar::SetStage(int index, State state) {
    if (index < 0 || index >= static_cast<int>(stages.size())) return;
    Stage& stage = stages[static_cast<std::size_t>(index)];
    stage.state = state;
    if (stage.cross) stage.cross->SetActive(state == State::Lost);
    if (!stage.image) return;
    switch (state) {
        case State::Current:
            stage.image->color = currentColor;
            break;
        case State::Passed:
            stage.image->color = passedColor;
            break;
        case State::Idle:
        case State::Lost:
            stage.image->color = idleColor;
            break;
    }
}

float LeagueProgressBar::Entry(const std::vector<float>& table, int index) const {
    if (index < 0 || index >= static_cast<int>(table.size())) return 0.0f;
    return table[static_cast<std::size_t>(index)];
}

engine::Routine LeagueProgressBar::ProgressLineShiftCoroutine(float shiftTo, int animateToStage) {
    const float from = progressLine ? progressLine->fillAmount : 0.0f;
    float t = 0.0f;
    do {
        t += Time().deltaTime;
        const float k =
            progressLineShiftingTimer > 0.0f ? std::min(t / progressLineShiftingTimer, 1.0f) : 1.0f;
        if (progressLine) progressLine->fillAmount = from + (shiftTo - from) * k;
        co_await engine::NextFrame();
    } while (t < progressLineShiftingTimer);
    if (progressLine) progressLine->fillAmount = shiftTo;
    SetStage(animateToStage, State::Current);
}

}  // namespace huck
