#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace huck {

class Frisbee;
class GameInput;
class LineManager;
class SlowMotionManager;

// The scene's tuning of the throw, read from content (assets/tuning.json): one section per
// component, each member named as the component's field. A member left out keeps the field's
// construction default; every member given is range-checked, and an unknown member, a wrong type
// or a value out of range is an error that names the file, the member and the problem. Sections
// this reader does not know belong to other readers and are left alone.
class ThrowTuning {
public:
    static constexpr const char* FILE_NAME = "tuning.json";

    std::map<std::string, float> slowMotion;  // SlowMotionManager
    std::map<std::string, float> touch;       // GameInput
    std::map<std::string, float> aimLine;     // LineManager
    std::map<std::string, float> frisbee;     // Frisbee

    // Checks one parsed document. On failure returns nothing and appends messages naming `source`.
    static std::optional<ThrowTuning> Parse(const nlohmann::json& json, const std::string& source,
                                            std::vector<std::string>& errors);
    static std::optional<ThrowTuning> Load(const std::string& path, std::vector<std::string>& errors);
    // The shipped file in the content folder `assets`.
    static std::string DefaultPath(const std::string& assets);

    void Apply(SlowMotionManager& slowMotionManager) const;
    void Apply(GameInput& gameInput) const;
    void Apply(LineManager& lineManager) const;
    void Apply(Frisbee& frisbee) const;
};

}  // namespace huck
