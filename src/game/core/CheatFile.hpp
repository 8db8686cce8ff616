#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scene;
}

namespace huck {

class CheatManager;

// A fault of a cheats file, with a message naming the file and the member.
class CheatFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cheat switches and values a tester keeps in a JSON file: one object whose members are the
// cheat manager's fields by name ("cheatInLevel": true, "level": 14, ...). Members left out keep the
// manager's defaults. Loading a file switches the cheats on unless it says "cheatsEnabled": false.
// Unknown members, values of the wrong kind and numbers out of range are faults: a cheat file is
// for testing, and a typo that silently did nothing would send the tester looking in the wrong place.
class CheatFile {
public:
    // Reads and checks the file; throws CheatFileError (the file missing or unreadable, not JSON, or
    // a member at fault).
    static CheatFile Load(const std::string& path);
    // Checks text as if read from `source`.
    static CheatFile Parse(const std::string& text, const std::string& source);

    // Sets the manager's fields to the file's values.
    void ApplyTo(CheatManager& cheats) const;
    // The same on the scene's cheat manager; false when the scene has none.
    bool ApplyTo(engine::Scene& scene) const;

    // The names of the members a file may hold, in the manager's order.
    static std::vector<std::string> MemberNames();

private:
    std::vector<std::pair<std::size_t, int>> values_;  // member table index, value (a switch as 0 or 1)
};

}  // namespace huck
