/*
 * Draws the ad network's current video as a UI overlay. The view holds no playback state: Refresh
 * polls the network's phase and clock and sets visibility, texts, fills and animation from them.
 * The overlay is built by the first Refresh that finds a video showing, then hidden and reused for
 * later ones. Control goes the other way only through the two buttons, which call the network's
 * Close; the change of phase reaches the screen at the next Refresh. Refresh therefore has to be
 * called regularly, and the network must outlive the view.
 */
#include "engine/sdk/LocalAdVideoView.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace engine {
namespace {

constexpr glm::vec4 WHITE{1.0f};
// Translucent black behind the round top bar controls, so their white symbols stand out against
// the moving backdrop.
constexpr glm::vec4 SHADE{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 INK{0.13f, 0.14f, 0.2f, 1.0f};
constexpr glm::vec4 GREEN{0.18f, 0.78f, 0.38f, 1.0f};
constexpr glm::vec4 GREEN_TOP{0.45f, 0.92f, 0.5f, 1.0f};
constexpr glm::vec4 GOLD{1.0f, 0.84f, 0.2f, 1.0f};

// The commercial's two palettes, blended back and forth (bottom, top).
constexpr glm::vec4 DUSK_BOTTOM{0.98f, 0.45f, 0.36f, 1.0f};
constexpr glm::vec4 DUSK_TOP{0.33f, 0.13f, 0.6f, 1.0f};
constexpr glm::vec4 NIGHT_BOTTOM{0.22f, 0.5f, 0.95f, 1.0f};
constexpr glm::vec4 NIGHT_TOP{0.08f, 0.06f, 0.3f, 1.0f};

// Creates a child image and places it relative to an anchor given as a fraction of the parent:
// {0.5, 0.5} is its centre, {0, 1} its top left corner, from which an inward offset has a negative
// y.
Image& Shape(Scene& scene, const std::string& name, Transform& parent, const glm::vec4& color,
             SpriteShape shape, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Image& image = UiFactory::CreateImage(scene, name, parent, color, shape);
    image.rectTransform()->Place(anchor, position, size);
    return image;
}

// Text placed from the parent's centre. Best fit may shrink it down to half the asked size, so the
// 124 title has a floor of 62.
Text& Label(Scene& scene, const std::string& name, Transform& parent, const std::string& text, float fontSize,
            const glm::vec4& color, glm::vec2 position, glm::vec2 size) {
    Text& label = UiFactory::CreateText(scene, name, parent, text, fontSize, color);
    label.rectTransform()->Place({0.5f, 0.5f}, position, size);
    label.bestFit = true;
    label.minFontSize = fontSize * 0.5f;
    return label;
}

}  // namespace

// Registers with the network but builds nothing yet; a scene that never shows a video gets no
// overlay objects. A later view on the same network takes over the registration.
LocalAdVideoView::LocalAdVideoView(Scene& scene, LocalAdNetwork& network) : scene_(scene), network_(network) {
    network_.view_ = this;
}

// Clears the registration only if it is still this view's. When a new view is created before the
// old one is destroyed, the old one must not wipe out the new one's entry.
LocalAdVideoView::~LocalAdVideoView() {
    if (network_.view_ == this) network_.view_ = nullptr;
}

// These accessors read references that Build fills in, so they give nothing before the first
// video.
GameObject* LocalAdVideoView::overlay() const { return overlay_.Get(); }
Button* LocalAdVideoView::closeButton() const { return closeButton_.Get(); }
Button* LocalAdVideoView::continueButton() const { return continueButton_.Get(); }
Text* LocalAdVideoView::countdownText() const { return countdownText_.Get(); }
GameObject* LocalAdVideoView::endCard() const { return endCard_.Get(); }

// Creates the whole hierarchy once and keeps references to just the parts that Refresh animates or
// switches and those the accessors hand out. It leaves texts and fills at placeholder values,
// because the Refresh that calls it goes on to set them.
void LocalAdVideoView::Build() {
    Scene& s = scene_;
    s.Build([&] {
        Canvas& canvas = UiFactory::CreateCanvas(s, "AdVideoOverlay", OVERLAY_SORTING_ORDER);
        overlay_ = &canvas.gameObject();

        // Everything sits on one full-screen button: any touch on the video goes to the video.
        Image& blocker = UiFactory::CreateImage(s, "Blocker", canvas.transform(), {0.0f, 0.0f, 0.0f, 1.0f});
        blocker.rectTransform()->Stretch();
        // This button has no listener; it exists to catch touches. Equal pressed and normal
        // colours and a pressed scale of 1 keep the whole screen from reacting visibly to a touch.
        Button& swallow = blocker.gameObject().AddComponent<Button>();
        swallow.pressedColor = swallow.normalColor;
        swallow.pressedScale = 1.0f;
        Transform& root = blocker.transform();

        // The commercial.
        Image& backdrop = UiFactory::CreateImage(s, "Backdrop", root, DUSK_BOTTOM);
        backdrop.rectTransform()->Stretch();
        backdrop.useGradient = true;
        backdrop.gradientTopColor = DUSK_TOP;
        backdrop_ = &backdrop;
        const glm::vec4 glowColors[3] = {
            {1.0f, 0.7f, 0.3f, 0.35f}, {0.5f, 0.8f, 1.0f, 0.3f}, {1.0f, 0.4f, 0.8f, 0.3f}};
        // The glows start on top of each other at the centre; Refresh spreads them out. They are
        // not raycast targets, so these large, mostly transparent images do not catch touches.
        for (int i = 0; i < 3; ++i) {
            Image& glow = Shape(s, "Glow" + std::to_string(i), root, glowColors[i], SpriteShape::Glow,
                                {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 760.0f});
            glow.additive = true;
            glow.raycastTarget = false;
            glows_[i] = &glow;
        }
        Image& star =
            Shape(s, "Star", root, GOLD, SpriteShape::Star, {0.5f, 0.5f}, {0.0f, 250.0f}, {440.0f, 440.0f});
        star.shadowColor = {0.3f, 0.05f, 0.3f, 0.4f};
        star.shadowOffset = {0.0f, -18.0f};
        star.outlineColor = {1.0f, 0.97f, 0.8f, 1.0f};
        star.outlineWidth = 8.0f;
        star_ = &star;
        Text& title =
            Label(s, "Title", root, "STAR STACKER", 124.0f, WHITE, {0.0f, -120.0f}, {980.0f, 160.0f});
        title.shadowColor = {0.2f, 0.0f, 0.3f, 0.5f};
        title.shadowOffset = {0.0f, -8.0f};
        Label(s, "Tagline", root, "Stack the stars. Touch the sky!", 54.0f, {1.0f, 1.0f, 1.0f, 0.9f},
              {0.0f, -235.0f}, {960.0f, 80.0f});
        // Five stars centred on the middle one: (i - 2) * 88 gives x = -176, -88, 0, 88 and 176,
        // which leaves gaps of 16 between stars 72 wide.
        for (int i = 0; i < 5; ++i)
            Shape(s, "Rating" + std::to_string(i), root, GOLD, SpriteShape::Star, {0.5f, 0.5f},
                  {static_cast<float>(i - 2) * 88.0f, -340.0f}, {72.0f, 72.0f});
        Image& pill = Shape(s, "PlayFree", root, GREEN, SpriteShape::RoundedRect, {0.5f, 0.5f},
                            {0.0f, -560.0f}, {560.0f, 160.0f});
        pill.useGradient = true;
        pill.gradientTopColor = GREEN_TOP;
        // Half of the height of 160, which makes the ends full half circles. The pill is part of
        // the picture and has no Button of its own.
        pill.cornerRadius = 80.0f;
        pill.shadowColor = {0.0f, 0.2f, 0.05f, 0.35f};
        Text& pillText = UiFactory::CreateText(s, "Label", pill.transform(), "PLAY FREE", 66.0f, WHITE);
        pillText.rectTransform()->Stretch();
        playPill_ = &pill;

        // How much of the video has played, along the bottom edge.
        RectTransform& track = UiFactory::CreateElement(s, "Progress", root);
        // The anchors span the parent's bottom edge, so a width delta of 0 means full width and 16
        // is the bar's height. The pivot on its lower edge keeps the bar inside the screen.
        track.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        track.pivot = {0.5f, 0.0f};
        track.sizeDelta = {0.0f, 16.0f};
        Image& trackBack = track.gameObject().AddComponent<Image>();
        trackBack.color = {1.0f, 1.0f, 1.0f, 0.25f};
        Image& fill = UiFactory::CreateImage(s, "Fill", track.transform(), WHITE);
        fill.rectTransform()->Stretch();
        fill.fillMethod = FillMethod::Horizontal;
        // Starts empty; Refresh sets the share played.
        fill.fillAmount = 0.0f;
        progressFill_ = &fill;

        // Shown once the video has played to its end, under the top bar.
        RectTransform& end = UiFactory::CreateElement(s, "EndCard", root);
        end.Stretch();
        Image& dim = end.gameObject().AddComponent<Image>();
        dim.color = {0.0f, 0.0f, 0.0f, 0.55f};
        Image& card = Shape(s, "Card", end.transform(), WHITE, SpriteShape::RoundedRect, {0.5f, 0.5f},
                            {0.0f, -40.0f}, {860.0f, 820.0f});
        card.cornerRadius = 64.0f;
        card.shadowColor = {0.0f, 0.0f, 0.0f, 0.3f};
        card.shadowOffset = {0.0f, -16.0f};
        card.shadowSoftness = 30.0f;
        // Anchored to the middle of the card's top edge, so it follows that edge if the card's
        // height changes.
        Image& medal = Shape(s, "Medal", card.transform(), GREEN, SpriteShape::Circle, {0.5f, 1.0f},
                             {0.0f, -56.0f}, {220.0f, 220.0f});
        medal.useGradient = true;
        medal.gradientTopColor = GREEN_TOP;
        Shape(s, "Check", medal.transform(), WHITE, SpriteShape::Check, {0.5f, 0.5f}, {0.0f, 0.0f},
              {120.0f, 120.0f});
        Label(s, "Title", card.transform(), "REWARD EARNED!", 80.0f, INK, {0.0f, 70.0f}, {780.0f, 110.0f});
        Label(s, "Note", card.transform(), "Thanks for watching.", 46.0f, {0.45f, 0.47f, 0.55f, 1.0f},
              {0.0f, -40.0f}, {780.0f, 70.0f});
        Button& next = UiFactory::CreateButton(s, "Continue", card.transform(), "CONTINUE", GREEN, 64.0f);
        next.GetComponent<RectTransform>()->anchoredPosition = {0.0f, -230.0f};
        next.GetComponent<RectTransform>()->sizeDelta = {600.0f, 170.0f};
        if (auto* nextImage = next.GetComponent<Image>()) {
            nextImage->useGradient = true;
            nextImage->gradientTopColor = GREEN_TOP;
        }
        continueButton_ = &next;
        endCard_ = &end.gameObject();
        // Starts hidden; Refresh shows it in the EndCard phase and hides it again when the next
        // video plays. It is created before the top bar, which keeps the close control above its
        // dimming layer.
        end.gameObject().SetActive(false);

        // The top bar: close control and ad badge on the left, countdown on the right.
        Image& close = Shape(s, "Close", root, SHADE, SpriteShape::Circle, {0.0f, 1.0f}, {44.0f, -44.0f},
                             {124.0f, 124.0f});
        close.outlineColor = {1.0f, 1.0f, 1.0f, 0.55f};
        close.outlineWidth = 4.0f;
        // The cross is no raycast target, so a touch on it lands on the circle behind, which
        // carries the Button.
        Shape(s, "Cross", close.transform(), WHITE, SpriteShape::Cross, {0.5f, 0.5f}, {0.0f, 0.0f},
              {52.0f, 52.0f})
            .raycastTarget = false;
        closeButton_ = &close.gameObject().AddComponent<Button>();
        Image& badge = Shape(s, "AdBadge", root, GOLD, SpriteShape::RoundedRect, {0.0f, 1.0f},
                             {196.0f, -76.0f}, {104.0f, 64.0f});
        badge.cornerRadius = 16.0f;
        Text& badgeText = UiFactory::CreateText(s, "Label", badge.transform(), "AD", 42.0f, INK);
        badgeText.rectTransform()->Stretch();

        Image& dial = Shape(s, "Countdown", root, SHADE, SpriteShape::Circle, {1.0f, 1.0f}, {-44.0f, -44.0f},
                            {136.0f, 136.0f});
        Image& ring = UiFactory::CreateImage(s, "Ring", dial.transform(), WHITE, SpriteShape::Ring);
        ring.rectTransform()->Stretch(6.0f);
        ring.ringThickness = 10.0f;
        ring.fillMethod = FillMethod::Radial360;
        ring.fillOrigin = 2;
        countdownRing_ = &ring;
        Text& seconds = UiFactory::CreateText(s, "Seconds", dial.transform(), "", 60.0f, WHITE);
        seconds.rectTransform()->Stretch();
        countdownText_ = &seconds;
        Image& check = Shape(s, "Check", dial.transform(), GREEN_TOP, SpriteShape::Check, {0.5f, 0.5f},
                             {0.0f, 0.0f}, {72.0f, 72.0f});
        // Left active here; Refresh hides it while the countdown runs, so it shares the dial with
        // the seconds without both being seen.
        countdownCheck_ = &check;
        Text& caption = UiFactory::CreateText(s, "Caption", root, "", 42.0f, {1.0f, 1.0f, 1.0f, 0.92f});
        // The last argument puts the pivot at the middle of the right edge, so the box reaches
        // from 760 to 200 units left of the screen's right side. Together with the right
        // alignment, the text stays beside the dial whatever its length.
        caption.rectTransform()->Place({1.0f, 1.0f}, {-200.0f, -112.0f}, {560.0f, 72.0f}, {1.0f, 0.5f});
        caption.alignment = TextAnchor::MiddleRight;
        caption.shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
        captionText_ = &caption;
    });
    // Both buttons make the same call: the network tells from its phase whether the video was cut
    // short or had ended. The listeners capture this view, so it must still exist whenever a
    // button is clicked.
    closeButton_->onClick.AddListener([this] { network_.Close(); });
    continueButton_->onClick.AddListener([this] { network_.Close(); });
}

// Brings the overlay in line with the network. It only reads from the network, so calling it more
// than once between updates does no harm. With no video showing it returns early and leaves the
// hidden widgets as they were.
void LocalAdVideoView::Refresh() {
    const LocalAdNetwork& local = network_;
    if (!overlay_) {
        if (!local.isShowing()) return;
        Build();
    }
    GameObject& overlay = *overlay_;
    if (!local.isShowing()) {
        // Switches only on a change, so a hidden overlay is not deactivated again at every call.
        if (overlay.activeSelf()) overlay.SetActive(false);
        return;
    }
    if (!overlay.activeSelf()) overlay.SetActive(true);

    // The lower bound keeps the divisions below from dividing by zero when videoSeconds is 0.
    const float length = std::max(local.settings().videoSeconds, 0.001f);
    const float played = local.videoSecondsPlayed();
    const bool ended = local.phase() == LocalAdNetwork::Phase::EndCard;
    // Rounded up, so 14.2 s left reads 15 and the count reaches 0 only when no time is left.
    const int secondsLeft = static_cast<int>(std::ceil(local.videoSecondsLeft()));

    if (endCard_->activeSelf() != ended) endCard_->SetActive(ended);
    // The ring empties while the progress bar fills: 5 s into a 15 s video the ring stands at 0.67
    // and the bar at 0.33.
    countdownRing_->fillAmount = ended ? 0.0f : local.videoSecondsLeft() / length;
    countdownText_->text = ended ? "" : std::to_string(secondsLeft);
    countdownCheck_->gameObject().SetActive(ended);
    captionText_->text = ended ? "REWARD EARNED" : "REWARD IN " + std::to_string(secondsLeft) + " S";
    // Capped because videoSeconds can be shortened during play, which would push the ratio above 1
    // until the network's next update.
    progressFill_->fillAmount = std::min(1.0f, played / length);

    // The commercial moves with the video's own clock, so it stands still while paused.
    const float t = played;
    // Maps the sine from [-1, 1] to [0, 1]. The blend starts halfway between the palettes and
    // takes about 9 s (2 pi / 0.7) for a full cycle.
    const float blend = 0.5f + 0.5f * std::sin(t * 0.7f);
    backdrop_->color = glm::mix(DUSK_BOTTOM, NIGHT_BOTTOM, blend);
    backdrop_->gradientTopColor = glm::mix(DUSK_TOP, NIGHT_TOP, blend);
    for (int i = 0; i < 3; ++i) {
        // Offsets of 0, 2.1 and 4.2 radians are about a third of a turn apart, which keeps the
        // glows from moving together. Each drifts up to 320 sideways and 420 up or down around the
        // star's resting height of 250.
        const float phase = static_cast<float>(i) * 2.1f;
        glows_[i]->rectTransform()->anchoredPosition = {std::sin(t * 0.5f + phase) * 320.0f,
                                                        250.0f + std::cos(t * 0.4f + phase * 1.3f) * 420.0f};
    }
    const float pulse = 1.0f + 0.06f * std::sin(t * 4.0f);
    star_->transform().SetLocalEulerAngles({0.0f, 0.0f, std::sin(t * 1.3f) * 12.0f});
    star_->transform().SetLocalScale({pulse, pulse, 1.0f});
    // The absolute value turns the swing into a bounce: the star rises from 250 to at most 290 and
    // never dips below its resting height.
    star_->rectTransform()->anchoredPosition = {0.0f, 250.0f + std::abs(std::sin(t * 2.2f)) * 40.0f};
    // Scales the pill between 0.96 and 1.04, faster than the star's pulse. On the end card the
    // played time no longer grows, so these movements freeze.
    const float press = 1.0f + 0.04f * std::sin(t * 6.0f);
    playPill_->transform().SetLocalScale({press, press, 1.0f});
}

}  // namespace engine
