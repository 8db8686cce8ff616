/*
 * Turns the item numbers in the two clothing records into material colours and keeps the listed
 * figures dressed to match. Each update paints a side and then stores a snapshot of the record it
 * painted from. LateUpdate compares fresh snapshots with the stored ones, and a difference
 * repaints that side and re-dresses its figures. Figures enter the list through Dress. The item
 * pictures follow a separate path: the set is created on first request and registered with the
 * render system while this component is enabled.
 */
#include "game/shop/ClothColorManager.hpp"

#include <string>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/data/ClothingState.hpp"
#include "game/data/GameData.hpp"
#include "game/shop/ClothingInGame.hpp"
#include "game/shop/ItemPictures.hpp"

namespace huck {
namespace {

constexpr const char* MODULE = "outfits";

// The record at `index`, or record 0 when the index is outside the list (logged); null for an
// empty list.
const ColorContainer* Record(const std::vector<ColorContainer>& list, int index, const char* listName) {
    if (list.empty()) return nullptr;
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<std::size_t>(index)];
    engine::Log::Error(MODULE, std::string(listName) + " has no record " + std::to_string(index) +
                                   "; record 0 paints instead");
    return &list.front();
}

// An empty slot counts as item 0, so its materials still get the colours of record 0.
int Item(const std::shared_ptr<ClothingItem>& slot) { return slot ? slot->ItemIndex : 0; }

// A side's garments in painting order, with the slot that picks each one's colour.
struct GarmentPaint {
    // Both members are references into the caller's data, so a GarmentPaint must not be kept
    // beyond the call it is built for.
    const OutfitMaterials::List& materials;
    const std::shared_ptr<ClothingItem>& slot;
};

// Each garment takes the record at its own slot's item, so one outfit can mix records: boots at
// item 2 and a cap at item 5 use records 2 and 5. The body has a list of its own because the
// opponent side takes garments and body from different lists.
void PaintSide(const std::vector<ColorContainer>& garmentList, const char* garmentListName,
               const std::vector<ColorContainer>& bodyList, const ClothingState& state,
               std::initializer_list<GarmentPaint> garments, const std::shared_ptr<engine::Material>& body) {
    for (const GarmentPaint& g : garments)
        if (const ColorContainer* record = Record(garmentList, Item(g.slot), garmentListName))
            ClothColorManager::SetColors(g.materials, *record);
    if (body)
        if (const ColorContainer* record = Record(bodyList, Item(state.Body), "colorContainers"))
            body->color = record->bodyColor;
}

// A static object, so the flag getters can return a reference even when their list is empty.
const ColorContainer& NoRecord() {
    static const ColorContainer none{};
    return none;
}

}  // namespace

void ClothColorManager::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void ClothColorManager::Start() { StartRoutine(WarmPictures()); }

// The whole figure in body colour 0, the shop's first button: asked for with no one to hand it to.
// A run that draws no frames never draws it.
engine::Routine ClothColorManager::WarmPictures() {
    // Real seconds, so the wait does not depend on game time.
    co_await engine::RealSeconds(WARM_PICTURES_SECONDS);
    Pictures().Request(ShopSection::Body, 0, nullptr);
}

void ClothColorManager::OnEnable() { RegisterPictures(); }

void ClothColorManager::OnDisable() {
    // Works on the registered set rather than on itemPictures, which may have been replaced since.
    // RegisterPictures also calls this to drop the old set before it adds a new one.
    if (!registeredPictures_) return;
    if (auto* render = scene().FindSystem<engine::RenderSystem>()) render->RemoveTexturePass(*registeredPictures_);
    registeredPictures_.reset();
}

// The render system draws the pictures this manager holds; the registration keeps them alive.
void ClothColorManager::RegisterPictures() {
    // Also returns when both are null, which makes the call cheap enough for every frame.
    if (registeredPictures_ == itemPictures) return;
    OnDisable();
    if (!itemPictures) return;
    scene().GetSystem<engine::RenderSystem>().AddTexturePass(*itemPictures);
    registeredPictures_ = itemPictures;
}

// Works only on its arguments: the manager's snapshots are not touched, so an outfit painted this
// way is not repainted when a record changes.
void ClothColorManager::PaintOutfit(const OutfitMaterials& outfit, const ClothingState& state,
                                    const std::vector<ColorContainer>& colors) {
    PaintSide(colors, "colorContainers", colors, state,
              {{outfit.boots, state.Boots},
               {outfit.shorts, state.Shorts},
               {outfit.tShirt, state.TShirt},
               {outfit.gloves, state.Gloves},
               {outfit.cap, state.Cap}},
              outfit.body);
}

// Only stores the materials. The snapshots do not cover them, so newly bound ones keep their
// colours until an update call or the next change in a record.
void ClothColorManager::BindMaterials(const OutfitMaterials& player, const OutfitMaterials& opponent) {
    playerBoots = player.boots;
    playerShorts = player.shorts;
    playerTShirt = player.tShirt;
    playerGloves = player.gloves;
    playerCap = player.cap;
    playerBody = player.body;
    opponentBoots = opponent.boots;
    opponentShorts = opponent.shorts;
    opponentTShirt = opponent.tShirt;
    opponentGloves = opponent.gloves;
    opponentCap = opponent.cap;
    opponentBody = opponent.body;
}

