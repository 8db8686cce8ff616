/*
 * Turns a folder of JSON files into a checked CameraContent and later copies that content onto a
 * GameCamera. LoadCameraContent reads camera.json, follows the preset names in it to further files
 * that ParseCameraProfile handles, and collects overrides through two tables that pair a name with
 * a GameCamera field. A MemberReader for each checked object appends messages to the caller's
 * error list and remembers that something failed, so a load goes on after a bad member and can
 * report several mistakes at once. Content is returned if nothing failed; ApplyTo then uses the
 * same two tables to write the overrides.
 */
#include "game/camera/CameraContent.hpp"

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "game/camera/GameCamera.hpp"

namespace huck {

using nlohmann::json;

namespace {

// Upper bound for values without a limit. Number refuses infinite input before a range is tested,
// so the closed bracket at INF lets no infinity through.
constexpr float INF = std::numeric_limits<float>::infinity();

std::string Quote(const std::string& member) { return "member '" + member + "'"; }

// What is wrong with a number that must lie in [min, max] (or (min, max] when `openMin`), or nothing.
std::string OutsideRange(float number, float min, float max, bool openMin) {
    // An empty string means the number is in range. With openMin the minimum itself is refused: 0
    // against 0 and 179 gives "0 is outside (0, 179]", while without it 0 passes.
    if (number >= min && number <= max && !(openMin && number == min)) return {};
    std::ostringstream what;
    what << number << " is outside " << (openMin ? "(" : "[") << min << ", " << max << "]";
    return what.str();
}

// Reads members of one content object; every message names the file and the member.
class MemberReader {
public:
    // Keeps references to the object and the error list, so both must outlive the reader; the
    // source name is its own copy.
    MemberReader(const json& object, std::string source, std::vector<std::string>& errors)
        : object_(object), source_(std::move(source)), errors_(errors) {}

    // Marks the reader as failed for good: nothing sets ok_ back to true, so one error in an
    // object spoils its whole result.
    void Error(const std::string& member, const std::string& what) {
        errors_.push_back(source_ + ": " + Quote(member) + ": " + what);
        ok_ = false;
    }
    bool ok() const { return ok_; }

    // Unknown members are typos in designer data: each one is an error.
    void RejectUnknown(const std::vector<std::string>& known) {
        // A member newly read by a caller must also be added to the list it passes here, or files
        // that use it are refused.
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool found = false;
            for (const std::string& k : known) found = found || k == it.key();
            if (!found) Error(it.key(), "unknown member");
        }
    }

    // Returns a pointer into the object, or null if the member is absent. Absence is an error for
    // required members alone, and it is reported here, so callers just stop on null.
    const json* Find(const std::string& member, bool required, const char* expected) {
        const auto it = object_.find(member);
        if (it == object_.end()) {
            if (required) Error(member, std::string("missing (") + expected + " is expected)");
            return nullptr;
        }
        return &*it;
    }

    // Checks type and finiteness but not the range, which Float and ReadOverrides test afterwards.
    // The output is written on success only.
    bool Number(const json& value, const std::string& member, float& out) {
        if (!value.is_number()) {
            Error(member, std::string("is ") + value.type_name() + ", a number is expected");
            return false;
        }
        // A value such as 1e39 fits a double but becomes infinity as a float, which the next check
        // turns into an error.
        const float number = static_cast<float>(value.get<double>());
        if (!std::isfinite(number)) {
            Error(member, value.dump() + " is out of range");
            return false;
        }
        out = number;
        return true;
    }

    // If the member is missing, mistyped or out of range, the output keeps its earlier value; this
    // is how optional members keep their defaults.
    void Float(const std::string& member, float& out, bool required, float min, float max,
               bool openMin = false) {
        const json* value = Find(member, required, "a number");
        float number = 0.0f;
        if (!value || !Number(*value, member, number)) return;
        if (const std::string problem = OutsideRange(number, min, max, openMin); !problem.empty()) {
            Error(member, problem);
            return;
        }
        out = number;
    }

