/*
 * Reads devKey in Start and not earlier, so a key set before the first frame replaces the build's
 * key in both service calls.
 */
#include "game/publisher/AttributionStartup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/services/Services.hpp"

namespace huck {

const char* const AttributionStartup::BUILD_DEV_KEY = HUCK_ATTRIBUTION_DEV_KEY;

void AttributionStartup::Start() {
    engine::Attribution& attribution = scene().services().attribution();
    attribution.SetDeveloperKey(devKey);
    attribution.InitSDK(devKey, gameObject().name);
}

}  // namespace huck
