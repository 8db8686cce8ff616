/*
 * Builds the league bar and moves its stages and the line between them as games are won or lost.
 * Build makes the widgets and the fill tables; being enabled refreshes the names and the flag from
 * the current championship, but not the stages' progress. Progress is set from outside, at once
 * through the solid calls or over time through the animated ones. In the animated advance the line
 * fills first, and its routine makes the next stage current on arrival, so stopping that routine
 * also cancels the stage change.
 */
#include "game/championship/LeagueProgressBar.hpp"
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/championship/CountryFlag.hpp"
#include "game/data/GameData.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

// Every optional part that the update methods use is wired up here, before the bar is returned.
// The stages are placed from the line's measures, so the line's width, the stage spacing and the
// two fill tables have to change together.
LeagueProgressBar& LeagueProgressBar::Build(engine::Scene& scene, engine::Transform& parent,
                                            const std::string& name, glm::vec2 position,
                                            const engine::AnimationLibrary& animations) {
    using engine::SpriteShape;
    engine::RectTransform& slot =
        UiKit::Element(scene, name, parent, UiKit::CENTER, position, {960.0f, 360.0f});
    engine::Transform& t = slot.transform();
    engine::Image& card = UiKit::Box(scene, "Card", t, {0.05f, 0.1f, 0.3f, 0.62f}, SpriteShape::RoundedRect,
                                     UiKit::CENTER, {0.0f, 0.0f}, {960.0f, 360.0f});
    card.cornerRadius = 52.0f;
    card.shadowColor = UiKit::SHADOW;
    LeagueProgressBar& bar = slot.gameObject().AddComponent<LeagueProgressBar>();
    // The flag leads the country's name; the pair stays centred for names of every length the content
    // has (up to "WORLD CUP").
    bar.championshipFlag = &CountryFlag::Build(scene, t, "Flag", UiKit::CENTER, {-200.0f, 132.0f}, {78.0f, 52.0f});
    engine::Text& country = UiKit::Label(scene, "Championship", t, "", 46.0f, UiKit::WHITE, UiKit::CENTER,
                                         {50.0f, 132.0f}, {380.0f, 62.0f});
    country.alignment = engine::TextAnchor::MiddleLeft;
    country.bestFit = true;
    country.minFontSize = 30.0f;
    bar.championshipName = &country;
    bar.leagueName = &UiKit::Label(scene, "League", t, "", 36.0f, UiKit::WHITE, UiKit::CENTER, {0.0f, 80.0f},
                                   {860.0f, 50.0f});
    engine::Image& line = UiKit::Box(scene, "Line", t, {1.0f, 1.0f, 1.0f, 0.25f}, SpriteShape::RoundedRect,
                                     UiKit::CENTER, {0.0f, -45.0f}, {660.0f, 14.0f});
    line.cornerRadius = 7.0f;
    engine::Image& lineFill = UiKit::Box(scene, "Fill", line.transform(), UiKit::YELLOW, SpriteShape::RoundedRect,
                                         UiKit::CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The fill spans the whole line, and only fillAmount decides how much of it shows, so progress
    // never changes its size.
    lineFill.rectTransform()->Stretch();
    lineFill.cornerRadius = 7.0f;
    lineFill.fillMethod = engine::FillMethod::Horizontal;
    lineFill.fillAmount = 0.0f;
    bar.progressLine = &lineFill;
    // Both tables are indexed by the stage being moved to: this one holds the fill on arrival, the
    // next one the fill at the start. Moving to stage 2 runs the line from 1/3 to 2/3.
    bar.solidProgressLineCompletedStates = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    bar.solidProgressLineShouldCompleteStates = {0.0f, 0.0f, 1.0f / 3.0f, 2.0f / 3.0f};
    for (int i = 0; i < 4; ++i) {
        // The centres fall at -330, -110, 110 and 330: the ends of the 660 wide line and its
        // thirds, which is why fills in steps of 1/3 stop exactly at a stage.
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        engine::RectTransform& root =
            UiKit::Element(scene, "Stage" + std::to_string(i), t, UiKit::CENTER, {x, -45.0f}, {104.0f, 104.0f});
        LeagueProgressStage& stage = root.gameObject().AddComponent<LeagueProgressStage>();
        stage.stageAnimator = &UiKit::Animate(root.gameObject(), animations, "LeagueStage");
        engine::Transform& s = root.transform();
        // The current game's ring pulses round its disc.
        engine::Image& stroke = UiKit::Box(scene, "Stroke", s, UiKit::YELLOW, SpriteShape::Ring, UiKit::CENTER,
                                           {0.0f, 0.0f}, {136.0f, 136.0f});
        stroke.ringThickness = 9.0f;
        stage.animatedStroke = &stroke.gameObject();
        stage.currentStateAnimators.emplace_back(&UiKit::Animate(stroke.gameObject(), animations, "StageStroke"));
        engine::Image& disc = UiKit::Box(scene, "Disc", s, stage.idleColor, SpriteShape::Circle, UiKit::CENTER,
                                         {0.0f, 0.0f}, {104.0f, 104.0f});
        disc.outlineColor = UiKit::WHITE;
        disc.outlineWidth = 5.0f;
        disc.shadowColor = UiKit::SHADOW;
        // The disc is the only image handed over for recolouring, so the ring, the crown and the
        // cross keep their colours through every state.
        stage.animatedImages.emplace_back(&disc);
        engine::Image& crown = UiKit::Box(scene, "Crown", s, UiKit::YELLOW, GameIcons::Of(scene).crown, UiKit::CENTER,
                                          {0.0f, 4.0f}, {70.0f, 70.0f});
        crown.outlineColor = {0.6f, 0.35f, 0.02f, 1.0f};
        crown.outlineWidth = 3.0f;
        stage.crownAnimator = &UiKit::Animate(crown.gameObject(), animations, "StageCrown");
        // The crown starts hidden; the stage switches it on when it is given the passed state.
        crown.gameObject().SetActive(false);
        engine::Text& label = UiKit::Label(scene, "Name", s, "", 34.0f, UiKit::WHITE, UiKit::CENTER,
                                           {0.0f, -84.0f}, {210.0f, 50.0f});
        // The stage names take the league's colours, a pure red among them: a dark rim keeps every one
        // readable on the card.
        label.outlineColor = {0.02f, 0.04f, 0.14f, 0.95f};
        label.outlineWidth = 6.0f;
        stage.stageName = &label;
        engine::Image& cross = UiKit::Box(scene, "Cross", s, UiKit::RED, SpriteShape::Cross, UiKit::CENTER,
                                          {0.0f, 0.0f}, {72.0f, 72.0f});
        cross.outlineColor = UiKit::WHITE;
        cross.outlineWidth = 3.0f;
        cross.gameObject().SetActive(false);
        stage.cross = &cross.gameObject();
        bar.stages.emplace_back(&stage);
    }
    return bar;
}

void LeagueProgressBar::Awake() {
    // A reference set before this point is kept; the search runs only when there is none.
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void LeagueProgressBar::OnEnable() { UpdateChampionshipSolid(); }

// Copies the names, their colours and the flag from the current championship. Without a
// championship everything stays as it was; with one but no current league, only the championship's
// part changes. The manager needs no second null check below, since a championship can only have
// come from it.
void LeagueProgressBar::UpdateChampionshipSolid() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const Championship* championship = manager ? manager->CurrentChampionshipIfAny() : nullptr;
    if (!championship) return;
    if (championshipName) {
        championshipName->text = championship->ChampionshipName;
        championshipName->color = championship->ChampionshipNameColor;
    }
    if (championshipFlag) championshipFlag->Paint(championship->ChampionshipFlag);
    const League* league = manager->CurrentLeagueIfAny();
    if (league && leagueName) {
        leagueName->text = league->LeagueName;
        leagueName->color = league->LeagueNameColor;
    }
    UpdateLeagueStagesGeneral();
}

// Labels the stages by their place in the league's list. A stage beyond the listed names keeps its
// old label, and a name without a colour of its own is shown in yellow.
void LeagueProgressBar::UpdateLeagueStagesGeneral() {
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const League* league = manager ? manager->CurrentLeagueIfAny() : nullptr;
    if (!league) return;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        LeagueProgressStage* stage = stages[i].Get();
        if (!stage || i >= league->GameNamePB.size()) continue;
        stage->UpdateStageName(league->GameNamePB[i],
                               i < league->GameNameColorPB.size() ? league->GameNameColorPB[i] : LEAGUE_YELLOW);
    }
}

