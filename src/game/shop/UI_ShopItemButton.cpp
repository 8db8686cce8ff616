/*
 * Draws one cell of a shop grid from the state it is handed and turns presses into requests to its
 * section. A press never changes the state here: a locked cell asks for the unlock button to pop,
 * an unlocked one asks to be picked, and the new look comes back through UpdateButtonState. The
 * win burst runs as a routine over one shared image, whose starting colour is kept from Awake so
 * it can be restored.
 */
#include "game/shop/UI_ShopItemButton.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/data/GameData.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/shop/UI_ShopSectionButton.hpp"

namespace huck {
namespace {

constexpr float PARTICLE_SECONDS = 0.7f;  // real time

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void UI_ShopItemButton::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    if (unlockParticle) particleColour = unlockParticle->color;
}

// A burst cut short would leave the image faded and enlarged, so its colour, scale and hidden
// state are put back here.
void UI_ShopItemButton::OnDisable() {
    if (!unlockParticle) return;
    unlockParticle->color = particleColour;
    unlockParticle->transform().SetLocalScale(glm::vec3(1.0f));
    unlockParticle->gameObject().SetActive(false);
}

void UI_ShopItemButton::ShopButtonPressed() {
    if (!gameData || gameData->LockShop || !section) return;
    switch (state) {
        case ShopItemState::Locked:
            section->PopUnlockButton();
            HapticManager::HapticMedium();
            break;
        case ShopItemState::Unlocked:
            section->PickItem(*this);
            HapticManager::HapticTap();
            break;
        case ShopItemState::Picked:
        case ShopItemState::PickedForUnlock:
            break;
    }
}

// PickedForUnlock still counts as locked: the padlock stays on and the picture hidden while the
// roulette frame passes over.
void UI_ShopItemButton::UpdateButtonState(ShopItemState newState) {
    state = newState;
    const bool locked = state == ShopItemState::Locked || state == ShopItemState::PickedForUnlock;
    Show(lockedMark, locked);
    Show(itemImage, !locked);
    Show(strokeUnlocked, state == ShopItemState::Unlocked);
    Show(strokePicked, state == ShopItemState::Picked);
    Show(strokePickedForUnlock, state == ShopItemState::PickedForUnlock);
}

void UI_ShopItemButton::UpdateButtonImage(const glm::vec4& main, const glm::vec4& trim, bool none) {
    if (itemImagePic) {
        itemImagePic->color = main;
        itemImagePic->gradientTopColor = glm::mix(main, glm::vec4(1.0f), 0.25f);
        itemImagePic->gameObject().SetActive(!none);
    }
    if (itemImageTrim) {
        itemImageTrim->color = trim;
        itemImageTrim->gameObject().SetActive(!none);
    }
    Show(itemNone, none);
}

void UI_ShopItemButton::UpdateButtonImage(std::shared_ptr<const engine::Texture> picture) {
    if (!itemPicture || !picture) return;
    itemPicture->picture = std::move(picture);
    itemPicture->gameObject().SetActive(true);
    if (itemImagePic) itemImagePic->gameObject().SetActive(false);
    if (itemImageTrim) itemImageTrim->gameObject().SetActive(false);
    Show(itemNone, false);
}

// The previous burst is stopped first, otherwise two routines would write the same scale and
// alpha.
void UI_ShopItemButton::UnlockParticle() {
    if (!unlockParticle) return;
    StopRoutine(particle);
    particle = StartRoutine(ParticleCoroutine());
}

// Grows and fades over unscaled time. At t = 0.35, k is 0.5, so the scale is 1.2 and the alpha
// half of the kept colour's.
engine::Routine UI_ShopItemButton::ParticleCoroutine() {
    engine::Image& burst = *unlockParticle;
    burst.gameObject().SetActive(true);
    const glm::vec4 colour = particleColour;
    for (float t = 0.0f; t < PARTICLE_SECONDS; t += Time().unscaledDeltaTime) {
        const float k = t / PARTICLE_SECONDS;
        burst.transform().SetLocalScale(glm::vec3(0.6f + 1.2f * k));
        burst.color.a = colour.a * (1.0f - k);
        co_await engine::NextFrame();
    }
    burst.color = colour;
    burst.transform().SetLocalScale(glm::vec3(1.0f));
    burst.gameObject().SetActive(false);
}

}  // namespace huck
