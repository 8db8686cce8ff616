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
    // Share of the screen's width kept clear at every edge (rounded corners, notches, the bezel):
    // a word shown near an edge is moved in, so it is read whole.
    float safeAreaMargin = 0.05f;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<GameData> gameData;

    // A uniformly random entry of `words` (empty when there are none).
    std::string RandomWord() const;

    void Awake() override;
    void Start() override;  // CheckForDistance, then InitWord

    void CheckForDistance();
    void InitWord();
    // Places the text at the word's spot, moved sideways or up and down just enough that it stands
    // inside the drawing camera's safe area; at the spot itself when there is no camera.
    void KeepInsideSafeArea();

private:
    float halfWidth_ = 0.0f;   // of the text, world units, measured when the word is shown
    float halfHeight_ = 0.0f;
    engine::Routine ColorBlinkCoroutine();
    void SetColor(const glm::vec4& color);
};

}  // namespace huck