void LeagueProgressBar::ResetBar() {
    // The shift has to stop before the stages are cleared, or it would go on filling the line and
    // then make its target stage current on a bar that was just reset.
    StopRoutine(progressLineShiftingCoroutine);
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) Solid(i, State::Idle);
    if (progressLine) progressLine->fillAmount = 0.0f;
}

// Takes the number of games already passed. For 2, stages 0 and 1 are passed, stage 2 is current
// with the line at 2/3, and stage 3 is idle. For 0 or less only the first stage is touched, so the
// other stages and the line keep what they showed; ResetBar is what clears them. A count equal to
// the number of stages marks them all passed and leaves the line alone.
void LeagueProgressBar::UpdateLeagueStagesSolid(int solidStates) {
    if (solidStates <= 0) {
        Solid(0, State::Current);
        return;
    }
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
        if (i < solidStates) {
            Solid(i, State::Passed);
        } else if (i == solidStates) {
            Solid(i, State::Current);
            if (progressLine) progressLine->fillAmount = Entry(solidProgressLineCompletedStates, solidStates);
        } else {
            Solid(i, State::Idle);
        }
    }
}

// Advances the bar to the given stage. For 2, stage 1 turns passed at once, the line runs from 1/3
// to 2/3, and stage 2 becomes current when the line arrives. Below 1 there is no earlier game to
// pass, so the first stage just becomes current.
void LeagueProgressBar::UpdateLeagueStagesAnimated(int animateToStage) {
    if (animateToStage < 1) {
        Animated(0, State::Current);
        return;
    }
    Animated(animateToStage - 1, State::Passed);
    ProgressLineShiftFromTo(Entry(solidProgressLineShouldCompleteStates, animateToStage),
                            Entry(solidProgressLineCompletedStates, animateToStage), animateToStage);
}

