/*
 * Shows the progress towards the next shop section and lets a watched video push it on.
 * ActivateTab picks the section's picture, sets the bar and offers the video or a refusal.
 * RewardedProcessing then adds the increment, and a coroutine runs the bar from the old value to
 * the new one. It ends with the continue button, brought by a timed Invoke, or with the shop
 * button if the bar is full and the section opens.
 */
#include "game/ui/RewardScreenUI.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"

#include "engine/device/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/GameData.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ItemPictures.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/ui/FillFraction.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

RewardScreenUI::Parts RewardScreenUI::Build(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& host = UiKit::Host(scene, "RewardScreen", canvas);
    RewardScreenUI& reward = host.AddComponent<RewardScreenUI>();
    engine::RectTransform& tab = UiKit::Group(scene, "RewardTab", host.transform());
    engine::Transform& t = tab.transform();
    UiKit::Cover(scene, "Dim", t, UiKit::DIM);
    engine::Image& card = UiKit::Card(scene, "Card", t, UiKit::CENTER, {0.0f, 120.0f}, {900.0f, 860.0f});
    AppearAnimScript::Pop(card.gameObject());
    engine::Transform& k = card.transform();
    UiKit::Label(scene, "Title", k, "NEW OUTFIT", 90.0f, UiKit::INK, UiKit::CENTER, {0.0f, 320.0f},
                 {800.0f, 120.0f})
        .shadowColor = glm::vec4(0.0f);
    // A tile the picture fills to its edges, so the part it shows is cut where the tile ends.
    engine::Image& badge = UiKit::Box(scene, "Badge", k, UiKit::BLUE, engine::SpriteShape::RoundedRect,
                                      UiKit::CENTER, {0.0f, 110.0f}, {260.0f, 260.0f});
    badge.cornerRadius = 44.0f;
    badge.useGradient = true;
    badge.gradientTopColor = UiKit::BLUE_TOP;
    badge.outlineColor = UiKit::WHITE;
    badge.outlineWidth = 8.0f;
    engine::Image& star =
        UiKit::Box(scene, "Star", badge.transform(), UiKit::WHITE, engine::SpriteShape::Star, UiKit::CENTER,
                   {0.0f, 0.0f}, {150.0f, 150.0f});
    engine::Image& icon =
        UiKit::Box(scene, "Icon", badge.transform(), UiKit::WHITE, engine::SpriteShape::Picture,
                   UiKit::CENTER, {0.0f, 0.0f}, {260.0f, 260.0f});
    // The icon covers the whole badge but is only a picture, so it stays out of pointer hits.
    icon.raycastTarget = false;
    reward.itemIcon = &icon;
    // Icon and star share the badge, and ShowPicture switches between them.
    reward.iconFallback = &star.gameObject();
    engine::Image& barBack =
        UiKit::Box(scene, "Bar", k, {0.12f, 0.15f, 0.3f, 0.15f}, engine::SpriteShape::RoundedRect,
                   UiKit::CENTER, {0.0f, -100.0f}, {720.0f, 70.0f});
    barBack.cornerRadius = 35.0f;
    engine::Image& fill =
        UiKit::Box(scene, "Fill", barBack.transform(), UiKit::GREEN, engine::SpriteShape::RoundedRect,
                   UiKit::CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The inset of 8 leaves the track visible around the fill, and the radius of 27 is the track's
    // 35 less those 8, so both curves run parallel.
    fill.rectTransform()->Stretch(8.0f);
    fill.cornerRadius = 27.0f;
    fill.useGradient = true;
    fill.gradientTopColor = UiKit::GREEN_TOP;
    // The fill keeps its full size and is cut horizontally by fillAmount, so its rounded shape is
    // not squeezed at low progress.
    fill.fillMethod = engine::FillMethod::Horizontal;
    reward.barProgress = &fill;
    engine::Text& percent = UiKit::Label(scene, "Percent", barBack.transform(), "0%", 48.0f, UiKit::WHITE,
                                         UiKit::CENTER, {0.0f, 0.0f}, {300.0f, 60.0f});
    reward.barProgressPercent = &percent;
    // The video, continue and shop buttons have the same place and size, so no more than one of
    // them may be shown at a time; the code that switches them has to keep to that.
    engine::Button& watch =
        UiKit::PillButton(scene, "Watch", k, "WATCH VIDEO", UiKit::ORANGE, UiKit::ORANGE_TOP, UiKit::CENTER,
                          {0.0f, -270.0f}, {680.0f, 170.0f}, {}, 68.0f);
    engine::Button& next = UiKit::PillButton(scene, "Next", k, "CONTINUE", UiKit::GREEN, UiKit::GREEN_TOP,
                                             UiKit::CENTER, {0.0f, -270.0f}, {680.0f, 170.0f}, {}, 68.0f);
    engine::Button& shopNow = UiKit::PillButton(scene, "ShopNow", k, "SHOP NOW", UiKit::BLUE, UiKit::BLUE_TOP,
                                                UiKit::CENTER, {0.0f, -270.0f}, {680.0f, 170.0f}, {}, 68.0f);
    engine::Button& no =
        UiKit::TextButton(scene, "NoThanks", t, "NO THANKS", UiKit::BOTTOM, {0.0f, 330.0f}, {460.0f, 100.0f});
    next.gameObject().SetActive(false);
    shopNow.gameObject().SetActive(false);
    reward.rewardTab = &tab.gameObject();
    reward.rewardIncrementingButton = &watch.gameObject();
    reward.nextGameButton = &next.gameObject();
    reward.noThanksButton = &no.gameObject();
    reward.shopNowButton = &shopNow.gameObject();
    tab.gameObject().SetActive(false);
    // The buttons are built without actions, so they are handed back for the caller to bind.
    return {&reward, &watch, &next, &shopNow, &no};
}

namespace {

// Takes null, so that a reference left unset is simply skipped.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The item whose picture stands for a whole section on the badge: a colour that reads on blue.
constexpr int SECTION_PICTURE_ITEM = 4;

}  // namespace

void RewardScreenUI::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void RewardScreenUI::ActivateTab(bool enable) {
    SetShown(rewardTab.Get(), enable);
    if (animator) {
        // RewardedProcessing leaves the animator disabled, so it is enabled again before the
        // trigger is set.
        animator->SetEnabled(true);
        animator->SetTrigger(enable ? animationKey : idleKey);
    }
    // Closing ends here; what follows prepares a fresh opening.
    if (!enable) return;
    UpdateTab();
    if (gameData) UpdateProgress(gameData->SectionUnlockProgress());
    // An earlier run may have ended with either of these two showing, so both are put away before
    // the video button returns to the same spot.
    SetShown(nextGameButton.Get(), false);
    SetShown(shopNowButton.Get(), false);
    SetShown(rewardIncrementingButton.Get(), true);
    SetShown(noThanksButton.Get(), true);
}

void RewardScreenUI::UpdateTab() {
    const huck::UnlockShopSectionsManager* sections =
        gameData ? gameData->UnlockShopSectionsManager().Get() : nullptr;
    // -1 stands for no section to unlock, or no manager to ask; the star is shown then.
    shownSection_ = sections ? sections->NextUnlockingSection() : -1;
    std::shared_ptr<const engine::Texture> picture;
    if (shownSection_ >= 0 && shownSection_ < static_cast<int>(sectionsSprites.size()))
        picture = sectionsSprites[static_cast<std::size_t>(shownSection_)];
    // This runs even without a picture, so the star replaces whatever an earlier opening left on
    // the badge.
    ShowPicture(picture);
    // A request is made only for a valid section whose picture is not stored yet.
    if (picture || shownSection_ < 0 || shownSection_ >= SHOP_SECTION_COUNT || !gameData) return;
    // The shop's picture of the section, drawn in the next drawn frame; the star stands in until then.
    huck::ClothColorManager* colors = gameData->ClothColorManager().Get();
    if (!colors) return;
    const auto section = static_cast<ShopSection>(shownSection_);
    // The answer comes later, when the component may be gone or the panel may have moved to
    // another section. The callback therefore holds a Ref and its own copy of the section index.
    // The body section is pictured by item 1, the others by item 4.
    colors->Pictures().Request(
        section, section == ShopSection::Body ? 1 : SECTION_PICTURE_ITEM,
        [self = engine::Ref<RewardScreenUI>(this), at = shownSection_](const std::shared_ptr<const engine::Texture>& p) {
            RewardScreenUI* reward = self.Get();
            if (!reward) return;
            // The list may be empty or short; it is grown to one slot for each section before the
            // write. The index was checked against the same count before the request.
            if (reward->sectionsSprites.size() < static_cast<std::size_t>(SHOP_SECTION_COUNT))
                reward->sectionsSprites.resize(static_cast<std::size_t>(SHOP_SECTION_COUNT));
            // The picture is stored even if another section is on show by now, so the next opening
            // finds it without a request.
            reward->sectionsSprites[static_cast<std::size_t>(at)] = p;
            if (reward->shownSection_ == at) reward->ShowPicture(p);
        },
        true);
}

void RewardScreenUI::ShowPicture(const std::shared_ptr<const engine::Texture>& picture) {
    if (itemIcon) {
        // A null picture empties the icon and hides it, and the star takes its place.
        itemIcon->picture = picture;
        itemIcon->gameObject().SetActive(picture != nullptr);
    }
    SetShown(iconFallback.Get(), picture == nullptr);
}

void RewardScreenUI::UpdateProgress(float progress) {
    // The bar and the percentage use the same fraction, so they cannot disagree. The cast drops
    // the decimals: 0.999 reads 99, and 100 appears only at a full bar.
    const float p = FillFraction(progress);
    if (barProgress) barProgress->fillAmount = p;
    if (barProgressPercent)
        barProgressPercent->text = std::to_string(static_cast<int>(p * 100.0f)) + barProgressSufix;
}

// Runs once the video has been earned. Both choices are hidden first, so the reward cannot be
// asked for again while the bar moves. The continue button is timed separately from the bar, so it
// arrives even when ProcessIncrementing returns early for lack of game data.
void RewardScreenUI::RewardedProcessing() {
    if (animator) animator->SetEnabled(false);
    SetShown(rewardIncrementingButton.Get(), false);
    SetShown(noThanksButton.Get(), false);
    ProcessIncrementing();
    Invoke(&RewardScreenUI::EnableNextGameButton, incrementingTimer);
    HapticManager::HapticTap();
}

void RewardScreenUI::ProcessIncrementing() {
    if (!gameData) return;
    huck::UnlockShopSectionsManager* sections = gameData->UnlockShopSectionsManager().Get();
    // The old value must be read before the increment is added, as it is where the bar's run
    // starts; the new one is read afterwards, when the coroutine is started.
    oldProgress = gameData->SectionUnlockProgress();
    UpdateProgress(oldProgress);
    if (sections) {
        sections->AddProgressIncrement();
    } else {
        // Without a manager the progress does not change, so the coroutine runs from a value to
        // itself and the bar stands still.
        engine::Log::Error("reward screen", "no section unlock manager: the video adds nothing");
    }
    // A run still in progress is stopped, since two would write different values to the same bar.
    StopRoutine(incrementing_);
    incrementing_ = StartRoutine(IncrementingCoroutine(gameData->SectionUnlockProgress()));
}

// Moves the bar in a straight line over incrementingTimer seconds, one step a frame. From 0.25 to
// 0.5, for example, half the time gives 0.375.
engine::Routine RewardScreenUI::IncrementingCoroutine(float newProgress) {
    float t = 0.0f;
    float haptic = 0.0f;
    if (barAnimator) barAnimator->SetTrigger(startIncrKey);
    while (t < incrementingTimer) {
        t += Time().deltaTime;
        haptic += Time().deltaTime;
        if (haptic >= HAPTIC_INTERVAL_SECONDS) {
            HapticManager::HapticTap();
            // Starting again from zero gives at most one tap a frame, and a long frame is not
            // followed by a row of late taps.
            haptic = 0.0f;
        }
        // The last frame usually passes the end of the timer; the limit of 1 keeps the bar from
        // running beyond newProgress.
        const float k = incrementingTimer > 0.0f ? std::min(t / incrementingTimer, 1.0f) : 1.0f;
        UpdateProgress(oldProgress + (newProgress - oldProgress) * k);
        co_await engine::NextFrame();
    }
    // Sets the exact final value, and is the only step to set it when the timer is zero and the
    // loop never runs.
    UpdateProgress(newProgress);
    if (barAnimator) barAnimator->SetTrigger(finishIncrKey);
    // A bar that is not full ends here, and the pending Invoke brings the continue button.
    if (newProgress < 1.0f) co_return;
    // The section opens: the free item waits in the shop.
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger(idleKey);
    }
    if (huck::UnlockShopSectionsManager* sections =
            gameData ? gameData->UnlockShopSectionsManager().Get() : nullptr)
        sections->UnlockNextSection();
    // The Invoke runs for about as long as the bar, so either may finish first. Cancelling covers
    // a call still to come, and hiding the continue button below covers one that has already run.
    CancelInvoke(&RewardScreenUI::EnableNextGameButton);
    if (animator) animator->SetEnabled(false);
    SetShown(nextGameButton.Get(), false);
    SetShown(shopNowButton.Get(), true);
}

void RewardScreenUI::EnableNextGameButton() {
    // The shop button is hidden first because the continue button appears in the same place.
    SetShown(shopNowButton.Get(), false);
    SetShown(nextGameButton.Get(), true);
}

}  // namespace huck
