#pragma once
#include "game/data/MoneyCounter.hpp"

namespace huck {

// What the shop asks of the money displays, which sit on a floor above it: the money counter
// (MoneyCounter) and the money-needed panel implement these, and the shop finds them by these types.

// The money-needed panel: says how much is missing for what the player tried to buy.
class NeedMoneyPrompt {
public:
    virtual void ShowNeedMoney(int missing) = 0;
    virtual void HideNeedMoney() = 0;

protected:
    ~NeedMoneyPrompt() = default;
};

}  // namespace huck
