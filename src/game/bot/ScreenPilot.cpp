#include "game/bot/ScreenPilot.hpp"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bot/AutoplayBot.hpp"
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/GameData.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/RewardScreenUI.hpp"
#include "game/ui/StartScreenUI.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/sdk/LocalAdVideoView.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Button.hpp"
#include "game/data/ClothingState.hpp"
#include "game/shop/ShopScreenUI.hpp"
#include "game/shop/ShopSlots.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "game/shop/UI_ShopSectionButton.hpp"
#include "game/shop/UI_UnlockRandomShopButton.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"

namespace huck {
namespace {

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Shown, and done popping in.
bool Settled(engine::GameObject* control) {
    if (!Shown(control)) return false;
    const auto* pop = control->GetComponent<AppearAnimScript>();
    return !pop || !pop->isAnimating();
}

// The shown control called `name` under `root`. The one found is kept in `found`, and the panel is
// searched again only once that is gone or hidden.
engine::GameObject* ButtonNamed(engine::GameObject& root, const std::string& name,
                                engine::Ref<engine::GameObject>& found) {
    if (Shown(found.Get())) return found.Get();
    found = nullptr;
    for (engine::RectTransform* rt : root.GetComponentsInChildren<engine::RectTransform>()) {
        if (rt->gameObject().name == name) {
            found = &rt->gameObject();
            break;
        }
    }
    return found.Get();
}

}  // namespace

ScreenPilot& AddAutoplay(engine::Scene& scene, std::uint64_t seed, bool shopping) {
    ScreenPilot* pilot = nullptr;
    scene.Build([&] {
        engine::GameObject& player = scene.CreateGameObject("Autoplay");
        player.AddComponent<AutoplayBot>().Seed(seed);
        pilot = &player.AddComponent<ScreenPilot>();
        pilot->shopping = shopping;
    });
    return *pilot;
}

void ScreenPilot::Awake() {
    gameData = FindObjectOfType<GameData>();
    gameUI = FindObjectOfType<GameUI>();
}

void ScreenPilot::Start() { startLevel = gameData ? gameData->userData.level : 0; }

int ScreenPilot::levelsPassed() const { return gameData ? gameData->userData.level - startLevel : 0; }

engine::GameObject* ScreenPilot::ControlToPress() {
    if (!gameData || !gameUI || gameData->isPlaying) return nullptr;
    // A video on screen: its continue control once it has played to its end.
    if (engine::LocalAdNetwork* ads = scene().services().localAdNetwork(); ads && ads->view() &&
                                                                             Shown(ads->view()->overlay())) {
        const engine::Button* next = ads->view()->continueButton();
        return next && Shown(&next->gameObject()) ? &next->gameObject() : nullptr;
    }
    const GameUI& ui = *gameUI;
    if (Shown(ui.tournamentCongrats.Get())) return ButtonNamed(*ui.tournamentCongrats, "Play", congratsPlay);
    if (ui.shopScreeUI && Shown(ui.shopScreeUI->shopScreenTab.Get())) return ShopControlToPress();
    inShop = false;
    // The reward screen after a won game: no thanks, on to the next game (its next-game control once
    // a video has been watched). A shopper watches the video, and takes the shop-now a new section
    // brings.
    if (ui.rewardScreenUI && Shown(ui.rewardScreenUI->rewardTab.Get())) {
        const RewardScreenUI& reward = *ui.rewardScreenUI;
        if (shopping && Shown(reward.shopNowButton.Get())) return reward.shopNowButton.Get();
        // One video a screen: a screen that gives nothing for it is declined after that.
        if (shopping && rewardVideoLevel != gameData->userData.level) {
            // Counted as watched once it is pressed (in Update), not when first chosen: it is chosen
            // again every frame until it has settled and is tapped.
            if (Shown(reward.rewardIncrementingButton.Get())) return reward.rewardIncrementingButton.Get();
            // The video is offered once one has loaded: a player waits a moment for it.
            if (rewardSeenLevel != gameData->userData.level) {
                rewardSeenLevel = gameData->userData.level;
                rewardSeenAt = Time().unscaledTime;
            }
            if (Time().unscaledTime - rewardSeenAt < REWARD_VIDEO_WAIT_SECONDS) return nullptr;
        }
        if (Shown(reward.noThanksButton.Get())) return reward.noThanksButton.Get();
        return Shown(reward.nextGameButton.Get()) ? reward.nextGameButton.Get() : nullptr;
    }
    if (ui.levelPassedUI && Shown(ui.levelPassedUI->levelPassedTab.Get()))
        return ui.levelPassedUI->button.Get();
    if (ui.gameOverUI && Shown(ui.gameOverUI->gameOverTab.Get())) {
        const EndScreenGameStateUpdater* panel = ui.gameOverUI->endScreenGameStateUpdater.Get();
        if (!panel) return nullptr;
        if (Shown(panel->noThanksObject.Get())) return panel->noThanksObject.Get();
        return panel->buttonObject.Get();
    }
    if (ui.startScreenUI && Shown(ui.startScreenUI->tapToPlayTab.Get())) {
        if (shopping && shopVisitLevel != gameData->userData.level && SectionToBuyIn() >= 0) {
            const ShopScreenUI* entry = ui.startScreenUI->shopScreenUI.Get();
            if (entry && Shown(entry->shopButtonTab.Get())) return entry->shopButtonTab.Get();
        }
        return ButtonNamed(*ui.startScreenUI->tapToPlayTab, "Call", startCall);
    }
    return nullptr;
}

int ScreenPilot::SectionToBuyIn() const {
    const UI_ShopScreen* shop = gameUI ? gameUI->shopScreeUI.Get() : nullptr;
    const UnlockShopSectionsManager* sections = gameData->UnlockShopSectionsManager().Get();
    const std::shared_ptr<ClothingState> outfit = gameData->UserClothingState();
    if (!shop || !sections || !outfit || shop->prices.empty()) return -1;
    for (int s = std::min(sections->NextUnlockingSection(), SHOP_SECTION_COUNT) - 1; s >= 0; --s) {
        const std::shared_ptr<ClothingItem>& slot = SlotOf(*outfit, static_cast<ShopSection>(s));
        if (!slot) continue;
        int unlocked = 0;
        for (int i = 0; i < ShopContent::ITEMS_PER_SECTION; ++i) unlocked += slot->UnlockedItemIndex[static_cast<std::size_t>(i)] ? 1 : 0;
        if (unlocked >= ShopContent::ITEMS_PER_SECTION) continue;
        const int price = shop->prices[static_cast<std::size_t>(std::min(unlocked, static_cast<int>(shop->prices.size()) - 1))];
        if (gameData->Money() >= price) return s;
    }
    return -1;
}

engine::GameObject* ScreenPilot::ShopControlToPress() {
    const UI_ShopScreen& shop = *gameUI->shopScreeUI;
    if (!inShop) {
        inShop = true;
        boughtThisVisit = false;
        moneyAtShopOpen = gameData->Money();
    }
    shopVisitLevel = gameData->userData.level;  // back on the start screen, it plays
    // One purchase a visit: a run under way, or money gone since the shop opened.
    if (gameData->LockShop || shop.RouletteRunning()) {
        boughtThisVisit = true;
        return nullptr;
    }
    if (gameData->Money() < moneyAtShopOpen) boughtThisVisit = true;
    engine::GameObject& tab = *shop.shopScreenTab;
    const int target = boughtThisVisit ? -1 : SectionToBuyIn();
    if (target >= 0) {
        const UI_ShopSectionButton* open = shop.currentSectionOpened.Get();
        if (!open || static_cast<int>(open->section) != target) {
            const UI_ShopSectionButton* button = shop.sectionButtons[static_cast<std::size_t>(target)].Get();
            return button ? &button->gameObject() : nullptr;
        }
        const UI_UnlockRandomShopButton* unlock = shop.unlockRandomButton.Get();
        if (unlock && Shown(&unlock->gameObject()) && unlock->button && unlock->button->interactable &&
            !unlock->isPopping())
            return &unlock->gameObject();
        return nullptr;
    }
    for (engine::Button* b : tab.GetComponentsInChildren<engine::Button>())
        if (b->gameObject().name == "Close") return &b->gameObject();
    return nullptr;
}

void ScreenPilot::Update() {
    if (IsRunning(tapRoutine)) return;
    engine::GameObject* control = ControlToPress();
    if (!Settled(control)) {
        waitingOn = nullptr;
        return;
    }
    const auto* rect = control->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A control still moving with its panel (a card popping in) is not settled either.
    const glm::vec2 centre = rect->pixelRect().center();
    if (waitingOn.Get() != control || glm::distance(centre, seenCentre) > 1.0f) {
        waitingOn = control;
        seenAt = Time().unscaledTime;
        seenCentre = centre;
        return;
    }
    if (Time().unscaledTime - seenAt < pauseSeconds) return;
    waitingOn = nullptr;
    if (gameUI && gameUI->rewardScreenUI && control == gameUI->rewardScreenUI->rewardIncrementingButton.Get())
        rewardVideoLevel = gameData->userData.level;
    tapRoutine = StartRoutine(TapCoroutine(rect->pixelRect().center()));
}

engine::Routine ScreenPilot::TapCoroutine(glm::vec2 at) {
    Input().QueuePointerDown(at);
    co_await engine::RealSeconds(0.08);
    Input().QueuePointerUp(at);
    co_await engine::RealSeconds(0.3);
}

}  // namespace huck
