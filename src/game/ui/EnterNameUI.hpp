#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace huck {

class GameData;
class TeamNameInput;

// The start screen's field for the player's team name: shows the stored name and hands every
// change to the input controls, which ignore an empty name.
class EnterNameUI final : public engine::Component {
public:
    engine::Ref<engine::Text> textField;             // the label showing what the player typed
    engine::Ref<engine::InputField> inputTextField;  // the text input field
    engine::Ref<TeamNameInput> gameInput;  // the input controls
    engine::Ref<GameData> gameData;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    // The handler of the input field's change event.
    void OnTextChanged();

private:
    int listener_ = 0;
};

}  // namespace huck
