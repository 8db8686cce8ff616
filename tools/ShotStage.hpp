#pragma once
// What the tools that stage their own shots share: the playfield templates, a bare patch of the
// field under the sun, the yellow disc and the camera the picture is taken through.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ShotOptions.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/scene/GameScene.hpp"

namespace huck_tools {

inline constexpr glm::vec4 DISC_YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// The playfield templates from the tool's content folder; every problem is printed, and nothing is
// given when they cannot be loaded.
inline std::optional<huck::PlayfieldLibrary> LoadPlayfield(const ShotOptions& options) {
    std::vector<std::string> errors;
    auto lib = huck::PlayfieldLibrary::Load(options.assets, 10, errors);
    for (const auto& e : errors) std::cerr << e << "\n";
    return lib;
}

// A stage for figures posed by hand: a bare data hub, the sun and a patch of the field's grass.
inline void BuildFigureStage(engine::Scene& scene, const huck::PlayfieldLibrary& lib) {
    scene.Build([&] { scene.CreateGameObject("Game").AddComponent<huck::GameData>(); });
    huck::AddSun(scene);
    engine::GameObject& ground = scene.CreateGameObject("Ground");
    ground.transform().SetLocalScale({4.0f, 1.0f, 4.0f});
    auto& grass = ground.AddComponent<engine::MeshRenderer>();
    grass.primitive = engine::PrimitiveType::Plane;
    grass.sharedMaterial = lib.materials->Environment("field");
}

// The yellow disc at `scale`, under `parent` when one is given.
inline engine::GameObject& AddDisc(engine::Scene& scene, float scale, engine::Transform* parent = nullptr) {
    engine::GameObject& disc = scene.CreateGameObject("Frisbee", parent);
    disc.transform().SetLocalScale(glm::vec3(scale));
    auto& renderer = disc.AddComponent<engine::MeshRenderer>();
    renderer.primitive = engine::PrimitiveType::Disc;
    renderer.sharedMaterial = engine::Material::Create(DISC_YELLOW);
    return disc;
}

// The camera of the shot, placed and turned.
inline engine::Camera& AddShotCamera(engine::Scene& scene, const glm::vec3& position, const glm::vec3& euler,
                                     float fieldOfView) {
    engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
    cameraObject.transform().SetPosition(position);
    cameraObject.transform().SetEulerAngles(euler);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

}  // namespace huck_tools