void LeagueProgressBar::UpdateLeagueStagesAnimatedPassed(int animateToStage) {
    if (animateToStage < 1) {
        Animated(0, State::Passed);
        return;
    }
    Animated(animateToStage - 1, State::Passed);
    const huck::ChampionshipManager* manager = gameData ? gameData->ChampionshipManager().Get() : nullptr;
    const League* league = manager ? manager->CurrentLeagueIfAny() : nullptr;
    // The final's place comes from the league's own list; without a league the last stage on the
    // bar stands in for it. The line moves only for targets before that place.
    const int finalPos = league ? league->FinalLeaguePos() : static_cast<int>(stages.size()) - 1;
    if (animateToStage < finalPos)
        ProgressLineShiftFromTo(Entry(solidProgressLineShouldCompleteStates, animateToStage),
                                Entry(solidProgressLineCompletedStates, animateToStage), animateToStage);
}

// Crosses both the last stage and the stage of the lost game. When the final itself is lost the
// two are the same stage, and the second call repeats the first. A negative position counts as the
// first stage.
void LeagueProgressBar::UpdateLeagueStagesAnimatedLost(int animateToStage) {
    if (stages.empty()) return;
    Animated(static_cast<int>(stages.size()) - 1, State::Lost);
    Animated(std::max(animateToStage, 0), State::Lost);
}

void LeagueProgressBar::ProgressLineShiftFromTo(float startFillamount, float shiftTo, int animateToStage) {
    StopRoutine(progressLineShiftingCoroutine);
    // The routine takes its starting point from the line itself, so the fill must be set before it
    // starts. Stopping the earlier shift keeps two routines from writing the same fill.
    if (progressLine) progressLine->fillAmount = startFillamount;
    progressLineShiftingCoroutine = StartRoutine(ProgressLineShiftCoroutine(shiftTo, animateToStage));
}

// Gives null both for an index out of range and for an empty slot, so callers have to check the
// result. Solid and Animated rely on this to ignore a target past the last stage.
LeagueProgressStage* LeagueProgressBar::Stage(int index) const {
    return index >= 0 && index < static_cast<int>(stages.size()) ? stages[static_cast<std::size_t>(index)].Get()
                                                                 : nullptr;
}

LeagueProgressBar::State LeagueProgressBar::StageState(int index) const {
    const LeagueProgressStage* stage = Stage(index);
    return stage ? stage->state() : State::Idle;
}

void LeagueProgressBar::Solid(int index, State state) const {
    if (LeagueProgressStage* stage = Stage(index)) stage->SetStageSolid(state);
}

void LeagueProgressBar::Animated(int index, State state) const {
    if (LeagueProgressStage* stage = Stage(index)) stage->SetStageAnimated(state);
}

float LeagueProgressBar::Entry(const std::vector<float>& table, int index) const {
    // A stage outside the table reads as an empty line instead of reaching past the vector's end.
    if (index < 0 || index >= static_cast<int>(table.size())) return 0.0f;
    return table[static_cast<std::size_t>(index)];
}

engine::Routine LeagueProgressBar::ProgressLineShiftCoroutine(float shiftTo, int animateToStage) {
    const float from = progressLine ? progressLine->fillAmount : 0.0f;
    float t = 0.0f;
    // The body runs at least once, so a timer of zero gives k = 1 and reaches the target straight
    // away without dividing by zero. With the default 1 s, a shift from 1/3 to 2/3 stands at 1/2
    // after half a second.
    do {
        t += Time().deltaTime;
        const float k =
            progressLineShiftingTimer > 0.0f ? std::min(t / progressLineShiftingTimer, 1.0f) : 1.0f;
        if (progressLine) progressLine->fillAmount = from + (shiftTo - from) * k;
        co_await engine::NextFrame();
    } while (t < progressLineShiftingTimer);
    if (progressLine) progressLine->fillAmount = shiftTo;
    // Done last, so the stage lights up only once the line has reached it.
    Animated(animateToStage, State::Current);
}

}  // namespace huck
