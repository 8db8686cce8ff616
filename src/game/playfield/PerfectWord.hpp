#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class TextMesh;
}

namespace huck {

class GameData;

// The floating word that rises where the disc left a risk zone: it fades in, holds, fades out and
// goes. A word made too close to one already shown is removed at the end of its first frame.
class PerfectWord final : public engine::Component {
public:
    std::vector<std::string> words;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::TextMesh> textMesh;
    glm::vec4 startColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec4 appearColor{1.0f};
    glm::vec4 disappearColor{1.0f, 1.0f, 1.0f, 0.0f};
    float yOffset = 5.0f;           // world units
    float animTimerStage1 = 0.5f;   // game seconds
    float animTimerPause = 0.2f;    // real seconds
    float animTimerStage2 = 0.5f;   // game seconds
    float minDistance = 1.0f;       // world units
    engine::Ref<engine::Transform> _transform;
    engine::Ref<GameData> gameData;

    // A uniformly random entry of `words` (empty when there are none).
    std::string RandomWord() const;

    void Awake() override;
    void Start() override;  // CheckForDistance, then InitWord

    void CheckForDistance();
    void InitWord();

private:
    engine::Routine ColorBlinkCoroutine();
    void SetColor(const glm::vec4& color);
};

}  // namespace huck
