/*
 * Paints shared materials and the scene's sky with the entries stored at one theme index. The
 * lists must be filled (ColorThemeContent::ApplyTo) and the environment materials bound
 * (BindMaterials) before UpdateColors, which reduces the saved index and hands it to SetColorsTo.
 * The disc and trail are painted one by one, the other materials through the member pointers in
 * MainColorLists. HasEntry guards the list lookups, so a bad index ends in a log message and not
 * in a read past the end.
 */
#include "game/playfield/ColorsManager.hpp"

#include <array>
#include <string>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/PlayfieldMaterials.hpp"

namespace huck {
namespace {

constexpr const char* MODULE = "themes";

// Repeated subtraction as the rule states it (a negative index stays as it is and is refused later).
int ReduceModulo(int value, int count) {
    // With a count of 0 the loop would never end, so the value goes back as it is. Otherwise 7
    // with 3 themes runs 7, 4, 1.
    if (count <= 0) return value;
    while (value >= count) value -= count;
    return value;
}

}  // namespace

std::span<const ColorsManager::PaintedList> ColorsManager::MainColorLists() {
    using M = ColorsManager;
    // The material name is the key both in the theme JSON and in PlayfieldMaterials::environment,
    // so a new row also becomes a required member of every theme. The array size must match the
    // rows: a row too few would leave null member pointers. Being static, the table outlives the
    // span handed out.
    static const std::array<PaintedList, 11> lists = {{
        {&M::fanatColors, &M::fanatMaterial, "fanatColors", "fanat"},
        {&M::fieldColors, &M::fieldMaterial, "fieldColors", "field"},
        {&M::groundColors, &M::groundMaterial, "groundColors", "ground"},
        {&M::platformsColors, &M::platformMaterial, "platformsColors", "platform"},
        {&M::sit1Colors, &M::sit1Material, "sit1Colors", "sit1"},
        {&M::sit2Colors, &M::sit2Material, "sit2Colors", "sit2"},
        {&M::stageColors, &M::stageMaterial, "stageColors", "stage"},
        {&M::stairsColors, &M::stairsMaterial, "stairsColors", "stairs"},
        {&M::startFinishColors, &M::startFinishMaterial, "startFinishColors", "startFinish"},
        {&M::stripesColors, &M::stripesMaterial, "stripesColors", "stripes"},
        {&M::zaborColors, &M::zaborMaterial, "zaborColors", "zabor"},
    }};
    return lists;
}

void ColorsManager::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
}

void ColorsManager::BindMaterials(const PlayfieldMaterials& materials) {
    for (const PaintedList& list : MainColorLists()) {
        auto it = materials.environment.find(list.materialName);
        // A name that is not found clears the pointer, so a material from an earlier binding is no
        // longer painted.
        this->*list.material = it != materials.environment.end() ? it->second : nullptr;
    }
    stickmanMaterial = materials.player.body;
    opponentMaterial = materials.opponent.body;
}

int ColorsManager::CurrentColorIndex() const {
    // Without game data the first theme is used.
    const int saved = gameData ? gameData->ColorIndex() : 0;
    return ReduceModulo(saved, ThemeCount());
}

void ColorsManager::UpdateColors() { SetColorsTo(CurrentColorIndex()); }

bool ColorsManager::HasEntry(std::size_t count, int index, const char* list) const {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    engine::Log::Error(MODULE, std::string(list) + " has no entry for theme " + std::to_string(index) + " (" +
                                   std::to_string(count) + " entries): left as it is");
    return false;
}

// The index is taken as given, not reduced. Each material is tested before its list, so one that
// is not bound causes no log message.
void ColorsManager::SetColorsTo(int index) {
    if (stickmanColors.empty()) {
        engine::Log::Error(MODULE,
                           "no colour themes (stickmanColors is empty): the environment keeps its colours");
        return;
    }
    if (trailMaterial && HasEntry(disk1Colors.size(), index, "disk1Colors"))
        trailMaterial->SetColor("_TintColor", disk1Colors[static_cast<std::size_t>(index)]);
    if (disk1Material && HasEntry(disk1Colors.size(), index, "disk1Colors"))
        disk1Material->color = disk1Colors[static_cast<std::size_t>(index)];
    if (disk2Material && HasEntry(disk2Colors.size(), index, "disk2Colors"))
        disk2Material->color = disk2Colors[static_cast<std::size_t>(index)];
    if (disk2Material && HasEntry(disk2Texture.size(), index, "disk2Texture"))
        disk2Material->SetTexture("_MainTex", disk2Texture[static_cast<std::size_t>(index)]);
    for (const PaintedList& list : MainColorLists()) {
        const MaterialPtr& material = this->*list.material;
        const Colors& colors = this->*list.colors;
        if (material && HasEntry(colors.size(), index, list.colorsName))
            material->color = colors[static_cast<std::size_t>(index)];
    }
    // The sky is a render setting and not a bound material, so its list is checked on every call
    // that gets this far; a null entry keeps the current sky.
    if (HasEntry(skyBoxes.size(), index, "skyBoxes") && skyBoxes[static_cast<std::size_t>(index)])
        scene().GetSystem<engine::RenderSystem>().settings.skybox = skyBoxes[static_cast<std::size_t>(index)];
}

int ColorsManager::CalculateNextColorIndex() const {
    // With three themes and the last one current, 2 + 1 = 3 reduces to 0.
    return ReduceModulo(CurrentColorIndex() + 1, static_cast<int>(disk1Colors.size()));
}

glm::vec4 ColorsManager::GetNextPlatformColor() const {
    const int next = CalculateNextColorIndex();
    // White is the answer when the list has no entry for the next theme.
    if (!HasEntry(fieldColors.size(), next, "fieldColors")) return glm::vec4(1.0f);
    return fieldColors[static_cast<std::size_t>(next)];
}

}  // namespace huck
