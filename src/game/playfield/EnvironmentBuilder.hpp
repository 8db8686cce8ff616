#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/StaticBatch.hpp"
#include "game/playfield/EnvironmentContent.hpp"
#include "game/playfield/PlayfieldMaterials.hpp"

namespace huck {

// The spectator bodies a fan is dressed with (the Fan's miniHumans), built facing +z: each one object
// whose pieces are merged into one mesh per material, at every detail.
std::vector<engine::Template> MakeSpectatorTemplates(std::shared_ptr<PlayfieldMaterials> materials);

// The stadium: field, markings, ground, fence, stands with seats, stairs and platforms, the stage
// with its scoreboard, and one Tribune over every fan. Every surface uses a shared material. The fixed
// parts' merged meshes go to (or, once made, come from) `merged`, shared by every stadium built from
// the same content and materials.
void BuildEnvironment(engine::GameObject& root, const EnvironmentContent& content,
                      const PlayfieldMaterials& materials, const std::vector<engine::Template>& spectators,
                      const std::shared_ptr<engine::StaticBatch::SharedMerge>& merged);

engine::Template MakeEnvironmentTemplate(std::shared_ptr<const EnvironmentContent> content,
                                         std::shared_ptr<PlayfieldMaterials> materials);

// Fireworks set off over a marker when a level is passed.
engine::Template MakeFireworksTemplate();

}  // namespace huck
