#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"

namespace engine {

// Named clips and controllers, loaded from content JSON or added from code. A file looks like
//
//   { "clips": [ { "name": "Throw", "length": 0.8, "loop": false,
//                  "tracks": [ { "path": "Hips/ArmR", "property": "rotation",
//                                "keys": [ { "time": 0, "value": [0, 0, 0] },
//                                          { "time": 0.3, "value": [-90, 0, 0], "interpolation": "easeInOut"
//                                          } ] } ],
//                  "events": [ { "time": 0.35, "name": "ThrowFrisbee" },
//                              { "time": 0.5, "name": "Say", "string": "hi", "float": 1.5, "int": 2 } ] } ],
//     "controllers": [ { "name": "Figure", "entry": "Idle",
//                        "states": [ { "name": "Idle", "clip": "Idle" },
//                                    { "name": "Throw", "clip": "Throw", "speed": 1.2, "next": "Idle" } ],
//                        "transitions": [ { "trigger": "Throw", "target": "Throw", "blend": 0.1,
//                                           "from": [ "Idle" ] } ] } ] }
//
// Properties: "position", "rotation" (Euler degrees), "scale" (three numbers each) and "color" (four,
// RGBA 0..1). Interpolation: "linear" (default), "step", "easeInOut". Optional members and their
// defaults: loop false, tracks and events none, speed 1, next none, entry the first state, blend 0,
// from any state. Members not listed here are refused, so a misspelt one cannot pass unnoticed.
// States may name clips of the same file or ones the library already holds.
class AnimationLibrary {
public:
    // Adds what the file holds. On any problem nothing is added and `error` says
    // "<file>: <member>: what is wrong", e.g. "figure.json: clips[2].tracks[0].keys[1].time: ...".
    bool LoadFile(const std::string& path, std::string& error);
    bool LoadJson(std::string_view text, const std::string& sourceName, std::string& error);

    // Names are unique per kind: adding a name twice replaces the earlier entry.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddController(std::shared_ptr<const AnimatorController> controller);

    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
    std::shared_ptr<const AnimatorController> FindController(std::string_view name) const;
    std::size_t clipCount() const { return clips_.size(); }
    std::size_t controllerCount() const { return controllers_.size(); }

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine
