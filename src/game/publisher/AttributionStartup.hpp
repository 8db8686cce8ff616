#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace huck {

// Starts the install-attribution service on the first frame, with this object as the receiver of
// its callbacks.
class AttributionStartup final : public engine::Component {
public:
    // The build's developer key (HUCK_ATTRIBUTION_DEV_KEY); a scene may set another.
    static const char* const BUILD_DEV_KEY;

    std::string devKey = BUILD_DEV_KEY;

    void Start() override;
};

}  // namespace huck
