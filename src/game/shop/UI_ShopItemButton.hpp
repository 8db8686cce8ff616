#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"

namespace huck {

class GameData;
class UI_ShopSectionButton;

enum class ShopItemState : int { Locked = 0, Unlocked = 1, Picked = 2, PickedForUnlock = 3 };

// One item of a section's grid: its picture, a padlock while locked, and a frame for unlocked, worn
// and under the roulette's highlight.
class UI_ShopItemButton final : public engine::Component {
public:
    engine::Ref<engine::GameObject> lockedMark;
    engine::Ref<engine::GameObject> itemImage;
    engine::Ref<engine::Image> itemImagePic;    // the picture (a colour swatch until pictures exist)
    engine::Ref<engine::Image> itemImageTrim;   // the swatch's second colour
    engine::Ref<engine::GameObject> itemNone;   // item 0 of a garment: no garment
    engine::Ref<engine::Image> itemPicture;     // the rendered picture, when there is one
    engine::Ref<engine::GameObject> strokeUnlocked;
    engine::Ref<engine::GameObject> strokePicked;
    engine::Ref<engine::GameObject> strokePickedForUnlock;
    engine::Ref<engine::Image> unlockParticle;  // the burst when the item is won
    engine::Ref<UI_ShopSectionButton> section;
    engine::Ref<GameData> gameData;
    int index = 0;  // position in the section's grid

    void Awake() override;
    void OnDisable() override;

    ShopItemState State() const { return state; }
    void ShopButtonPressed();
    void UpdateButtonState(ShopItemState newState);
    // The swatch: the garment's main colour with its trim, or (`none`) the mark of no garment.
    void UpdateButtonImage(const glm::vec4& main, const glm::vec4& trim, bool none);
    // The item's own picture in place of the swatch.
    void UpdateButtonImage(std::shared_ptr<const engine::Texture> picture);
    void UnlockParticle();

private:
    ShopItemState state = ShopItemState::Locked;
    engine::RoutineHandle particle;
    glm::vec4 particleColour{1.0f};
    engine::Routine ParticleCoroutine();
};

}  // namespace huck
