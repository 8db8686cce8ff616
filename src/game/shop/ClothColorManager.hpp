#pragma once
#include <array>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/shop/ColorContainer.hpp"
#include "game/shop/ItemPictures.hpp"
#include "game/shop/OutfitMaterials.hpp"

namespace huck {

class ClothingInGame;
class GameData;
struct ClothingState;

// Paints both teams' outfits from the outfit colour lists, through each side's shared materials:
// painting touches a dozen materials, never the figures. It also keeps every figure's garments shown
// as its side's record says.
//
// Both records are watched: after the frame's updates, a change of any slot's item or unlock (or a
// record replaced) repaints that side and re-dresses its figures, so whatever changed a record is
// seen in the very frame it changed.
class ClothColorManager : public engine::Component {
public:
    std::vector<ColorContainer> colorContainers;  // player garments, both sides' bodies, shop pictures
    OutfitMaterials::List playerBoots, playerShorts, playerTShirt, playerGloves, playerCap;
    std::shared_ptr<engine::Material> playerBody;
    std::vector<ColorContainer> opponentColorContainers;  // opponent garments and flag
    OutfitMaterials::List opponentBoots, opponentShorts, opponentTShirt, opponentGloves, opponentCap;
    std::shared_ptr<engine::Material> opponentBody;
    engine::Ref<GameData> gameData;
    // The shop's item pictures; none set: every picture is null. Drawn by the scene's renderer while
    // this manager is enabled.
    std::shared_ptr<ItemPictures> itemPictures;
    // What the shop's turning preview figure is drawn from: a figure and a set of materials of its own.
    std::shared_ptr<const ItemPictures::Source> previewSource;

    // How long after start the first item picture is drawn (real seconds): its one-time set-up (the
    // figure's stage; a software rasterizer's shader builds for a texture target) lands in the
    // start-up second, not in the frame the reward screen or the shop opens.
    static constexpr float WARM_PICTURES_SECONDS = 0.5f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Takes the two sides' shared materials to paint.
    void BindMaterials(const OutfitMaterials& player, const OutfitMaterials& opponent);

    const std::vector<ColorContainer>& ColorContainers() const { return colorContainers; }
    // The score flags' colours: the player's from the player list at the player's body item, the
    // opponent's from the opponent list at the opponent's body item.
    glm::vec4 PlayerFlagColor() const { return PlayerFlag().flagColor; }
    glm::vec4 PlayerFlagTextColor() const { return PlayerFlag().flagTextColor; }
    glm::vec4 OpponentFlagColor() const { return OpponentFlag().flagColor; }
    glm::vec4 OpponentFlagTextColor() const { return OpponentFlag().flagTextColor; }

    void UpdateColors();
    void UpdateColorsPlayer();
    void UpdateOpponentColors();
    // Paints material i of `clothes` with entry i of `colors.colors`; empty positions (and positions
    // past the record's colours) are left as they are.
    static void SetColors(const OutfitMaterials::List& clothes, const ColorContainer& colors);
    // Paints a whole outfit (its garments and its body) from `state` with the colour list `colors`, as
    // the player side is painted.
    static void PaintOutfit(const OutfitMaterials& outfit, const ClothingState& state,
                            const std::vector<ColorContainer>& colors);

    // Shows the garments of one figure as its side's record says, and keeps it dressed when the
    // record changes. Figures call it on their first frame.
    void Dress(ClothingInGame& clothing, bool opponent);

    // The shop's pictures (rendered on first use); an empty set when none was made.
    ItemPictures& Pictures();

private:
    // What a side's painting and dressing depend on: the record itself and each slot's item and unlock.
    struct Watched {
        const ClothingState* record = nullptr;
        std::array<int, 12> slots{};
        bool operator==(const Watched&) const = default;
    };
    static Watched Watch(const std::shared_ptr<ClothingState>& state);

    struct DressedFigure {
        engine::Ref<ClothingInGame> clothing;
        bool opponent = false;
    };

    const ColorContainer& PlayerFlag() const;
    const ColorContainer& OpponentFlag() const;
    void Redress(bool opponent);
    void RegisterPictures();
    engine::Routine WarmPictures();

    Watched paintedPlayer_, paintedOpponent_;
    std::vector<DressedFigure> figures_;
    std::shared_ptr<ItemPictures> registeredPictures_;
};

}  // namespace huck
