/*
 * Defines the links and the identifier from build macros, fixing them at compile time.
 */
#include "game/publisher/VelkorAppConfig.hpp"

namespace huck::Velkor {

const char* const VelkorAppConfig::FB_URL = HUCK_FB_URL;
const char* const VelkorAppConfig::RATE_URL = HUCK_RATE_URL;
const char* const VelkorAppConfig::APP_ID = HUCK_APP_ID;

}  // namespace huck::Velkor