    // Fills a local vector first, so a bad third component does not leave the output half written.
    bool Vec3(const json& value, const std::string& member, glm::vec3& out) {
        if (!value.is_array() || value.size() != 3) {
            Error(member, std::string("is ") +
                              (value.is_array() ? "an array of " + std::to_string(value.size())
                                                : std::string(value.type_name())) +
                              ", [x, y, z] is expected");
            return false;
        }
        glm::vec3 v{0.0f};
        // Components are reported under names such as "cameraAimPos[1]", and the first bad one
        // ends the loop, so one vector yields at most one message.
        for (int i = 0; i < 3; ++i)
            if (!Number(value[static_cast<std::size_t>(i)], member + "[" + std::to_string(i) + "]", v[i]))
                return false;
        out = v;
        return true;
    }

    // A 3-vector member; `check` returns what is wrong with it, or nothing.
    void Vec3(const std::string& member, glm::vec3& out, bool required,
              const std::function<std::string(const glm::vec3&)>& check = {}) {
        const json* value = Find(member, required, "[x, y, z]");
        glm::vec3 v{0.0f};
        if (!value || !Vec3(*value, member, v)) return;
        // An empty std::function tests false, so vectors without a rule of their own skip this
        // step.
        if (check) {
            const std::string problem = check(v);
            if (!problem.empty()) {
                Error(member, problem);
                return;
            }
        }
        out = v;
    }

