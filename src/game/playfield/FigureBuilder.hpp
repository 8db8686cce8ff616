#pragma once
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/playfield/FigureContent.hpp"
#include "game/playfield/PlayfieldMaterials.hpp"

namespace engine {
class AnimatorController;
}

namespace huck {

// What every stick figure is made from: the figure content, its animator controller and the shared
// materials of both sides.
struct FigureKit {
    FigureContent content;
    std::shared_ptr<const engine::AnimatorController> controller;
    std::shared_ptr<PlayfieldMaterials> materials;
};

// Builds the stick figure on `root` (feet at the root, facing +z): a rig of capsules with a sphere
// head under "body", the hand point "attach" on the right hand, the collider child "collider", the
// risk zone "perfect" (a trigger sphere tagged "Perfect", off until an opponent switches it on), dust
// at the feet, and the garments boots, shorts, gloves, tShirt and cap (hidden until an outfit shows
// them). One template serves both sides: `opponent` picks the side's tag, materials and isOpponent.
void BuildStickman(engine::GameObject& root, const FigureKit& kit, bool opponent);

engine::Template MakeStickmanTemplate(std::shared_ptr<const FigureKit> kit, bool opponent);

}  // namespace huck
