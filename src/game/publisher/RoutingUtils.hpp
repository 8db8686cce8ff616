#pragma once
#include <string>

namespace engine {
class LinkOpener;
}

namespace huck::Velkor {

// Opens the publisher's pages with the platform's link opener.
class RoutingUtils {
public:
    // The app's store page (VelkorAppConfig::RATE_URL).
    static bool RequestRate(engine::LinkOpener& links);
    // The publisher's social page (VelkorAppConfig::FB_URL).
    static bool RequestFacebook(engine::LinkOpener& links);
    // False, logged, when the opener refused the link (only plain http and https links open).
    static bool Open(engine::LinkOpener& links, const std::string& url);
};

}  // namespace huck::Velkor
