#pragma once
#include <memory>

#include "engine/core/SceneSystem.hpp"

namespace engine {

class AdNetwork;
class AdVideoView;

// Gives the ad network its place in a scene. At the input step of every frame it lets the network
// advance by the frame's real time and deliver its events (so handlers run on the main thread,
// before the frame's updates), then lets the network's own view of its video follow it (the local
// network draws a full-screen overlay; a real one draws over the app by itself).
//
// One scene hosts one network at a time.
class AdNetworkHost final : public SceneSystem {
public:
    explicit AdNetworkHost(Scene& scene);
    ~AdNetworkHost() override;

    // None until set; not owned.
    AdNetwork* network() const { return network_; }
    void SetNetwork(AdNetwork* network);

    void OnInput() override;

    // The network's view in this scene; null for a network that draws its own.
    AdVideoView* view() const { return view_.get(); }

private:
    AdNetwork* network_ = nullptr;
    std::unique_ptr<AdVideoView> view_;
    bool viewMade_ = false;
};

}  // namespace engine
