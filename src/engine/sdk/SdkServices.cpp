/*
 * Owns one set of outside services together with the event log that two of them write to. The
 * constructors make the log and then fill every slot through MakeStandIns; later a setter can swap
 * one slot through Replace.
 */
#include "engine/sdk/SdkServices.hpp"

#include <cassert>
#include <utility>

#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalAnalytics.hpp"
#include "engine/sdk/LocalAttribution.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "engine/sdk/LocalRatePrompt.hpp"
#include "engine/sdk/LocalSocialNetwork.hpp"

namespace engine {
namespace {

// Moving into the slot destroys the old service, so references taken earlier from its accessor
// dangle. A null stops at the assert, or leaves the slot as it was where asserts are compiled out,
// so the accessors can always dereference.
template <class T>
void Replace(std::unique_ptr<T>& slot, std::unique_ptr<T> service) {
    assert(service && "a service cannot be replaced by nothing");
    if (service) slot = std::move(service);
}

}  // namespace

SdkServices& SdkServices::Default() {
    // Never destroyed: services may still be called from other static destructors.
    static SdkServices* services = new SdkServices;
    return *services;
}

SdkServices::SdkServices() : eventLog_(std::make_unique<EventLog>()) { MakeStandIns(); }

SdkServices::SdkServices(std::string eventLogPath)
    : eventLog_(std::make_unique<EventLog>(std::move(eventLogPath))) {
    MakeStandIns();
}

// Members go in reverse order of declaration, so the services are destroyed before the event log
// that analytics and the social network refer to.
SdkServices::~SdkServices() = default;

void SdkServices::MakeStandIns() {
    // Needs eventLog_ already made, since these two keep a reference to it; both constructors
    // create it in their initialiser lists.
    analytics_ = std::make_unique<LocalAnalytics>(*eventLog_);
    socialNetwork_ = std::make_unique<LocalSocialNetwork>(*eventLog_);
    attribution_ = std::make_unique<LocalAttribution>();
    ratePrompt_ = std::make_unique<LocalRatePrompt>();
    haptics_ = std::make_unique<LocalHaptics>();
    adNetwork_ = std::make_unique<LocalAdNetwork>();
}

void SdkServices::SetAnalytics(std::unique_ptr<Analytics> analytics) {
    Replace(analytics_, std::move(analytics));
}
void SdkServices::SetSocialNetwork(std::unique_ptr<SocialNetwork> socialNetwork) {
    Replace(socialNetwork_, std::move(socialNetwork));
}
void SdkServices::SetAttribution(std::unique_ptr<Attribution> attribution) {
    Replace(attribution_, std::move(attribution));
}
void SdkServices::SetRatePrompt(std::unique_ptr<RatePrompt> ratePrompt) {
    Replace(ratePrompt_, std::move(ratePrompt));
}
void SdkServices::SetHaptics(std::unique_ptr<Haptics> haptics) { Replace(haptics_, std::move(haptics)); }
void SdkServices::SetAdNetwork(std::unique_ptr<AdNetwork> adNetwork) {
    Replace(adNetwork_, std::move(adNetwork));
}

}  // namespace engine
