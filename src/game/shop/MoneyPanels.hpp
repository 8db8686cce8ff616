#pragma once

namespace huck {

// What the shop asks of the money displays, which sit on a floor above it: the money counter and the
// money-needed panel implement these, and the shop finds them by these types.

// The money counter: shows the money again and pops.
class MoneyCounter {
public:
    virtual void UpdateMoneyCount() = 0;

protected:
    ~MoneyCounter() = default;
};

// The money-needed panel: says how much is missing for what the player tried to buy.
class NeedMoneyPrompt {
public:
    virtual void ShowNeedMoney(int missing) = 0;
    virtual void HideNeedMoney() = 0;

protected:
    ~NeedMoneyPrompt() = default;
};

}  // namespace huck
