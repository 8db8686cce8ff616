/*
 * Assembles two camera set-ups inside Scene::Build: the gameplay camera, filled from
 * CameraContent, and a debug camera together with an object for it to follow. Both functions carry
 * a pointer out of the lambda and dereference it afterwards, so they rely on Build having run the
 * lambda by the time it returns.
 */
#include "game/camera/CameraRig.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "game/camera/CameraContent.hpp"
#include "game/camera/CameraController.hpp"
#include "game/camera/FreeCameraFocus.hpp"
#include "game/camera/GameCamera.hpp"

namespace huck {

namespace {
// The free camera's scene values: a slow orbit well behind and above the thrower.
constexpr float FREE_ROTATE_DEGREES_PER_FRAME = 1.5f;
constexpr float FREE_OFFSET_DISTANCE = 16.0f;
constexpr float FREE_OFFSET_HEIGHT = 10.0f;
// At 60 frames per second this closes about 5% of the remaining gap each frame.
constexpr float FREE_SMOOTHING = 3.0f;  // 1/s
constexpr float FREE_CAMERA_DEPTH = 10.0f;  // draws instead of the gameplay camera
}  // namespace

GameCamera& CameraRig::CreateGameCamera(engine::Scene& scene, const CameraContent& content) {
    GameCamera* camera = nullptr;
    scene.Build([&] {
        engine::GameObject& object = scene.CreateGameObject("Main Camera");
        engine::Camera& lens = object.AddComponent<engine::Camera>();
        engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        // ApplyTo leaves the damping out, so it has to be copied here.
        body.drag = content.rigidbodyDrag;
        body.angularDrag = 0.0f;
        engine::GameObject& pointer = scene.CreateGameObject("LookAtObject", &object.transform());
        camera = &object.AddComponent<GameCamera>();
        content.ApplyTo(*camera);
        camera->lookAtObject = &pointer;
        // Must come after ApplyTo, since an override may have replaced cameraFollowFov and the
        // lens should start with the final value.
        lens.fieldOfView = camera->cameraFollowFov;
    });
    return *camera;
}

engine::GameObject& CameraRig::CreateFreeCamera(engine::Scene& scene) {
    engine::GameObject* object = nullptr;
    scene.Build([&] {
        engine::GameObject& focus = scene.CreateGameObject("FreeCameraFocus");
        // CameraController::Start finds its target by this tag alone, so without it the focus
        // object would not be followed.
        focus.tag = CameraController::PLAYER_TAG;
        focus.AddComponent<FreeCameraFocus>();
        object = &scene.CreateGameObject("Free Camera");
        object->AddComponent<engine::Camera>().depth = FREE_CAMERA_DEPTH;
        CameraController& controller = object->AddComponent<CameraController>();
        controller.rotateSpeed = FREE_ROTATE_DEGREES_PER_FRAME;
        controller.offsetDistance = FREE_OFFSET_DISTANCE;
        controller.offsetHeight = FREE_OFFSET_HEIGHT;
        controller.smoothing = FREE_SMOOTHING;
    });
    return *object;
}

}  // namespace huck
