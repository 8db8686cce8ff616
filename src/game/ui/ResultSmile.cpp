/*
 * Defines the smiley faces as signed-distance shapes and builds the group that shows one with a
 * caption. HappyFaces and SorryFaces register their pictures with the render system and return
 * them as sprite shapes. BuildResultSmile lays out the face, its dark backing and the caption,
 * then hands the lists of faces and words to a Smile component.
 */
#include "game/ui/ResultSmile.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/playfield/Smile.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

namespace {

// Faces over the unit box [-0.5, 0.5]^2, y up (see engine::PictureLibrary): a round face with its eyes
// and mouth cut out. `e` folds both eyes onto one.
constexpr const char* FACE_HELPERS = R"(
float sdFace(vec2 q, float eyes, float mouth) { return max(length(q) - 0.47, -min(eyes, mouth)); }
float sdRoundEyes(vec2 q) { return sdEllipse(vec2(abs(q.x), q.y) - vec2(0.16, 0.1), vec2(0.055, 0.085)); }
float sdSmile(vec2 q) { return max(abs(length(q - vec2(0.0, 0.04)) - 0.25) - 0.045, q.y + 0.06); })";

// Distances are negative inside a shape, so sdFace's max with the negated features cuts them out
// of a disc of radius 0.47. The smile is a ring of radius 0.25, 0.09 thick, of which only the part
// below y = -0.06 is kept.
constexpr const char* SMILEY = R"(
    return sdFace(q, sdRoundEyes(q), sdSmile(q));)";

// The eyes are rings cut to the part above y = 0.05, leaving two arches like eyes closed in
// laughter. The mouth is the lower half of a disc of radius 0.26.
constexpr const char* GRIN = R"(
    vec2 e = vec2(abs(q.x), q.y);
    float eyes = max(abs(length(e - vec2(0.16, 0.04)) - 0.08) - 0.035, -(e.y - 0.05));
    float mouth = max(length(q - vec2(0.0, -0.03)) - 0.26, q.y + 0.03);
    return sdFace(q, eyes, mouth);)";

// The eyes differ, so x is not folded here: the left one is an open ellipse and the right one a
// short, slightly slanted stroke.
constexpr const char* WINK = R"(
    float eyes = min(sdEllipse(q - vec2(-0.16, 0.1), vec2(0.055, 0.085)),
                     sdSegment(q, vec2(0.1, 0.1), vec2(0.23, 0.12), 0.032));
    return sdFace(q, eyes, sdSmile(q));)";

// The ring's centre lies low, at y = -0.36, and only the part above -0.21 is kept, so the arc
// bends downwards at its ends.
constexpr const char* FROWN = R"(
    float mouth = max(abs(length(q - vec2(0.0, -0.36)) - 0.19) - 0.045, -(q.y + 0.21));
    return sdFace(q, sdRoundEyes(q), mouth);)";

// Round eyes and a filled upright ellipse for the open mouth, reaching from y = -0.3 to -0.08.
constexpr const char* GASP = R"(
    float eyes = length(vec2(abs(q.x), q.y) - vec2(0.16, 0.11)) - 0.075;
    return sdFace(q, eyes, sdEllipse(q - vec2(0.0, -0.19), vec2(0.085, 0.11)));)";

// The faces' shared functions go into the sprite program once: with a picture of their own, registered
// before every face (a name registered again keeps its first registration).
engine::PictureLibrary& Pictures(engine::Scene& scene) {
    engine::PictureLibrary& pictures = scene.GetSystem<engine::RenderSystem>().pictures();
    // With eyes and mouth both at 1.0, the cut-out term is -1, which never exceeds length(q) -
    // 0.47, so this picture is a plain disc. It is there to carry the functions.
    pictures.Register("huck.face.parts", FACE_HELPERS, "    return sdFace(q, 1.0, 1.0);");
    return pictures;
}

}  // namespace

std::vector<engine::SpriteShape> HappyFaces(engine::Scene& scene) {
    // Going through Pictures puts the shared functions in place first; the face bodies call sdFace
    // and cannot work without it.
    engine::PictureLibrary& pictures = Pictures(scene);
    return {pictures.Register("huck.face.smile", "", SMILEY),
            pictures.Register("huck.face.grin", "", GRIN),
            pictures.Register("huck.face.wink", "", WINK)};
}

std::vector<engine::SpriteShape> SorryFaces(engine::Scene& scene) {
    engine::PictureLibrary& pictures = Pictures(scene);
    return {pictures.Register("huck.face.frown", "", FROWN),
            pictures.Register("huck.face.gasp", "", GASP)};
}

engine::GameObject& BuildResultSmile(engine::Scene& scene, engine::Transform& parent, glm::vec2 position,
                                     float faceSize, std::vector<engine::SpriteShape> faces,
                                     std::vector<std::string> words) {
    // The extra 110 units hold the caption. For a face of 190 the group is 300 high: the face
    // spans -50 to 140, and the caption, centred at 45 - 95 - 48 = -98, spans -133 to -63, which
    // leaves a gap of 13 below the face.
    engine::RectTransform& group =
        UiKit::Element(scene, "Smile", parent, UiKit::CENTER, position, {700.0f, faceSize + 110.0f});
    engine::Transform& g = group.transform();
    const float faceY = 45.0f;  // the caption takes the room below
    // The face's eyes and mouth are cut out of it: a dark disc behind shows them in ink.
    engine::Image& back = UiKit::Box(scene, "Back", g, UiKit::INK, engine::SpriteShape::Circle, UiKit::CENTER,
                                     {0.0f, faceY}, glm::vec2(faceSize * 0.86f));
    back.shadowColor = UiKit::SHADOW;
    // The first face stands in until Smile chooses one; an empty list gives a plain circle, since
    // front() must not be called on it.
    engine::Image& face = UiKit::Box(scene, "Face", g, UiKit::YELLOW, faces.empty() ? engine::SpriteShape::Circle : faces.front(), UiKit::CENTER,
                                     {0.0f, faceY}, glm::vec2(faceSize));
    engine::Text& caption = UiKit::Label(scene, "Caption", g, "", 54.0f, UiKit::WHITE, UiKit::CENTER,
                                         {0.0f, faceY - 0.5f * faceSize - 48.0f}, {700.0f, 70.0f});
    caption.outlineColor = {0.05f, 0.07f, 0.2f, 0.8f};
    caption.outlineWidth = 5.0f;
    Smile& smile = group.gameObject().AddComponent<Smile>();
    smile.smileImage = &face;
    smile.smileText = &caption;
    // The list is moved from here on, so its first face has to be read before this, as it is
    // above.
    smile.smileSprites = std::move(faces);
    smile.smileWords = std::move(words);
    AppearAnimScript::Pop(group.gameObject(), 0.3f);
    return group.gameObject();
}

}  // namespace huck
