/*
 * Sends both page requests through Open, which turns a refused link into a logged warning and a
 * false result. A caller may therefore ignore the result and the failure still shows in the log.
 */
#include "game/publisher/RoutingUtils.hpp"

#include "engine/device/LinkOpener.hpp"
#include "engine/device/Log.hpp"
#include "game/publisher/VelkorAppConfig.hpp"

namespace huck::Velkor {

bool RoutingUtils::RequestRate(engine::LinkOpener& links) { return Open(links, VelkorAppConfig::RATE_URL); }

bool RoutingUtils::RequestFacebook(engine::LinkOpener& links) { return Open(links, VelkorAppConfig::FB_URL); }

bool RoutingUtils::Open(engine::LinkOpener& links, const std::string& url) {
    if (links.Open(url)) return true;
    engine::Log::Warning("publisher", "page not opened");
    return false;
}

}  // namespace huck::Velkor