    const std::string* String(const std::string& member) {
        const json* value = Find(member, true, "a preset name");
        if (!value) return nullptr;
        if (!value->is_string()) {
            Error(member, std::string("is ") + value->type_name() + ", a preset name is expected");
            return nullptr;
        }
        // Points into the parsed document rather than to a copy, so it may be used only while that
        // document is alive and unchanged.
        return &value->get_ref<const std::string&>();
    }

private:
    const json& object_;
    std::string source_;
    std::vector<std::string>& errors_;
    // Kept apart from errors_, which is shared with other readers and may already hold messages
    // about other objects, so its being empty or not says nothing certain about this one.
    bool ok_ = true;
};

// Both limits are strict: (0, 8, -13) passes, while (0, 0, -13) and (0, 8, 0) do not.
std::string AboveAndBehind(const glm::vec3& v) {
    if (v.y > 0.0f && v.z < 0.0f) return {};
    return "must lie above (y > 0) and behind (z < 0) what the camera frames";
}

// The construction defaults of GameCamera a scene may override, with the values that make sense.
struct FloatTuning {
    const char* name;
    // A pointer to member, so a row can name a field before any camera is at hand; ApplyTo joins
    // it to an object with camera.*tuning.field.
    float GameCamera::*field;
    float min, max;
    bool openMin;
};
// ReadOverrides looks names up here to validate them and ApplyTo looks them up again to store the
// values, so one new row makes another float overridable. Names must stay unique across both
// tables, because each key is tried against both.
const FloatTuning FLOAT_TUNINGS[] = {
    {"cameraFollowFov", &GameCamera::cameraFollowFov, 0.0f, 179.0f, true},
    {"cameraThrowFov", &GameCamera::cameraThrowFov, 0.0f, 179.0f, true},
    {"cameraPreThrowFov", &GameCamera::cameraPreThrowFov, 0.0f, 179.0f, true},
    {"fovChangeToThrowTimer", &GameCamera::fovChangeToThrowTimer, 0.0f, INF, false},
    {"fovChangeToFollowTimer", &GameCamera::fovChangeToFollowTimer, 0.0f, INF, false},
    {"fovChangeToFollowHardTimer", &GameCamera::fovChangeToFollowHardTimer, 0.0f, INF, false},
    {"fovChangeToPreThrowTimer", &GameCamera::fovChangeToPreThrowTimer, 0.0f, INF, false},
    {"maxXOffset", &GameCamera::maxXOffset, 0.0f, INF, false},
    {"maxXOffsetCharPos", &GameCamera::maxXOffsetCharPos, 0.0f, INF, true},
    {"followStickmanLerpCoeff", &GameCamera::followStickmanLerpCoeff, 0.0f, 1.0f, false},
    {"stackedDistance", &GameCamera::stackedDistance, 0.0f, INF, true},
    {"lookAtIncrementSpeed", &GameCamera::lookAtIncrementSpeed, 0.0f, INF, false},
    {"lookAtDelay", &GameCamera::lookAtDelay, 0.0f, INF, false},
    {"switchAttachingTimer", &GameCamera::switchAttachingTimer, 0.0f, INF, false},
    {"switchToAimingTimer", &GameCamera::switchToAimingTimer, 0.0f, INF, false},
};
// Vector overrides have no range: three finite numbers are enough.
struct VectorTuning {
    const char* name;
    glm::vec3 GameCamera::*field;
};
const VectorTuning VECTOR_TUNINGS[] = {
    {"cameraFollowPos", &GameCamera::cameraFollowPos},
    {"cameraFollowRot", &GameCamera::cameraFollowRot},
    {"cameraPreThrowPosLeft", &GameCamera::cameraPreThrowPosLeft},
    {"cameraPreThrowPosRight", &GameCamera::cameraPreThrowPosRight},
    {"cameraPreThrowRotLeft", &GameCamera::cameraPreThrowRotLeft},
    {"cameraPreThrowRotRight", &GameCamera::cameraPreThrowRotRight},
    {"cameraFrisbeeLookAtOffsetGeneral", &GameCamera::cameraFrisbeeLookAtOffsetGeneral},
    {"cameraWinPos", &GameCamera::cameraWinPos},
    {"levelPassedRot", &GameCamera::levelPassedRot},
};

bool ReadOverrides(const json& overrides, const std::string& source, CameraContent& content,
                   std::vector<std::string>& errors) {
    // A second reader for the nested object, with its own ok flag. Failures here do not mark the
    // caller's reader, so they travel back as the return value.
    MemberReader reader(overrides, source, errors);
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        // The prefix serves the messages; the stored name is the bare key, because ApplyTo
        // compares it with the table names.
        const std::string member = "overrides." + it.key();
        bool known = false;
        for (const FloatTuning& tuning : FLOAT_TUNINGS) {
            if (it.key() != tuning.name) continue;
            // Set before the value is checked, so a bad value under a known name is not reported a
            // second time as unknown.
            known = true;
            float value = 0.0f;
            if (!reader.Number(*it, member, value)) break;
            if (const std::string problem = OutsideRange(value, tuning.min, tuning.max, tuning.openMin);
                !problem.empty()) {
                reader.Error(member, problem);
                break;
            }
            content.floatOverrides.emplace_back(it.key(), value);
        }
        for (const VectorTuning& tuning : VECTOR_TUNINGS) {
            if (it.key() != tuning.name) continue;
            known = true;
            glm::vec3 value{0.0f};
            if (reader.Vec3(*it, member, value)) content.vectorOverrides.emplace_back(it.key(), value);
        }
        if (!known) reader.Error(member, "not a camera value a scene may set");
    }
    return reader.ok();
}

// True means that the output holds a JSON object. After false it may still hold some other JSON
// value, such as an array, so callers must not use it.
bool ReadJsonFile(const std::string& path, json& out, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be opened");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // Catching the common base json::exception also covers a number too large for a double,
        // such as 1e400, which the library reports as out of range and not as a syntax error.
        out = json::parse(text.str());
    } catch (const json::exception& e) {
        errors.push_back(path + ": not valid JSON: " + e.what());
        return false;
    }
    if (!out.is_object()) {
        errors.push_back(path + ": top level is " + std::string(out.type_name()) + ", an object is expected");
        return false;
    }
    return true;
}

}  // namespace

