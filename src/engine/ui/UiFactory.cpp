/*
 * Assembles canvases, images, labels, buttons and input fields as objects in a scene, ready for
 * the UI system to lay out and draw. CreateElement makes an object with its RectTransform,
 * CreateImage and CreateText each add one graphic to such an object, and the button and field
 * builders combine those two. Each builder returns the component it added last or the one that
 * leads the group, so a caller can go on adjusting size, colour and position.
 */
#include "engine/ui/UiFactory.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

Canvas& UiFactory::CreateCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    scene.GetSystem<UiSystem>();
    GameObject& go = scene.CreateGameObject(name);
    // UiSystem::Layout passes over a canvas whose object has no RectTransform, so the root needs
    // one even though its rectangle is taken from the screen.
    go.AddComponent<RectTransform>();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

RectTransform& UiFactory::CreateElement(Scene& scene, const std::string& name, Transform& parent) {
    GameObject& go = scene.CreateGameObject(name, &parent);
    return go.AddComponent<RectTransform>();
}

Image& UiFactory::CreateImage(Scene& scene, const std::string& name, Transform& parent,
                              const glm::vec4& color, SpriteShape shape) {
    RectTransform& rt = CreateElement(scene, name, parent);
    Image& image = rt.gameObject().AddComponent<Image>();
    image.color = color;
    image.shape = shape;
    return image;
}

Text& UiFactory::CreateText(Scene& scene, const std::string& name, Transform& parent, const std::string& text,
                            float fontSize, const glm::vec4& color) {
    RectTransform& rt = CreateElement(scene, name, parent);
    Text& t = rt.gameObject().AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

Button& UiFactory::CreateButton(Scene& scene, const std::string& name, Transform& parent,
                                const std::string& label, const glm::vec4& color, float fontSize) {
    Image& image = CreateImage(scene, name, parent, color, SpriteShape::RoundedRect);
    image.rectTransform()->sizeDelta = {560.0f, 160.0f};
    // Half of the 160 height, which makes the two ends semicircles; a caller that changes the
    // height has to change the radius too to keep that shape.
    image.cornerRadius = 80.0f;
    image.shadowColor = {0.0f, 0.0f, 0.0f, 0.22f};
    image.shadowOffset = {0.0f, -10.0f};
    Button& button = image.gameObject().AddComponent<Button>();
    Text& text = CreateText(scene, "Label", image.transform(), label, fontSize);
    // The label covers the whole button, but Text turns its raycastTarget off, so presses still
    // land on the image.
    text.rectTransform()->Stretch();
    return button;
}

InputField& UiFactory::CreateInputField(Scene& scene, const std::string& name, Transform& parent,
                                        const std::string& placeholder, float fontSize) {
    Image& back = CreateImage(scene, name, parent, glm::vec4(1.0f), SpriteShape::RoundedRect);
    back.rectTransform()->sizeDelta = {760.0f, 140.0f};
    back.cornerRadius = 36.0f;
    InputField& field = back.gameObject().AddComponent<InputField>();
    Text& text = CreateText(scene, "Text", back.transform(), "", fontSize, {0.16f, 0.18f, 0.25f, 1.0f});
    text.rectTransform()->Stretch(32.0f);
    text.alignment = TextAnchor::MiddleLeft;
    text.wrap = false;
    Text& hint = CreateText(scene, "Placeholder", back.transform(), placeholder, fontSize,
                            {0.16f, 0.18f, 0.25f, 0.4f});
    // The same inset and alignment as the text above, so the hint sits where typed characters will
    // appear.
    hint.rectTransform()->Stretch(32.0f);
    hint.alignment = TextAnchor::MiddleLeft;
    hint.wrap = false;
    // UiSystem reads textComponent to know which label shows the caret while the field is edited.
    field.textComponent = text;
    field.placeholder = hint;
    return field;
}

}  // namespace engine
