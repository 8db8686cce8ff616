#include "engine/sdk/AdNetworkHost.hpp"

#include "engine/core/Scene.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

// The UI system comes first, so a close tap is handled before the network delivers its events.
AdNetworkHost::AdNetworkHost(Scene& scene) : SceneSystem(scene) { scene.GetSystem<UiSystem>(); }

AdNetworkHost::~AdNetworkHost() = default;

void AdNetworkHost::SetNetwork(AdNetwork* network) {
    if (network == network_) return;
    view_.reset();
    viewMade_ = false;
    network_ = network;
}

void AdNetworkHost::OnInput() {
    if (!network_) return;
    network_->Update(scene().time().unscaledDeltaTime);
    if (!viewMade_) {
        view_ = network_->CreateView(scene());
        viewMade_ = true;
    }
    if (view_) view_->Refresh();
}

}  // namespace engine
