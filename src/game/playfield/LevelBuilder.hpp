#pragma once
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/playfield/FigureBuilder.hpp"
#include "game/playfield/LevelContent.hpp"

namespace huck {

// A zone template: the zone's teammate, its opponents under "opponents" (each a Stickman with an
// Opponent beside it) and its obstacles tagged "Obstackle".
engine::Template MakeZoneTemplate(std::shared_ptr<const ZoneContent> zone, std::shared_ptr<const FigureKit> kit);

// A level template: the Level with its spawn points, its zone templates in spawn-point order and the
// fireworks markers (each with a mortar of its own below it).
engine::Template MakeLevelTemplate(std::shared_ptr<const LevelContent> level, std::shared_ptr<const FigureKit> kit);

}  // namespace huck
