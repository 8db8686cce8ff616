#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/championship/FlagDot.hpp"

namespace huck {

// A score flag's row of dots for one number of points to win (three, or five in a final).
class FlagDots final : public engine::Component {
public:
    std::vector<engine::Ref<FlagDot>> flagDots;

    int DotsCount() const { return static_cast<int>(flagDots.size()); }

    void ResetDots();
    // Dots 0 to index - 1 filled at once, the others empty.
    void SetDotsActiveTill(int index);
    void ActiveDotAnimated(int index);
    // How many dots are filled.
    int FilledDots() const;
};

}  // namespace huck
