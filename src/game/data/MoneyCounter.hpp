#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// The on-screen money counter as the floors below the panels see it: a money pop on the league bar
// refreshes it once its amount has been paid. The money counter panel is the one implementation.
class MoneyCounter : public engine::Component {
public:
    virtual void UpdateMoneyCount() = 0;
};

}  // namespace huck
