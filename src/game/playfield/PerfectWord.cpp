#include "game/playfield/PerfectWord.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Font.hpp"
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
    if (textMesh) {
        // The text's extent with its outline, as the renderer lays it out (centred on its object).
        const glm::vec3 scale = textMesh->transform().lossyScale();
        const float outline = textMesh->outlineWidth * textMesh->fontSize;
        const float width = engine::Font::Of(scene())->MeasureWidth(textMesh->text, textMesh->fontSize);
        halfWidth_ = (0.5f * width + outline) * scale.x;
        halfHeight_ = (0.5f * textMesh->fontSize + outline) * scale.y;
    }
    KeepInsideSafeArea();
    StartRoutine(ColorBlinkCoroutine());
}

namespace {

// How far (in pixels) a span centred at `centre` with half-size `half` must move to lie within
// [margin, size - margin]; a span wider than that is centred.
float IntoRange(float centre, float half, float size, float margin) {
    const float low = margin + half;
    const float high = size - margin - half;
    if (low > high) return 0.5f * size - centre;
    return std::clamp(centre, low, high) - centre;
}

}  // namespace

void PerfectWord::KeepInsideSafeArea() {
    if (!textMesh) return;
    const glm::vec3 spot = transform().position();
    glm::vec3 placed = spot;
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (camera && halfWidth_ > 0.0f && halfHeight_ > 0.0f) {
        const glm::vec3 centre = camera->WorldToScreenPoint(spot);
        if (centre.z > camera->nearClipPlane) {
            // Moving along the camera's right and up keeps the depth, so pixels and world units
            // stay in one ratio at the word's distance.
            const glm::vec3 right = camera->transform().right();
            const glm::vec3 up = camera->transform().up();
            const float pixelsPerUnit = std::abs(camera->WorldToScreenPoint(spot + right).x - centre.x);
            if (pixelsPerUnit > 0.0f) {
                const auto width = static_cast<float>(camera->pixelWidth());
                const auto height = static_cast<float>(camera->pixelHeight());
                const float margin = safeAreaMargin * width;
                const float dx = IntoRange(centre.x, halfWidth_ * pixelsPerUnit, width, margin);
                const float dy = IntoRange(centre.y, halfHeight_ * pixelsPerUnit, height, margin);
                placed = spot + (right * dx + up * dy) / pixelsPerUnit;
            }
        }
    }
    textMesh->transform().SetPosition(placed);
}

engine::Routine PerfectWord::ColorBlinkCoroutine() {
    SetColor(startColor);
    float t = 0.0f;
    do {
        t += Time().deltaTime;
        SetColor(glm::mix(startColor, appearColor, Progress(t, animTimerStage1)));
        KeepInsideSafeArea();  // the camera moves on while the word shows
        co_await engine::NextFrame();
    } while (t < animTimerStage1);
    t = 0.0f;
    co_await engine::RealSeconds(animTimerPause);
    do {
        t += Time().deltaTime;
        SetColor(glm::mix(appearColor, disappearColor, Progress(t, animTimerStage2)));
        KeepInsideSafeArea();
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
