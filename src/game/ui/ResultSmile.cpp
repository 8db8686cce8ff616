#include "game/ui/ResultSmile.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/playfield/Smile.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

engine::GameObject& BuildResultSmile(engine::Scene& scene, engine::Transform& parent, glm::vec2 position,
                                     float faceSize, std::vector<engine::SpriteShape> faces,
                                     std::vector<std::string> words) {
    engine::RectTransform& group =
        UiKit::Element(scene, "Smile", parent, UiKit::CENTER, position, {700.0f, faceSize + 110.0f});
    engine::Transform& g = group.transform();
    const float faceY = 45.0f;  // the caption takes the room below
    // The face's eyes and mouth are cut out of it: a dark disc behind shows them in ink.
    engine::Image& back = UiKit::Box(scene, "Back", g, UiKit::INK, engine::SpriteShape::Circle, UiKit::CENTER,
                                     {0.0f, faceY}, glm::vec2(faceSize * 0.86f));
    back.shadowColor = UiKit::SHADOW;
    engine::Image& face = UiKit::Box(scene, "Face", g, UiKit::YELLOW, engine::SpriteShape::Smiley, UiKit::CENTER,
                                     {0.0f, faceY}, glm::vec2(faceSize));
    engine::Text& caption = UiKit::Label(scene, "Caption", g, "", 54.0f, UiKit::WHITE, UiKit::CENTER,
                                         {0.0f, faceY - 0.5f * faceSize - 48.0f}, {700.0f, 70.0f});
    caption.outlineColor = {0.05f, 0.07f, 0.2f, 0.8f};
    caption.outlineWidth = 5.0f;
    Smile& smile = group.gameObject().AddComponent<Smile>();
    smile.smileImage = &face;
    smile.smileText = &caption;
    smile.smileSprites = std::move(faces);
    smile.smileWords = std::move(words);
    AppearAnimScript::Pop(group.gameObject(), 0.3f);
    return group.gameObject();
}

}  // namespace huck
