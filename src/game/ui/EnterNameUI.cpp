#include "engine/core/Scene.hpp"
#include "game/ui/EnterNameUI.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/data/GameData.hpp"
#include "game/ui/TeamNameInput.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

EnterNameUI& EnterNameUI::Build(engine::Scene& scene, engine::Transform& parent) {
    engine::RectTransform& name =
        UiKit::Element(scene, "EnterName", parent, UiKit::CENTER, {0.0f, 50.0f}, {820.0f, 240.0f});
    UiKit::Label(scene, "Caption", name.transform(), "YOUR TEAM", 44.0f, UiKit::WHITE, UiKit::CENTER,
                 {0.0f, 80.0f}, {760.0f, 60.0f});
    engine::InputField& field =
        engine::UiFactory::CreateInputField(scene, "Field", name.transform(), "TEAM NAME", 60.0f);
    field.characterLimit = 16;
    engine::Image& fieldBack = *field.GetComponent<engine::Image>();
    fieldBack.rectTransform()->anchoredPosition = {0.0f, -30.0f};
    fieldBack.rectTransform()->sizeDelta = {780.0f, 140.0f};
    fieldBack.cornerRadius = 70.0f;
    fieldBack.shadowColor = UiKit::SHADOW;
    fieldBack.outlineColor = {0.3f, 0.55f, 1.0f, 1.0f};
    fieldBack.outlineWidth = 5.0f;
    field.textComponent->alignment = engine::TextAnchor::MiddleCenter;
    field.placeholder->alignment = engine::TextAnchor::MiddleCenter;
    EnterNameUI& enter = name.gameObject().AddComponent<EnterNameUI>();
    enter.textField = field.textComponent;
    enter.inputTextField = &field;
    return enter;
}

void EnterNameUI::OnEnable() {
    if (!gameInput) gameInput = FindObjectOfType<TeamNameInput>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (inputTextField && listener_ == 0)
        listener_ =
            inputTextField->onValueChanged.AddListener([this](const std::string&) { OnTextChanged(); });
}

void EnterNameUI::Start() {
    if (inputTextField && gameData) inputTextField->SetTextWithoutNotify(gameData->PlayerTeamName());
}

void EnterNameUI::OnDestroy() {
    if (inputTextField && listener_ != 0) inputTextField->onValueChanged.RemoveListener(listener_);
}

void EnterNameUI::OnTextChanged() {
    if (gameInput && textField) gameInput->ChangePlayerTeamName(textField->text);
}

}  // namespace huck
