/*
 * Links the team name field with the stored name and the input controls. OnEnable finds both and
 * subscribes to the field, Start fills it in, and OnDestroy unsubscribes.
 */
#include "engine/core/Scene.hpp"
#include "game/ui/EnterNameUI.hpp"

#include "game/data/GameData.hpp"
#include "game/ui/TeamNameInput.hpp"

namespace huck {

void EnterNameUI::OnEnable() {
    if (!gameInput) gameInput = FindObjectOfType<TeamNameInput>();
    if (!gameData) gameData = FindObjectOfType<GameData>();
    // A listener_ of 0 means not subscribed, so enabling the object again adds no second listener.
    if (inputTextField && listener_ == 0)
        listener_ =
            inputTextField->onValueChanged.AddListener([this](const std::string&) { OnTextChanged(); });
}

void EnterNameUI::Start() {
    // Filled in without notifying, so the stored name does not come back through OnTextChanged as
    // an edit.
    if (inputTextField && gameData) inputTextField->SetTextWithoutNotify(gameData->PlayerTeamName());
}

void EnterNameUI::OnDestroy() {
    if (inputTextField && listener_ != 0) inputTextField->onValueChanged.RemoveListener(listener_);
}

void EnterNameUI::OnTextChanged() {
    if (gameInput && textField) gameInput->ChangePlayerTeamName(textField->text);
}

}  // namespace huck
