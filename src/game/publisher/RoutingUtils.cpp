#include "game/publisher/RoutingUtils.hpp"

#include "engine/device/LinkOpener.hpp"
#include "engine/device/Log.hpp"
#include "game/publisher/VelkorAppConfig.hpp"

namespace huck::Velkor {

bool RoutingUtils::RequestRate() { return Open(VelkorAppConfig::RATE_URL); }

bool RoutingUtils::RequestFacebook() { return Open(VelkorAppConfig::FB_URL); }

bool RoutingUtils::Open(const std::string& url) {
    if (engine::LinkOpener::Open(url)) return true;
    engine::Log::Warning("publisher", "page not opened");
    return false;
}

}  // namespace huck::Velkor
