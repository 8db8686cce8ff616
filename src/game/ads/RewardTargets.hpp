#pragma once

namespace huck {

// What the rewarded-video flow calls on the screens around it. The reward screen, the shop's
// get-money button and the no-internet hint implement these; AdsManager finds them by these types,
// so it needs nothing else of them.

// The reward screen: a video watched for section progress.
class SectionProgressReward {
public:
    virtual void RewardedProcessing() = 0;

protected:
    ~SectionProgressReward() = default;
};

// The shop's get-money button: a video watched for money.
class MoneyReward {
public:
    virtual void GetMoneyAfterReward() = 0;

protected:
    ~MoneyReward() = default;
};

// The hint shown when a video is asked for without an internet connection.
class NoInternetHint {
public:
    virtual void ShowHint() = 0;

protected:
    ~NoInternetHint() = default;
};

}  // namespace huck
