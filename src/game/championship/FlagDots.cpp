/*
 * Passes a score on to a row of dots, at once or with a pop for one dot, and skips empty slots.
 */
#include "game/championship/FlagDots.hpp"

namespace huck {

void FlagDots::ResetDots() {
    for (const engine::Ref<FlagDot>& dot : flagDots)
        if (dot) dot->SetStateEnabled(false);
}

void FlagDots::SetDotsActiveTill(int index) {
    // With 2 of three dots, 0 and 1 fill; a negative count empties the row.
    for (int i = 0; i < DotsCount(); ++i)
        if (FlagDot* dot = flagDots[static_cast<std::size_t>(i)].Get()) dot->SetStateEnabled(i < index);
}

void FlagDots::ActiveDotAnimated(int index) {
    // A flag animated to score 0 asks for dot -1, which is ignored here.
    if (index < 0 || index >= DotsCount()) return;
    if (FlagDot* dot = flagDots[static_cast<std::size_t>(index)].Get()) dot->EnableAnimated();
}

int FlagDots::FilledDots() const {
    int filled = 0;
    for (const engine::Ref<FlagDot>& dot : flagDots)
        if (dot && dot->isFilled()) ++filled;
    return filled;
}

}  // namespace huck
