#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// The round controller as the floors below it see it: what the disc, the figures, the end-of-game
// screen and the after-level routing tell it or ask of it. GameCore is the one implementation;
// the callers find it by this type, so they need nothing else of the controller.
class RoundControl : public engine::Component {
public:
    // From the playfield: the throw left the hand, the disc passed a risk zone, reached its last
    // point, or was intercepted or hit an obstacle.
    virtual void FrisbeeThrowed() = 0;
    virtual void RiskyMoment() = 0;
    virtual void FrisbeeArrived() = 0;
    virtual void GameOver() = 0;

    // From the end-of-game screen: offer the rate prompt when its conditions are met.
    virtual void CheckRateUsReady() = 0;

    // From the after-level routing and the rewarded video.
    virtual void NextLevel() = 0;
    virtual void GoToStartScreenNextLevel() = 0;
    virtual void GoToStartScreenRestart() = 0;
    virtual void ResetLevel() = 0;
    virtual void Restart() = 0;
    virtual void Revive() = 0;
};

}  // namespace huck
