#pragma once
#include "engine/core/Object.hpp"
#include "engine/sdk/AdNetwork.hpp"

namespace engine {

class Button;
class GameObject;
class Image;
class LocalAdNetwork;
class Scene;
class Text;

// The local ad network's video as the player sees it: a full-screen overlay above every other canvas
// that takes all touches, with the commercial, a countdown ring, a progress bar, a close control and,
// once the video has played to its end, an end card whose button closes it.
class LocalAdVideoView final : public AdVideoView {
public:
    static constexpr int OVERLAY_SORTING_ORDER = 30000;

    LocalAdVideoView(Scene& scene, LocalAdNetwork& network);
    ~LocalAdVideoView() override;

    void Refresh() override;

    // The overlay, made when the first video shows; null before. Active while a video is on screen.
    GameObject* overlay() const;
    Button* closeButton() const;
    Button* continueButton() const;
    Text* countdownText() const;
    GameObject* endCard() const;

private:
    void Build();

    Scene& scene_;
    LocalAdNetwork& network_;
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
