#include "game/championship/LeagueProgressBar.hpp"
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

LeagueProgressBar& LeagueProgressBar::Build(engine::Scene& scene, engine::Transform& parent,
                                            const std::string& name, glm::vec2 position) {
    engine::RectTransform& slot =
        UiKit::Element(scene, name, parent, UiKit::CENTER, position, {960.0f, 320.0f});
    engine::Transform& t = slot.transform();
    engine::Image& card =
        UiKit::Box(scene, "Card", t, {0.05f, 0.1f, 0.3f, 0.55f}, engine::SpriteShape::RoundedRect,
                   UiKit::CENTER, {0.0f, 0.0f}, {960.0f, 320.0f});
    card.cornerRadius = 52.0f;
    card.shadowColor = UiKit::SHADOW;
    LeagueProgressBar& bar = slot.gameObject().AddComponent<LeagueProgressBar>();
    bar.championshipName = &UiKit::Label(scene, "Championship", t, "", 46.0f, UiKit::WHITE, UiKit::CENTER,
                                         {0.0f, 110.0f}, {860.0f, 60.0f});
    bar.leagueName = &UiKit::Label(scene, "League", t, "", 40.0f, UiKit::WHITE, UiKit::CENTER, {0.0f, 55.0f},
                                   {860.0f, 54.0f});
    engine::Image& line =
        UiKit::Box(scene, "Line", t, {1.0f, 1.0f, 1.0f, 0.3f}, engine::SpriteShape::RoundedRect,
                   UiKit::CENTER, {0.0f, -40.0f}, {660.0f, 14.0f});
    line.cornerRadius = 7.0f;
    engine::Image& lineFill =
        UiKit::Box(scene, "Fill", line.transform(), UiKit::YELLOW, engine::SpriteShape::RoundedRect,
                   UiKit::CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
    lineFill.rectTransform()->Stretch();
    lineFill.cornerRadius = 7.0f;
    lineFill.fillMethod = engine::FillMethod::Horizontal;
    lineFill.fillAmount = 0.0f;
    bar.progressLine = &lineFill;
    bar.solidProgressLineCompletedStates = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    bar.solidProgressLineShouldCompleteStates = {0.0f, 0.0f, 1.0f / 3.0f, 2.0f / 3.0f};
    for (int i = 0; i < 4; ++i) {
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        engine::Image& stage =
            UiKit::Box(scene, "Stage" + std::to_string(i), t, bar.idleColor, engine::SpriteShape::Circle,
                       UiKit::CENTER, {x, -40.0f}, {104.0f, 104.0f});
        stage.outlineColor = UiKit::WHITE;
        stage.outlineWidth = 5.0f;
        engine::Text& label = UiKit::Label(scene, "Name", stage.transform(), "", 34.0f, UiKit::WHITE,
                                           UiKit::CENTER, {0.0f, -82.0f}, {200.0f, 50.0f});
        // The stage names take the league's colours, a pure red among them: a dark rim keeps every one
        // readable on the card.
        label.outlineColor = {0.02f, 0.04f, 0.14f, 0.95f};
        label.outlineWidth = 6.0f;
        engine::Image& cross =
            UiKit::Box(scene, "Cross", stage.transform(), UiKit::RED, engine::SpriteShape::Cross,
                       UiKit::CENTER, {0.0f, 0.0f}, {72.0f, 72.0f});
        cross.gameObject().SetActive(false);
        bar.stages.push_back({&stage, &label, &cross.gameObject()});
    }
    return bar;
}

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