// Starts from the defaults of CameraProfile and replaces those the object names, so {} gives the
// default preset. An error drops the whole profile, not just the bad member.
std::optional<CameraProfile> ParseCameraProfile(const json& object, const std::string& source,
                                                std::vector<std::string>& errors) {
    // ReadJsonFile makes the same check, but this function can also be called directly with any
    // JSON value.
    if (!object.is_object()) {
        errors.push_back(source + ": top level is " + std::string(object.type_name()) +
                         ", an object is expected");
        return std::nullopt;
    }
    CameraProfile profile;
    MemberReader reader(object, source, errors);
    reader.RejectUnknown({"cameraFrisbeeFollowPos", "maxFrisbeeXOffset", "maxFrisbeeXOffsetCharPos",
                          "cameraFollowSpeed", "followFrisbeeLookAtCoeff", "followFrisbeeLookAtCoeffMax",
                          "lookAtIncrementSpeed"});
    reader.Vec3("cameraFrisbeeFollowPos", profile.cameraFrisbeeFollowPos, false, AboveAndBehind);
    reader.Float("maxFrisbeeXOffset", profile.maxFrisbeeXOffset, false, 0.0f, INF);
    reader.Float("maxFrisbeeXOffsetCharPos", profile.maxFrisbeeXOffsetCharPos, false, 0.0f, INF, true);
    reader.Float("cameraFollowSpeed", profile.cameraFollowSpeed, false, 0.0f, INF, true);
    reader.Float("followFrisbeeLookAtCoeff", profile.followFrisbeeLookAtCoeff, false, 0.0f, 1.0f);
    reader.Float("followFrisbeeLookAtCoeffMax", profile.followFrisbeeLookAtCoeffMax, false, 0.0f, 1.0f);
    reader.Float("lookAtIncrementSpeed", profile.lookAtIncrementSpeed, false, 0.0f, INF);
    if (!reader.ok()) return std::nullopt;
    return profile;
}

