#include "game/playfield/PerfectWord.hpp"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/data/GameData.hpp"

namespace huck {

namespace {

// Share of a stage done after t seconds (a stage of no length is done at once).
float Progress(float t, float duration) { return duration > 0.0f ? std::min(t / duration, 1.0f) : 1.0f; }

}  // namespace

std::string PerfectWord::RandomWord() const {
    if (words.empty()) return {};
    return words[static_cast<std::size_t>(scene().random().Range(0, static_cast<int>(words.size())))];
}

void PerfectWord::Awake() {
    _transform = &transform();
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void PerfectWord::Start() {
    CheckForDistance();
    InitWord();
}

void PerfectWord::CheckForDistance() {
    if (!gameData) return;
    // Measured before this word rises, against words that have already risen.
    for (const engine::Ref<engine::GameObject>& other : gameData->CurrentPerfectWords) {
        if (!other || other.Get() == &gameObject()) continue;
        if (glm::distance(transform().position(), other->transform().position()) < minDistance) {
            scene().Destroy(gameObject());
            break;
        }
    }
    gameData->CurrentPerfectWords.emplace_back(gameObject());
}

void PerfectWord::InitWord() {
    if (textMesh) textMesh->text = RandomWord();
    transform().SetPosition(transform().position() + glm::vec3(0.0f, yOffset, 0.0f));
    StartRoutine(ColorBlinkCoroutine());
}

engine::Routine PerfectWord::ColorBlinkCoroutine() {
    SetColor(startColor);
    float t = 0.0f;
    do {
        t += Time().deltaTime;
        SetColor(glm::mix(startColor, appearColor, Progress(t, animTimerStage1)));
        co_await engine::NextFrame();
    } while (t < animTimerStage1);
    t = 0.0f;
    co_await engine::RealSeconds(animTimerPause);
    do {
        t += Time().deltaTime;
        SetColor(glm::mix(appearColor, disappearColor, Progress(t, animTimerStage2)));
        co_await engine::NextFrame();
    } while (t < animTimerStage2);
    if (gameData) {
        auto& list = gameData->CurrentPerfectWords;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const engine::Ref<engine::GameObject>& w) { return w.Get() == &gameObject(); }),
                   list.end());
    }
    scene().Destroy(gameObject());
}

void PerfectWord::SetColor(const glm::vec4& color) {
    if (textMesh) textMesh->color = color;
}

}  // namespace huck
