#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace huck {

class GameData;

// The shop's panel for the next section to open: how far its opening has come, as a bar and a
// percentage, and what opens it.
class UI_ShopSectionUnlockCondition final : public engine::Component {
public:
    engine::Ref<engine::GameObject> conditionTab;
    engine::Ref<engine::Text> percentText;
    std::string percentSufix = "%";
    engine::Ref<engine::Image> percentLoadBar;
    engine::Ref<engine::Text> conditionText;
    engine::Ref<GameData> gameData;

    void Awake() override;
    void ActivateTab(bool enable);
    void UpdateCondition();
};

}  // namespace huck
