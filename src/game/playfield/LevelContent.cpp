/*
 * Reads level templates and the level lists from JSON into plain structures and checks them on the
 * way. The helpers fill an output object and report mistakes to a ContentReader together with the
 * path of the faulty member. They carry on after most mistakes, so one run can show an author
 * several of them. Half-read data never gets out: the two parse functions look at the reader at
 * the end and return either the complete result or nothing plus the messages.
 */
#include "game/playfield/LevelContent.hpp"

#include "game/playfield/ContentJson.hpp"

namespace huck {

using nlohmann::json;

namespace {

// Builds the path used in messages, counting from zero: "zones.a.opponents" and 2 give
// "zones.a.opponents[2]".
std::string At(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// The position is required and the rotation optional. Without one the value already in the output
// stays, which is how an opponent keeps his default yaw of 180.
void ReadPlacement(ContentReader& r, const json& obj, const std::string& path, ContentPlacement& out) {
    r.Vec3(obj, "position", path, out.position, true);
    r.Vec3(obj, "rotation", path, out.rotation, false);
}

void ReadOpponent(ContentReader& r, const json& obj, const std::string& path, OpponentContent& out) {
    if (!obj.is_object()) {
        r.Error(path, "an object is expected");
        return;
    }
    ReadPlacement(r, obj, path, out.placement);
    r.Bool(obj, "isRunner", path, out.isRunner);
    r.Bool(obj, "isSideStepRight", path, out.isSideStepRight);
    r.Bool(obj, "isSideStepLeft", path, out.isSideStepLeft);
    r.Bool(obj, "active", path, out.active);
}

void ReadObstacle(ContentReader& r, const json& obj, const std::string& path, ObstacleContent& out) {
    if (!obj.is_object()) {
        r.Error(path, "an object is expected");
        return;
    }
    // An obstacle without a shape is a box. An unknown shape is reported, but reading goes on so
    // that mistakes in the placement and size show up in the same run.
    std::string shape = "box";
    r.String(obj, "shape", path, shape, false);
    if (shape == "box")
        out.shape = ObstacleShape::Box;
    else if (shape == "cylinder")
        out.shape = ObstacleShape::Cylinder;
    else if (shape == "cone")
        out.shape = ObstacleShape::Cone;
    else
        r.Error(path + ".shape", "'" + shape + "' is not one of box, cylinder, cone");
    ReadPlacement(r, obj, path, out.placement);
    // The extents are tested only if the size could be read, so a missing size is not reported
    // twice. Zero is refused too: (1, 0, 1) is an error.
    if (r.Vec3(obj, "size", path, out.size, true) && (out.size.x <= 0 || out.size.y <= 0 || out.size.z <= 0))
        r.Error(path + ".size", "every extent must be positive");
}

void ReadZone(ContentReader& r, const json& obj, const std::string& path, ZoneContent& out) {
    const json* stickman = nullptr;
    // Read as optional so that a missing teammate gets the clearer message below. If the member
    // exists but could not be read, no message is added here.
    if (!r.Object(obj, "stickman", path, stickman, false)) {
        if (!obj.contains("stickman")) r.Error(path, "the zone has no teammate (member 'stickman')");
    } else {
        ReadPlacement(r, *stickman, path + ".stickman", out.stickman);
    }
    const json* opponents = nullptr;
    if (r.Array(obj, "opponents", path, opponents, false)) {
        for (std::size_t i = 0; i < opponents->size(); ++i) {
            OpponentContent o;
            ReadOpponent(r, (*opponents)[i], At(path + ".opponents", i), o);
            // Added even if reading it failed; the recorded error makes ParseLevelContent discard
            // the whole level.
            out.opponents.push_back(o);
        }
    }
    const json* obstacles = nullptr;
    if (r.Array(obj, "obstacles", path, obstacles, false)) {
        for (std::size_t i = 0; i < obstacles->size(); ++i) {
            ObstacleContent o;
            ReadObstacle(r, (*obstacles)[i], At(path + ".obstacles", i), o);
            out.obstacles.push_back(o);
        }
    }
}

// Reads a list at the top level of the file, hence the empty parent path. Entries that are not
// objects are reported and left out, so a single bad spawn point also makes the count check in
// ParseLevelContent fail.
void ReadPlacementList(ContentReader& r, const json& parent, const std::string& key, std::vector<ContentPlacement>& out,
                       bool required) {
    const json* arr = nullptr;
    if (!r.Array(parent, key, "", arr, required)) return;
    for (std::size_t i = 0; i < arr->size(); ++i) {
        const json& e = (*arr)[i];
        if (!e.is_object()) {
            r.Error(At(key, i), "an object with a position is expected");
            continue;
        }
        ContentPlacement p;
        ReadPlacement(r, e, At(key, i), p);
        out.push_back(p);
    }
}

}  // namespace

std::optional<LevelContent> ParseLevelContent(const json& j, const std::string& source, int expectedZones,
                                              std::vector<std::string>& errors) {
    LevelContent level;
    // Until a proper name is found, the source stands in for it in messages.
    level.name = source;
    if (!j.is_object()) {
        // Written straight to the caller's list, as the reader does not exist yet.
        errors.push_back(source + ": a level template must be a JSON object");
        return std::nullopt;
    }
    // The name is looked up ahead of the other members because the reader needs it for its message
    // prefix. The required read below then reports a name that is missing or not a string.
    if (auto it = j.find("name"); it != j.end() && it->is_string()) level.name = it->get<std::string>();
    // Every message names the template and its file.
    ContentReader named("level template '" + level.name + "' (" + source + ")");
    named.String(j, "name", "", level.name, true);

    const json* zones = nullptr;
    if (named.Object(j, "zones", "", zones, true)) {
        for (auto it = zones->begin(); it != zones->end(); ++it) {
            ZoneContent z;
            z.name = it.key();
            const std::string path = "zones." + it.key();
            if (!it->is_object()) {
                named.Error(path, "a zone object is expected");
                continue;
            }
            ReadZone(named, *it, path, z);
            // The key is copied before the zone is moved from, because a pair initialises its
            // first member before its second.
            level.zones.emplace(z.name, std::move(z));
        }
    }
    ReadPlacementList(named, j, "zonesSpawnPoints", level.zonesSpawnPoints, true);
    named.StringList(j, "zonesToSpawn", "", level.zonesToSpawn, true);
    // MakeLevelTemplate looks these names up with at(), which would throw for a name that gets
    // past this check.
    for (std::size_t i = 0; i < level.zonesToSpawn.size(); ++i) {
        if (!level.zones.count(level.zonesToSpawn[i]))
            named.Error(At("zonesToSpawn", i), "names no zone of 'zones': '" + level.zonesToSpawn[i] + "'");
    }
    // Only too few entries are an error. With 5 spawn points, 4 names are refused, while a sixth
    // name passes and is never placed.
    if (level.zonesToSpawn.size() < level.zonesSpawnPoints.size()) {
        named.Error("zonesToSpawn", "holds " + std::to_string(level.zonesToSpawn.size()) +
                                        " entries, fewer than the " +
                                        std::to_string(level.zonesSpawnPoints.size()) + " zonesSpawnPoints");
    }
    // Checked apart from the comparison above, since two lists of equal length can still have the
    // wrong number of zones.
    if (static_cast<int>(level.zonesSpawnPoints.size()) != expectedZones) {
        named.Error("zonesSpawnPoints", "holds " + std::to_string(level.zonesSpawnPoints.size()) +
                                            " zones; every level has " + std::to_string(expectedZones));
    }
    const json* fireworks = nullptr;
    if (named.Object(j, "fireworksSpawnPointsParent", "", fireworks, false))
        ReadPlacement(named, *fireworks, "fireworksSpawnPointsParent", level.fireworksSpawnPointsParent);
    ReadPlacementList(named, j, "fireworksSpawnPoints", level.fireworksSpawnPoints, false);

    if (!named.ok()) {
        // Appended, so messages from files read earlier stay in the list.
        errors.insert(errors.end(), named.errors().begin(), named.errors().end());
        return std::nullopt;
    }
    return level;
}

std::optional<LevelListContent> ParseLevelList(const json& j, const std::string& source,
                                               std::vector<std::string>& errors) {
    ContentReader r(source);
    LevelListContent list;
    if (!j.is_object()) {
        r.Error("", "a JSON object is expected");
    } else {
        r.StringList(j, "easyLevelPrefabs", "", list.easyLevelPrefabs, true);
        r.StringList(j, "levelPrefabs", "", list.levelPrefabs, true);
        // A missing list has already been reported by StringList, so only a list that is present
        // but empty gets this message.
        if (j.contains("easyLevelPrefabs") && list.easyLevelPrefabs.empty())
            r.Error("easyLevelPrefabs", "needs at least one level template");
        if (j.contains("levelPrefabs") && list.levelPrefabs.empty())
            r.Error("levelPrefabs", "needs at least one level template");
    }
    if (!r.ok()) {
        errors.insert(errors.end(), r.errors().begin(), r.errors().end());
        return std::nullopt;
    }
    return list;
}

}  // namespace huck
