#pragma once
#include <string>

#include "engine/render/RenderFrame.hpp"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Scene;
class Text;
class Transform;

// Builds common UI elements in code: each is a GameObject with a RectTransform (centred, 100 x 100
// canvas units unless the caller changes it) under `parent`.
class UiFactory {
public:
    // A root canvas at the reference resolution; it also makes sure the scene has a UI system.
    static Canvas& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);
    static RectTransform& CreateElement(Scene& scene, const std::string& name, Transform& parent);
    static Image& CreateImage(Scene& scene, const std::string& name, Transform& parent,
                              const glm::vec4& color, SpriteShape shape = SpriteShape::Rect);
    static Text& CreateText(Scene& scene, const std::string& name, Transform& parent, const std::string& text,
                            float fontSize, const glm::vec4& color = glm::vec4(1.0f));
    // A rounded button with a centred label (child "Label"); the image is the click target.
    static Button& CreateButton(Scene& scene, const std::string& name, Transform& parent,
                                const std::string& label, const glm::vec4& color, float fontSize = 56.0f);
    // A rounded field with its text (child "Text") and placeholder (child "Placeholder").
    static InputField& CreateInputField(Scene& scene, const std::string& name, Transform& parent,
                                        const std::string& placeholder, float fontSize = 52.0f);
};

}  // namespace engine
