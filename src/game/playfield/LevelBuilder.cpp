/*
 * Turns parsed level content into engine templates, each holding a build function that fills an
 * empty root object. A level template creates the spawn points and fireworks markers and hands its
 * Level the zone templates; the zones themselves appear later, when Level::SpawnZones instantiates
 * those. The build functions hold shared pointers to the content and the figure kit, so both live
 * as long as the templates do. The kit and its materials are dereferenced unchecked and must be
 * present.
 */
#include "game/playfield/LevelBuilder.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Level.hpp"
#include "game/playfield/MeshParts.hpp"
#include "game/playfield/Opponent.hpp"
#include "game/playfield/Stickman.hpp"
#include "game/playfield/Zone.hpp"

namespace huck {

namespace {

using engine::GameObject;
using engine::PrimitiveType;

// Padded obstacles in orange with dark bands, so they read as "keep away" from afar.
void BuildObstacle(GameObject& zone, const ObstacleContent& o, const PlayfieldMaterials& m, int index) {
    // The object's origin lies on the ground under the obstacle, so pads and colliders are raised
    // by half the height. The visible parts and the collider are set up separately from the same
    // size; a change to one shape has to be made in both.
    GameObject& go =
        AddChild(zone, "obstacle" + std::to_string(index), o.placement.position, o.placement.rotation);
    go.tag = GameData::ObstacleTag;
    const glm::vec3 s = o.size;
    switch (o.shape) {
        case ObstacleShape::Box: {
            AddMeshPart(go, "pad", PrimitiveType::Box, {0.0f, s.y * 0.5f, 0.0f}, s, m.obstacle, {}, true);
            // Bands at 30% and 70% of the height: for a height of 2 they sit at 0.6 and 1.4 and
            // are 0.2 thick. The extra 0.04 in width keeps their faces from coinciding with the
            // pad's, which would flicker.
            for (float f : {0.3f, 0.7f})
                AddMeshPart(go, "band", PrimitiveType::Box, {0.0f, s.y * f, 0.0f},
                            {s.x + 0.04f, s.y * 0.1f, s.z + 0.04f}, m.obstacleTrim);
            auto& box = go.AddComponent<engine::BoxCollider>();
            box.size = s;
            box.center = {0.0f, s.y * 0.5f, 0.0f};
            break;
        }
        case ObstacleShape::Cylinder: {
            // The cylinder mesh takes half the height as its y scale, while the capsule below
            // takes the full height. A height of 2 gives a mesh scale of 1 and a capsule height of
            // 2, both centred at 1.
            AddMeshPart(go, "pad", PrimitiveType::Cylinder, {0.0f, s.y * 0.5f, 0.0f}, {s.x, s.y * 0.5f, s.z},
                        m.obstacle, {}, true);
            for (float f : {0.25f, 0.55f, 0.85f})
                AddMeshPart(go, "band", PrimitiveType::Cylinder, {0.0f, s.y * f, 0.0f},
                            {s.x + 0.04f, s.y * 0.04f, s.z + 0.04f}, m.obstacleTrim);
            auto& capsule = go.AddComponent<engine::CapsuleCollider>();
            // Only x sets the radius, so a cylinder with a different z is drawn oval but collides
            // as a round one.
            capsule.radius = s.x * 0.5f;
            capsule.height = s.y;
            capsule.center = {0.0f, s.y * 0.5f, 0.0f};
            break;
        }
        case ObstacleShape::Cone: {
            AddMeshPart(go, "base", PrimitiveType::Box, {0.0f, 0.08f, 0.0f},
                        {s.x * 1.15f, 0.16f, s.z * 1.15f}, m.obstacleTrim);
            // The slab below reaches from 0 to 0.16, and lifting the cone by 0.1 sets its foot
            // into the slab.
            AddMeshPart(go, "cone", PrimitiveType::Cone, {0.0f, s.y * 0.5f + 0.1f, 0.0f}, s, m.obstacle, {},
                        true);
            AddMeshPart(go, "band", PrimitiveType::Cylinder, {0.0f, s.y * 0.55f, 0.0f},
                        {s.x * 0.5f, s.y * 0.06f, s.z * 0.5f}, m.lines);
            auto& capsule = go.AddComponent<engine::CapsuleCollider>();
            // A capsule cannot taper, so its radius is a compromise between the cone's wide foot
            // and its tip: a width of 1 gives 0.3 instead of the 0.5 at the foot.
            capsule.radius = s.x * 0.3f;
            capsule.height = s.y;
            capsule.center = {0.0f, s.y * 0.5f, 0.0f};
            break;
        }
    }
}

void BuildZone(GameObject& root, const ZoneContent& content, const FigureKit& kit) {
    Zone& zone = root.AddComponent<Zone>();
    GameObject& teammate = AddChild(root, "stickman", content.stickman.position, content.stickman.rotation);
    BuildStickman(teammate, kit, false);
    // Must follow BuildStickman, which puts the Stickman on the object.
    zone.stickman = teammate.GetComponent<Stickman>();

    GameObject& opponents = AddChild(root, "opponents", {0, 0, 0});
    zone.opponentsParent = &opponents.transform();
    int index = 0;
    for (const OpponentContent& o : content.opponents) {
        GameObject& figure = AddChild(opponents, "opponent" + std::to_string(index++), o.placement.position,
                                      o.placement.rotation);
        BuildStickman(figure, kit, true);
        Opponent& opponent = figure.AddComponent<Opponent>();
        opponent.isRunner = o.isRunner;
        opponent.isSideStepRight = o.isSideStepRight;
        opponent.isSideStepLeft = o.isSideStepLeft;
        // Switched off only after it is fully built. It still uses up a number, so the names of
        // the other opponents do not depend on who is active.
        if (!o.active) figure.SetActive(false);
    }
    index = 0;
    for (const ObstacleContent& o : content.obstacles) BuildObstacle(root, o, *kit.materials, index++);
}

}  // namespace

// The zone content is read again on each build, so it must not be changed while the template is in
// use.
engine::Template MakeZoneTemplate(std::shared_ptr<const ZoneContent> zone,
                                  std::shared_ptr<const FigureKit> kit) {
    return engine::Template(zone->name, [zone, kit](GameObject& root) { BuildZone(root, *zone, *kit); });
}

engine::Template MakeLevelTemplate(std::shared_ptr<const LevelContent> level,
                                   std::shared_ptr<const FigureKit> kit) {
    // The zone templates are made once per level template and shared by its copies.
    auto zoneTemplates = std::make_shared<std::vector<engine::Template>>();
    // at() throws on an unknown name; ParseLevelContent has already refused levels that contain
    // one. The content is copied for each entry, so a zone named twice gets two independent
    // templates.
    for (const std::string& name : level->zonesToSpawn)
        zoneTemplates->push_back(MakeZoneTemplate(std::make_shared<ZoneContent>(level->zones.at(name)), kit));
    return engine::Template(level->name, [level, kit, zoneTemplates](GameObject& root) {
        // The component is added first and its template fields are filled afterwards, so Awake,
        // which reads the spawn points and zone templates, must not run before this function has
        // returned.
        Level& l = root.AddComponent<Level>();
        GameObject& points = AddChild(root, "zonesSpawnPoints", {0, 0, 0});
        int index = 0;
        for (const ContentPlacement& p : level->zonesSpawnPoints) {
            GameObject& point =
                AddChild(points, "spawnPoint" + std::to_string(index++), p.position, p.rotation);
            // The order of the content list is kept, since entry i of zonesToSpawn belongs to
            // point i.
            l.zonesSpawnPoints.emplace_back(&point.transform());
        }
        l.zonesToSpawn = *zoneTemplates;
        GameObject& fireworks =
            AddChild(root, "fireworksSpawnPoints", level->fireworksSpawnPointsParent.position,
                     level->fireworksSpawnPointsParent.rotation);
        // Level::SpawnFireworks launches from the direct children of this transform, so nothing
        // but markers may be placed directly under it.
        l.fireworksSpawnPointsParent = &fireworks.transform();
        index = 0;
        for (const ContentPlacement& p : level->fireworksSpawnPoints) {
            GameObject& marker =
                AddChild(fireworks, "marker" + std::to_string(index++), p.position, p.rotation);
            // The mortar sits below the marker; only the marker itself is a launch point.
            AddMeshPart(marker, "mortar", PrimitiveType::Cylinder, {0.0f, 0.35f, 0.0f}, {0.7f, 0.35f, 0.7f},
                        kit->materials->launcher);
        }
    });
}

}  // namespace huck
