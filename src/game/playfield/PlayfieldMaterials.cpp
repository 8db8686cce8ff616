/*
 * Creates the materials that figures and stadium parts share by pointer. Create fills the named
 * environment map, then the fixed materials, then one set per side through CreateTeam. Colours
 * come from the environment content where it names them and from defaults otherwise.
 */
#include "game/playfield/PlayfieldMaterials.hpp"

#include <cassert>

#include "game/playfield/EnvironmentContent.hpp"
#include "game/playfield/FigureContent.hpp"

namespace huck {

namespace {

TeamMaterials MakeTeam(const glm::vec4& bodyColor, const glm::vec4& garmentColor) {
    // Each call makes two new materials, the garment colour and a darker shade at 0.7 of it (a
    // channel of 0.8 becomes 0.56). Calling it once per garment lets one garment be repainted
    // without changing the others.
    auto pair = [&] {
        return std::vector<std::shared_ptr<engine::Material>>{engine::Material::Create(garmentColor),
                                                              engine::Material::Create(garmentColor * 0.7f)};
    };
    TeamMaterials t;
    t.body = engine::Material::Create(bodyColor);
    t.boots = pair();
    t.shorts = pair();
    t.tShirt = pair();
    t.gloves = pair();
    t.cap = pair();
    return t;
}

}  // namespace

// The name must be one of EnvironmentMaterialNames, since Create fills the map from that list. The
// reference points into the map, so it must not outlive this object.
const std::shared_ptr<engine::Material>& PlayfieldMaterials::Environment(const std::string& name) const {
    auto it = environment.find(name);
    assert(it != environment.end() && "no environment material of that name");
    return it->second;
}

std::shared_ptr<PlayfieldMaterials> PlayfieldMaterials::Create(const EnvironmentContent& env,
                                                               const FigureContent& figure) {
    auto m = std::make_shared<PlayfieldMaterials>();
    // Every listed name gets an entry, white if the content has no colour for it, so a lookup by a
    // listed name succeeds after Create.
    for (const std::string& name : EnvironmentMaterialNames()) {
        auto it = env.colors.find(name);
        m->environment[name] =
            engine::Material::Create(it != env.colors.end() ? it->second : glm::vec4(1.0f));
    }
    // These materials can also take a colour from the content, but they are kept in their own
    // fields, not in the environment map.
    auto color = [&](const char* name, glm::vec4 fallback) {
        auto it = env.colors.find(name);
        return engine::Material::Create(it != env.colors.end() ? it->second : fallback);
    };
    m->lines = color("lines", {0.97f, 0.98f, 1.0f, 1.0f});
    m->screen = color("screen", {0.08f, 0.1f, 0.16f, 1.0f});
    m->obstacle = color("obstacle", {1.0f, 0.55f, 0.1f, 1.0f});
    m->obstacleTrim = color("obstacleTrim", {0.15f, 0.15f, 0.18f, 1.0f});
    m->launcher = color("launcher", {0.25f, 0.25f, 0.3f, 1.0f});
    m->fanSkins = {color("skin1", {0.98f, 0.8f, 0.65f, 1.0f}), color("skin2", {0.78f, 0.56f, 0.4f, 1.0f}),
                   color("skin3", {0.45f, 0.3f, 0.2f, 1.0f})};
    m->crowdAccents = {color("crowdAccent1", {1.0f, 1.0f, 1.0f, 1.0f}),
                       color("crowdAccent2", {1.0f, 0.85f, 0.1f, 1.0f}),
                       color("crowdAccent3", {0.15f, 0.2f, 0.3f, 1.0f})};
    // Two separate sets, so repainting one side's outfit leaves the other side as it was.
    m->player = CreateTeam(figure, false);
    m->opponent = CreateTeam(figure, true);
    return m;
}

TeamMaterials PlayfieldMaterials::CreateTeam(const FigureContent& figure, bool opponent) {
    return MakeTeam(opponent ? figure.opponentBodyColor : figure.playerBodyColor, figure.garmentColor);
}

}  // namespace huck
