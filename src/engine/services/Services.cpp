/*
 * Builds and owns everything a scene needs from its surroundings: device parts, outside services
 * and the UI font. Construction settles the data folder first, opens the preferences and event log
 * inside it, then makes the local services on top of them. Attach passes the context to a scene,
 * and the setters swap single services.
 */
#include "engine/services/Services.hpp"

#include <cassert>
#include <utility>

#include "engine/core/Scene.hpp"
#include "engine/device/DataFolder.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/Font.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalAnalytics.hpp"
#include "engine/sdk/LocalAttribution.hpp"
#include "engine/sdk/LocalHaptics.hpp"
#include "engine/sdk/LocalRatePrompt.hpp"
#include "engine/sdk/LocalSocialNetwork.hpp"

namespace engine {
namespace {

// Takes two types so that a LocalAdNetwork pointer can move into the AdNetwork slot. Null never
// empties a slot: it trips the assert, or is ignored without asserts.
template <class T, class U>
void Replace(std::unique_ptr<T>& slot, std::unique_ptr<U> service) {
    assert(service && "a service cannot be replaced by nothing");
    if (service) slot = std::move(service);
}

}  // namespace

// Members initialise in the header's declaration order, not the order written here. dataFolder_,
// clock_ and fileFaults_ must stay declared before prefs_ and eventLog_, which use them.
Services::Services(Settings settings)
    : assetsFolder(std::move(settings.assetsFolder)),
      dataFolder_(DataFolder::Resolve(std::move(settings.dataFolder))),
      fontFile_(std::move(settings.fontFile)),
      prefs_(std::make_unique<Prefs>(dataFolder_ + "/" + Prefs::FILE_NAME, &clock_, &fileFaults_)),
      eventLog_(std::make_unique<EventLog>(dataFolder_ + "/" + EventLog::FILE_NAME, &clock_)) {
    analytics_ = std::make_unique<LocalAnalytics>(*eventLog_);
    socialNetwork_ = std::make_unique<LocalSocialNetwork>(*eventLog_);
    attribution_ = std::make_unique<LocalAttribution>();
    ratePrompt_ = std::make_unique<LocalRatePrompt>(*prefs_, clock_);
    haptics_ = std::make_unique<LocalHaptics>();
    // Picks the LocalAdNetwork overload, which fills localAdNetwork_ as well as the slot.
    SetAdNetwork(std::make_unique<LocalAdNetwork>(reachability_));
}

Services::~Services() {
    // The facades above go first: they may still talk to the services below.
    extensions_.clear();
}

// Calling font() here means the first attach loads the font.
void Services::Attach(Scene& scene) { scene.UseServices(*this, random_, font()); }

// Loads once and keeps the result. A failure stores an empty font, so the pointer returned is not
// null and later calls neither retry nor log again.
const std::shared_ptr<const Font>& Services::font() {
    if (!font_) {
        std::string error;
        if (fontFile_.empty()) fontFile_ = Font::FindDefaultFile(&error);
        if (!fontFile_.empty()) font_ = Font::Load(fontFile_, &error);
        if (!font_) {
            Log::Error("render", "font: " + error + "; text will not be visible");
            font_ = std::make_shared<const Font>();
        }
    }
    return font_;
}

void Services::SetAnalytics(std::unique_ptr<Analytics> analytics) { Replace(analytics_, std::move(analytics)); }
void Services::SetSocialNetwork(std::unique_ptr<SocialNetwork> socialNetwork) {
    Replace(socialNetwork_, std::move(socialNetwork));
}
void Services::SetAttribution(std::unique_ptr<Attribution> attribution) {
    Replace(attribution_, std::move(attribution));
}
void Services::SetRatePrompt(std::unique_ptr<RatePrompt> ratePrompt) { Replace(ratePrompt_, std::move(ratePrompt)); }
void Services::SetHaptics(std::unique_ptr<Haptics> haptics) { Replace(haptics_, std::move(haptics)); }
// The pointer's static type picks the overload: a LocalAdNetwork passed as an AdNetwork pointer
// lands here and leaves localAdNetwork() null.
void Services::SetAdNetwork(std::unique_ptr<AdNetwork> adNetwork) {
    // A refused null keeps the current network, so localAdNetwork_ must be left alone too.
    if (!adNetwork) return Replace(adNetwork_, std::move(adNetwork));
    localAdNetwork_ = nullptr;
    Replace(adNetwork_, std::move(adNetwork));
}
void Services::SetAdNetwork(std::unique_ptr<LocalAdNetwork> adNetwork) {
    // Taken before the move, which leaves adNetwork null.
    LocalAdNetwork* local = adNetwork.get();
    if (!local) return Replace(adNetwork_, std::move(adNetwork));
    Replace(adNetwork_, std::move(adNetwork));
    localAdNetwork_ = local;
}

}  // namespace engine
