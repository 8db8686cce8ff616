/*
 * Keeps a spectator hanging at its seat until it is told to jump, then throws it upward again each
 * time it falls back. The seat is the position recorded on waking, and both the bounce and the
 * reset measure from it. Gravity is on only while the jump routine has the fan bouncing.
 */
#include "game/playfield/Fan.hpp"

#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace huck {

void Fan::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    startPosition = _rigidbody ? _rigidbody->position() : transform().position();
    if (_rigidbody) _rigidbody->useGravity = false;
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    SpawnHumanBody();
}

void Fan::SpawnHumanBody() {
    // With no bodies to choose from, -1 still clears the worn one and leaves before miniHumans is
    // indexed.
    const int pick = miniHumans.empty() ? -1 : scene().random().Range(0, static_cast<int>(miniHumans.size()));
    if (humanBody && pick == humanBodyIndex) return;
    if (engine::GameObject* old = humanBody.Get()) {
        old->SetActive(false);  // not drawn in the frame it goes
        scene().Destroy(*old);
    }
    humanBody = nullptr;
    humanBodyIndex = pick;
    if (pick < 0) return;
    engine::GameObject& copy =
        scene().Instantiate(miniHumans[static_cast<std::size_t>(pick)], transform().position(),
                            glm::quat(1, 0, 0, 0), &transform());
    copy.transform().SetLocalEulerAngles(miniHumanStartRot);
    humanBody = &copy;
}

void Fan::Reseat() {
    // Stopped first: a routine still waiting out its delay would later turn gravity on and launch
    // the reseated fan.
    if (jumpCoroutine) StopRoutine(jumpCoroutine);
    jumpCoroutine = {};
    choosedIndex = 0;
    transform().SetPosition(startPosition);
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (_rigidbody) {
        _rigidbody->useGravity = false;
        _rigidbody->SetVelocity(glm::vec3(0.0f));
        _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
    SpawnHumanBody();
}

void Fan::StartJumping() {
    if (jumpPower.empty()) return;
    // Drawn before the routine starts, which uses it for both delay and speed: index 2 waits 1
    // second, then launches at 7.
    choosedIndex = scene().random().Range(0, static_cast<int>(jumpPower.size()));
    if (jumpCoroutine) StopRoutine(jumpCoroutine);
    jumpCoroutine = StartRoutine(JumpCoroutine());
}

void Fan::Jump() {
    if (!_rigidbody || choosedIndex < 0 || choosedIndex >= static_cast<int>(jumpPower.size())) return;
    _rigidbody->SetVelocity(glm::vec3(0.0f, jumpPower[static_cast<std::size_t>(choosedIndex)], 0.0f));
}

engine::Routine Fan::JumpCoroutine() {
    if (_rigidbody) _rigidbody->useGravity = false;
    const std::size_t i = static_cast<std::size_t>(choosedIndex);
    // A jumpDelay list shorter than jumpPower means no wait for the unpaired speeds.
    co_await engine::RealSeconds(i < jumpDelay.size() ? jumpDelay[i] : 0.0f);
    if (_rigidbody) _rigidbody->useGravity = true;
    Jump();
    // Has no exit of its own; Reseat or another StartJumping stops it.
    for (;;) {
        // Launched again in the frame it is back at its seat height on the way down.
        if (_rigidbody && _rigidbody->velocity().y < 0.0f && _rigidbody->position().y <= startPosition.y)
            Jump();
        co_await engine::NextFrame();
    }
}

}  // namespace huck
