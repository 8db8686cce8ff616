#pragma once

namespace huck::Velkor {

// The publisher's settings of this build. The links and identifiers come from the build's
// configuration (HUCK_RATE_URL, HUCK_FB_URL, HUCK_APP_ID), checked when the build is configured.
struct VelkorAppConfig {
    static const char* const FB_URL;  // the publisher's social page
    static constexpr int REWARD_DELAY_IN_SECONDS = 7200;
    static constexpr int ADS_FREQUENCY_IN_SECONDS = 40;
    static const char* const RATE_URL;  // the app's store page
    static const char* const APP_ID;    // 48 hexadecimal characters
};

}  // namespace huck::Velkor
