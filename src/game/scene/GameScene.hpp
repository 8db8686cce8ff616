#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace huck {

// Assembles the one game scene from the content in the assets folder: the data hub and every
// manager, the gameplay camera, the aim line, the sun, the level, disc and effect templates, and the
// screens with their controls. Content that cannot be used stops the build before anything is
// created: the result is false, each problem is logged (naming the file and the member) and
// appended to `errors` when given.
bool BuildGameScene(engine::Scene& scene, std::vector<std::string>* errors = nullptr);
// The same from another content folder laid out as assets/.
bool BuildGameScene(engine::Scene& scene, const std::string& assetsDirectory,
                    std::vector<std::string>* errors);

// The assets folder the game reads by default (the source tree's, fixed at build time).
std::string AssetsDirectory();

}  // namespace huck
