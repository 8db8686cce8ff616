#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace huck {

struct CameraContent;
class GameCamera;

// Builds the scene's camera objects. Call inside Scene::Build (or let these open their own batch)
// so the components wake with their fields in place.
class CameraRig {
public:
    // The gameplay camera object "Main Camera": lens, rigid body (no gravity, the content's damping,
    // no collider: the camera flies through the field), GameCamera with the content applied, and
    // its child "LookAtObject" that the look-at turns toward the disc.
    static GameCamera& CreateGameCamera(engine::Scene& scene, const CameraContent& content);

    // The free debug camera: a lens drawn over the gameplay camera's, a CameraController, and the
    // object tagged "Player" it follows, kept on the teammate who holds the disc.
    static engine::GameObject& CreateFreeCamera(engine::Scene& scene);
};

}  // namespace huck