void ClothColorManager::SetColors(const OutfitMaterials::List& clothes, const ColorContainer& colors) {
    for (std::size_t i = 0; i < clothes.size() && i < colors.colors.size(); ++i)
        if (clothes[i]) clothes[i]->color = colors.colors[i];
}

void ClothColorManager::UpdateColors() {
    UpdateColorsPlayer();
    UpdateOpponentColors();
}

void ClothColorManager::UpdateColorsPlayer() {
    const auto& state = gameData ? gameData->UserClothingState() : nullptr;
    if (!state) return;
    PaintSide(colorContainers, "colorContainers", colorContainers, *state,
              {{playerBoots, state->Boots},
               {playerShorts, state->Shorts},
               {playerTShirt, state->TShirt},
               {playerGloves, state->Gloves},
               {playerCap, state->Cap}},
              playerBody);
    // Stored after painting, so LateUpdate finds no difference until the record changes again.
    paintedPlayer_ = Watch(state);
}

void ClothColorManager::UpdateOpponentColors() {
    const auto& state = gameData ? gameData->OpponentClothingState() : nullptr;
    if (!state) return;
    // Garments from the opponent list, the body from the player list: both sides' bodies share one.
    PaintSide(opponentColorContainers, "opponentColorContainers", colorContainers, *state,
              {{opponentBoots, state->Boots},
               {opponentShorts, state->Shorts},
               {opponentTShirt, state->TShirt},
               {opponentGloves, state->Gloves},
               {opponentCap, state->Cap}},
              opponentBody);
    paintedOpponent_ = Watch(state);
}

// Flattens a record into numbers that compare with ==. Slot i fills entries 2i and 2i + 1, so
// Shorts, second in the list, use 2 and 3. An empty slot gives -1 twice, which keeps it distinct
// from item 0. The record's address is only compared, never followed; it reveals a replaced record
// whose slots hold equal values. A null state gives the default snapshot, the same as a side not
// yet painted.
ClothColorManager::Watched ClothColorManager::Watch(const std::shared_ptr<ClothingState>& state) {
    Watched w;
    if (!state) return w;
    w.record = state.get();
    const std::shared_ptr<ClothingItem>* slots[] = {&state->Body,   &state->Shorts, &state->Boots,
                                                    &state->TShirt, &state->Cap,    &state->Gloves};
    for (std::size_t i = 0; i < 6; ++i) {
        const ClothingItem* slot = slots[i]->get();
        w.slots[i * 2] = slot ? slot->ItemIndex : -1;
        w.slots[i * 2 + 1] = slot ? static_cast<int>(slot->UnlockedState) : -1;
    }
    return w;
}

void ClothColorManager::LateUpdate() {
    RegisterPictures();  // a pointer compare: the set is seldom replaced
    if (!gameData) return;
    // A dozen numbers per side: the frame's cost does not grow with the figures.
    if (!(Watch(gameData->UserClothingState()) == paintedPlayer_)) {
        // If the player's Shorts go from item 2 to 5, entry 2 of the snapshot differs: the shorts
        // take record 5 and the player's figures are re-dressed, while the opponent side is left
        // alone.
        UpdateColorsPlayer();
        Redress(false);
    }
    if (!(Watch(gameData->OpponentClothingState()) == paintedOpponent_)) {
        UpdateOpponentColors();
        Redress(true);
    }
}

// Dresses the figure at once and then lists it for later changes. Without game data it is still
// listed, so a later Redress reaches it. The list is not checked for duplicates, so one call per
// figure is enough.
void ClothColorManager::Dress(ClothingInGame& clothing, bool opponent) {
    if (gameData)
        clothing.UpdateClothing(opponent ? gameData->OpponentClothingState() : gameData->UserClothingState());
    // Figures of cleared levels leave their place here to the new ones.
    std::erase_if(figures_, [](const DressedFigure& f) { return !f.clothing; });
    figures_.push_back({&clothing, opponent});
}

// Entries whose figure is gone are skipped here; they are removed at the next Dress.
void ClothColorManager::Redress(bool opponent) {
    if (!gameData) return;
    const auto& state = opponent ? gameData->OpponentClothingState() : gameData->UserClothingState();
    for (const DressedFigure& f : figures_)
        if (f.clothing && f.opponent == opponent) f.clothing->UpdateClothing(state);
}

// Without a record or a body slot this falls back to item 0, and with an empty list to a default
// record.
const ColorContainer& ClothColorManager::PlayerFlag() const {
    const auto& state = gameData ? gameData->UserClothingState() : nullptr;
    const ColorContainer* record = Record(colorContainers, state ? Item(state->Body) : 0, "colorContainers");
    return record ? *record : NoRecord();
}

// Uses the opponent list, although the opponent's body is painted from the player list: at body
// item 3, the flag and the body take their colours from record 3 of different lists.
const ColorContainer& ClothColorManager::OpponentFlag() const {
    const auto& state = gameData ? gameData->OpponentClothingState() : nullptr;
    const ColorContainer* record =
        Record(opponentColorContainers, state ? Item(state->Body) : 0, "opponentColorContainers");
    return record ? *record : NoRecord();
}

// While the manager is disabled the set is created but not registered; OnEnable does that later.
// The returned reference is to the current set, which can be replaced through itemPictures.
ItemPictures& ClothColorManager::Pictures() {
    if (!itemPictures) itemPictures = std::make_shared<ItemPictures>();
    if (isActiveAndEnabled()) RegisterPictures();
    return *itemPictures;
}

}  // namespace huck
