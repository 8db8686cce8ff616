#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.hpp"
#include "game/shop/OutfitMaterials.hpp"

namespace huck {

struct EnvironmentContent;
struct FigureContent;

// The shared materials of one side's figures, which the outfit colours repaint.
using TeamMaterials = OutfitMaterials;

// Every shared material the playfield paints with. The environment materials are the ones the colour
// themes repaint (by the names of EnvironmentMaterialNames); the others keep their colours.
struct PlayfieldMaterials {
    std::map<std::string, std::shared_ptr<engine::Material>> environment;
    std::shared_ptr<engine::Material> lines;         // field lines and lettering
    std::shared_ptr<engine::Material> screen;        // the scoreboard face
    std::shared_ptr<engine::Material> obstacle;      // obstacle padding
    std::shared_ptr<engine::Material> obstacleTrim;  // its hazard bands
    std::shared_ptr<engine::Material> launcher;      // fireworks mortars
    std::vector<std::shared_ptr<engine::Material>> fanSkins;
    std::vector<std::shared_ptr<engine::Material>> crowdAccents;  // scarves, flags, caps in the crowd
    TeamMaterials player, opponent;

    // The material of that name; asserts that it exists.
    const std::shared_ptr<engine::Material>& Environment(const std::string& name) const;

    // A side's figure materials of their own, in the figure's default colours.
    static TeamMaterials CreateTeam(const FigureContent& figure, bool opponent);

    static std::shared_ptr<PlayfieldMaterials> Create(const EnvironmentContent& environment,
                                                      const FigureContent& figure);
};

}  // namespace huck
