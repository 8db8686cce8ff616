/*
 * Keeps a league dot's state and colours its image to match; the state is stored before the image
 * test, so state() is right even without an image.
 */
#include "game/championship/ChampionshipProgressBarDot.hpp"

namespace huck {

void ChampionshipProgressBarDot::UpdateDotState(LeagueDotState state) {
    state_ = state;
    if (!dotStateImage) return;
    switch (state) {
        case LeagueDotState::Passed:
            dotStateImage->color = passedLeague;
            break;
        case LeagueDotState::Current:
            dotStateImage->color = currentLeague;
            break;
        case LeagueDotState::Next:
            dotStateImage->color = nextLeague;
            break;
    }
}

}  // namespace huck
