#pragma once
#include "engine/core/Object.hpp"
#include "engine/core/SceneSystem.hpp"

namespace engine {

class AdNetwork;
class Button;
class GameObject;
class Image;
class LocalAdNetwork;
class Text;

// Gives the ad network its place in a scene. At the input step of every frame it lets the network
// advance by the frame's real time and deliver its events (so handlers run on the main thread,
// before the frame's updates), then draws the local network's video: a full-screen overlay above
// every other canvas that takes all touches, with the commercial, a countdown ring, a progress bar,
// a close control and, once the video has played to its end, an end card.
//
// One scene hosts the network at a time.
class AdNetworkHost final : public SceneSystem {
public:
    static constexpr int OVERLAY_SORTING_ORDER = 30000;

    explicit AdNetworkHost(Scene& scene);

    // The process's network (SdkServices) unless another is set; not owned.
    AdNetwork& network() const;
    void SetNetwork(AdNetwork* network) { network_ = network; }

    void OnInput() override;

    // The overlay, made when the first video shows; null before. Active while a video is on screen.
    GameObject* overlay() const;
    Button* closeButton() const;
    Button* continueButton() const;
    Text* countdownText() const;
    GameObject* endCard() const;

private:
    void BuildOverlay(LocalAdNetwork& local);
    void RefreshOverlay(const LocalAdNetwork& local);

    AdNetwork* network_ = nullptr;
    Ref<GameObject> overlay_;
    Ref<Button> closeButton_;
    Ref<Button> continueButton_;
    Ref<Text> countdownText_;
    Ref<Text> captionText_;
    Ref<Image> countdownRing_;
    Ref<Image> countdownCheck_;
    Ref<Image> progressFill_;
    Ref<Image> backdrop_;
    Ref<Image> star_;
    Ref<Image> glows_[3];
    Ref<Image> playPill_;
    Ref<GameObject> endCard_;
};

}  // namespace engine
