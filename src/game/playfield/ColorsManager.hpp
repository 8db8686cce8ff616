#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"

namespace huck {

class GameData;
struct PlayfieldMaterials;

// Repaints the environment in one of several colour themes. A theme is an index into parallel lists,
// one colour (or texture, or sky) per theme and painted material; every material is shared, so all
// objects that use it change at once. The theme is the saved GameData.ColorIndex, reduced modulo the
// number of themes (the length of stickmanColors), so the themes cycle.
//
// A material left null is not in this scene and is skipped; a list shorter than the number of themes
// breaks the content's promise and is reported (each time it is applied) and skipped; a manager
// without themes says so once and paints nothing.
class ColorsManager final : public engine::Component {
public:
    using Colors = std::vector<glm::vec4>;
    using MaterialPtr = std::shared_ptr<engine::Material>;

    Colors disk1Colors;
    MaterialPtr disk1Material;
    Colors disk2Colors;
    std::vector<std::shared_ptr<const engine::Texture>> disk2Texture;
    MaterialPtr disk2Material;
    MaterialPtr trailMaterial;  // painted with disk1Colors as its tint
    Colors fanatColors;
    MaterialPtr fanatMaterial;
    Colors fieldColors;
    MaterialPtr fieldMaterial;
    Colors groundColors;
    MaterialPtr groundMaterial;
    Colors opponentColors;  // not applied: the outfit colours paint the figures
    MaterialPtr opponentMaterial;
    Colors stickmanColors;  // not applied; its length is the number of themes
    MaterialPtr stickmanMaterial;
    Colors platformsColors;
    MaterialPtr platformMaterial;
    Colors sit1Colors;
    MaterialPtr sit1Material;
    Colors sit2Colors;
    MaterialPtr sit2Material;
    Colors stageColors;
    MaterialPtr stageMaterial;
    Colors stairsColors;
    MaterialPtr stairsMaterial;
    Colors startFinishColors;
    MaterialPtr startFinishMaterial;
    Colors stripesColors;
    MaterialPtr stripesMaterial;
    Colors zaborColors;
    MaterialPtr zaborMaterial;
    std::vector<std::shared_ptr<engine::SkyMaterial>> skyBoxes;
    engine::Ref<GameData> gameData;  // found at creation

    // One list of main colours and the material it paints, with the environment material's name.
    // In the order the theme paints them.
    struct PaintedList {
        Colors ColorsManager::*colors;
        MaterialPtr ColorsManager::*material;
        const char* colorsName;
        const char* materialName;
    };
    static std::span<const PaintedList> MainColorLists();

    void Awake() override;

    // Points the manager at the environment's shared materials (by their names).
    void BindMaterials(const PlayfieldMaterials& materials);

    int ThemeCount() const { return static_cast<int>(stickmanColors.size()); }
    // GameData.ColorIndex reduced modulo the number of themes.
    int CurrentColorIndex() const;
    // Applies the saved theme; the round controller calls it while setting up every level.
    void UpdateColors();
    void SetColorsTo(int index);
    // (CurrentColorIndex + 1) reduced modulo the count of disk1Colors.
    int CalculateNextColorIndex() const;
    glm::vec4 GetNextPlatformColor() const;

private:
    bool HasEntry(std::size_t count, int index, const char* list) const;
};

}  // namespace huck