std::optional<CameraContent> LoadCameraContent(const std::string& folder, int feverQualities,
                                               std::vector<std::string>& errors) {
    const std::string source = folder + "/camera.json";
    json root;
    if (!ReadJsonFile(source, root, errors)) return std::nullopt;

    CameraContent content;
    MemberReader reader(root, source, errors);
    reader.RejectUnknown({"cameraAimPos", "cameraAimRot", "rigidbodyDrag", "OrdinarCamProfile",
                          "FinalCamProfileLeft", "FinalCamProfileRight", "FinalCamProfileMiddle",
                          "FeverCamProfile", "overrides"});
    reader.Vec3("cameraAimPos", content.cameraAimPos, true, AboveAndBehind);
    // Only the pitch is limited, with 0 and 90 themselves excluded; yaw and roll may be any finite
    // number.
    reader.Vec3("cameraAimRot", content.cameraAimRot, true, [](const glm::vec3& v) {
        return v.x > 0.0f && v.x < 90.0f ? std::string()
                                         : std::string("the pitch must look down, in (0, 90)");
    });
    reader.Float("rigidbodyDrag", content.rigidbodyDrag, true, 0.0f, INF, true);

    // Presets are read once each, so two references to one name share one preset.
    std::map<std::string, std::shared_ptr<CameraProfile>> loaded;
    // Gives the shared preset for a name, loading it on first use. A file that fails leaves its
    // own messages plus one for the member of camera.json that named it, so both ends of the
    // broken reference can be found.
    auto preset = [&](const std::string& member, const std::string& name) -> std::shared_ptr<CameraProfile> {
        if (auto it = loaded.find(name); it != loaded.end()) return it->second;
        // A name is a bare file stem: a slash or backslash would lead away from the profiles
        // folder itself, and an empty name would ask for ".json".
        if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
            reader.Error(member, "\"" + name + "\" is not a preset name");
            return nullptr;
        }
        const std::string path = folder + "/profiles/" + name + ".json";
        json file;
        if (!ReadJsonFile(path, file, errors)) {
            reader.Error(member, "preset \"" + name + "\" could not be read");
            return nullptr;
        }
        std::optional<CameraProfile> profile = ParseCameraProfile(file, path, errors);
        if (!profile) {
            reader.Error(member, "preset \"" + name + "\" is not valid");
            return nullptr;
        }
        // Only presets that loaded are remembered, so a broken one named twice is read and
        // reported twice. Sharing also means that a run-time write to followFrisbeeLookAtCoeff
        // shows under each member that names this preset.
        return loaded[name] = std::make_shared<CameraProfile>(*profile);
    };
    auto single = [&](const char* member, std::shared_ptr<CameraProfile>& out) {
        if (const std::string* name = reader.String(member)) out = preset(member, *name);
    };
    single("OrdinarCamProfile", content.OrdinarCamProfile);
    single("FinalCamProfileLeft", content.FinalCamProfileLeft);
    single("FinalCamProfileRight", content.FinalCamProfileRight);
    single("FinalCamProfileMiddle", content.FinalCamProfileMiddle);

    if (const json* fever = reader.Find("FeverCamProfile", true, "an array of preset names")) {
        if (!fever->is_array()) {
            reader.Error("FeverCamProfile",
                         std::string("is ") + fever->type_name() + ", an array of preset names is expected");
        } else if (static_cast<int>(fever->size()) < feverQualities) {
            // With three qualities, two names are refused, while four are accepted and all four
            // are loaded.
            reader.Error("FeverCamProfile", "holds " + std::to_string(fever->size()) +
                                                " presets; every fever throw "
                                                "quality from 1 to " +
                                                std::to_string(feverQualities) + " needs one");
        } else {
            for (std::size_t i = 0; i < fever->size(); ++i) {
                const std::string member = "FeverCamProfile[" + std::to_string(i) + "]";
                if (!(*fever)[i].is_string()) {
                    reader.Error(
                        member, std::string("is ") + (*fever)[i].type_name() + ", a preset name is expected");
                    // Skipping an entry moves later presets down by one index, but the error just
                    // recorded keeps this content from being returned.
                    continue;
                }
                // A preset that failed is appended as null; here too the recorded error stops the
                // list from reaching a camera.
                content.FeverCamProfile.push_back(preset(member, (*fever)[i].get<std::string>()));
            }
        }
    }

    bool overridesOk = true;
    if (const json* overrides = reader.Find("overrides", false, "an object")) {
        if (overrides->is_object())
            overridesOk = ReadOverrides(*overrides, source, content, errors);
        else
            reader.Error("overrides",
                         std::string("is ") + overrides->type_name() + ", an object is expected");
    }

    // Both flags are needed because the overrides had a separate reader. Content is handed over
    // whole or not at all.
    if (!reader.ok() || !overridesOk) return std::nullopt;
    return content;
}

// Copies the shared pointers, not the presets, so cameras given the same content work on the same
// CameraProfile objects. GameCamera fields without an override keep the values they had.
void CameraContent::ApplyTo(GameCamera& camera) const {
    camera.cameraAimPos = cameraAimPos;
    camera.cameraAimRot = cameraAimRot;
    camera.OrdinarCamProfile = OrdinarCamProfile;
    camera.FinalCamProfileLeft = FinalCamProfileLeft;
    camera.FinalCamProfileRight = FinalCamProfileRight;
    camera.FinalCamProfileMiddle = FinalCamProfileMiddle;
    camera.FeverCamProfile = FeverCamProfile;
    camera.CamProfile = OrdinarCamProfile;
    // Loading has already matched each name to a row; a pair added by other code under an unknown
    // name would be ignored silently.
    for (const auto& [name, value] : floatOverrides)
        for (const FloatTuning& tuning : FLOAT_TUNINGS)
            if (name == tuning.name) camera.*tuning.field = value;
    for (const auto& [name, value] : vectorOverrides)
        for (const VectorTuning& tuning : VECTOR_TUNINGS)
            if (name == tuning.name) camera.*tuning.field = value;
}

}  // namespace huck
