#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"

namespace huck {

// The short "$" pop a league stage shows when it is passed: the amount rises and fades over its
// life and the splash removes itself. The money itself is paid by the round controller; the splash
// only shows the amount and refreshes the money counter.
class MoneyEarnSplash final : public engine::Component {
public:
    // The template the game makes its splashes from (a child of the stage that is passed).
    static engine::Template SplashTemplate();

    // Above the screens' own widgets (which draw at 10), under what comes over the screens (20).
    static constexpr int SORTING_ORDER = 15;
    // Canvas units over the splash's life: from its stage up to just under the league's name.
    static constexpr float RISE_UNITS = 40.0f;

    engine::Ref<engine::Text> moneyAmount;
    std::string moneyPrefix = "$";
    float destroyDelay = 1.5f;  // seconds, game time
    engine::Ref<engine::Canvas> canvas;

    void InitMoneySplash(int amount);

private:
    engine::Routine RiseCoroutine();
    engine::RoutineHandle riseCoroutine;
};

}  // namespace huck
