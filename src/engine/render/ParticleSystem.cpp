/*
 * Simulates particles in one list and turns the living ones into camera-facing quads. Update moves
 * and ages them, drops the expired, then emits from bursts, distance and time, in that order,
 * through Spawn, which enforces the particle limit. While emitting_ is set Update may emit;
 * playing_ outlasts it until the list is empty. Play resets the cycle and the carried fractions
 * that Update advances. Collect changes nothing and works out size and colour from each particle's
 * age.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {
constexpr float GRAVITY = 9.81f;
}

void ParticleSystem::Awake() {
    random_.Seed(randomSeed != 0 ? randomSeed : scene().random().NextU64());
    // Distance is counted from the starting place, not from the world origin.
    lastPosition_ = transform().position();
}

void ParticleSystem::OnRendererEnable() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    timeCarry_ = 0.0f;
    distanceCarry_ = 0.0f;
    nextBurst_ = 0;
    lastPosition_ = transform().position();
}

// Without `clear`, playing_ stays set while particles live; the Update that removes the last one
// ends it.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

float ParticleSystem::Pick(const FloatRange& r) {
    // Equal bounds take nothing from the random source, so a constant setting does not shift the
    // picks that follow.
    return r.min == r.max ? r.min : random_.Range(r.min, r.max);
}

// Works whether or not the system is playing, since Update moves the living particles in either
// case. The particle limit still applies.
void ParticleSystem::Emit(int count) {
    const glm::vec3 at = transform().position();
    for (int i = 0; i < count; ++i) Spawn(at);
}

void ParticleSystem::Spawn(const glm::vec3& emitterPosition) {
    // At the limit the newcomer is dropped and no living particle makes way. Callers still count
    // it as emitted, so no backlog bursts out later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    glm::vec3 offset(0.0f), dir(0.0f, 0.0f, 1.0f);
    auto randomUnit = [&] {
        // Uniform on the sphere: height and angle.
        const float z = random_.Range(-1.0f, 1.0f);
        const float a = random_.Range(0.0f, 6.2831853f);
        // The max keeps rounding near the poles from handing sqrt a negative number.
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return glm::vec3(r * std::cos(a), r * std::sin(a), z);
    };
    switch (shape) {
        case EmitShape::Point:
            dir = randomUnit();
            break;
        case EmitShape::Sphere:
            dir = randomUnit();
            // The cube root fills the ball evenly by volume: a pick of 0.125 lands at half the
            // radius, which encloses an eighth of the volume.
            offset = dir * radius * std::cbrt(random_.Value());
            break;
        case EmitShape::Hemisphere:
            dir = randomUnit();
            dir.y = std::abs(dir.y);
            offset = dir * radius * std::cbrt(random_.Value());
            break;
        case EmitShape::Cone: {
            const float a = random_.Range(0.0f, 6.2831853f);
            // The square root spreads points evenly over the disc: a pick of 0.25 gives half the
            // radius, which holds a quarter of the area.
            const float r = std::sqrt(random_.Value());
            const glm::vec2 disc(std::cos(a) * r, std::sin(a) * r);
            offset = glm::vec3(disc * radius, 0.0f);
            // Kept below 90 degrees, where the tangent has no finite value. The same disc point
            // sets start and direction, so a particle at the centre flies straight along +z and
            // one at the rim leans out by the full angle.
            const float spread = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
            dir = glm::normalize(glm::vec3(disc * spread, 1.0f));
            break;
        }
        case EmitShape::Box:
            offset = glm::vec3(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f),
                               random_.Range(-0.5f, 0.5f)) *
                     boxSize;
            dir = glm::vec3(0.0f, 0.0f, 1.0f);
            break;
    }
    Particle p;
    const glm::quat rot = transform().rotation();
    // World particles take the emitter's placement once, at birth, and stay behind when it moves.
    // Local ones are stored unplaced and follow it, because Collect applies the current matrix.
    if (simulateInWorldSpace) {
        p.position = emitterPosition + rot * (offset * transform().lossyScale());
        p.velocity = rot * dir * Pick(startSpeed);
    } else {
        p.position = offset;
        p.velocity = dir * Pick(startSpeed);
    }
    p.age = 0.0f;
    // The floor keeps the division by lifetime in Collect valid.
    p.lifetime = std::max(0.01f, Pick(startLifetime));
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.spin = Pick(rotationSpeed);
    p.color =
        colorChoices.empty()
            ? startColor
            : colorChoices[static_cast<std::size_t>(random_.Range(0, static_cast<int>(colorChoices.size())))];
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    const float dt = Time().deltaTime;
    // Age and move the living particles.
    const glm::vec3 gravity = glm::vec3(0.0f, -GRAVITY * gravityModifier, 0.0f);
    // Drag 2 over a 0.1 s step keeps 0.8 of the velocity. The floor at 0 makes a long step stop a
    // particle, not reverse it.
    const float keep = drag > 0.0f ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Removing the dead before emitting frees their places under the limit for this frame's
    // newcomers.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    const glm::vec3 here = transform().position();
    if (playing_ && emitting_) {
        cycleTime_ += dt;
        // Bursts must be listed by rising time: one that is not yet due holds back those after it.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
            for (int i = 0; i < bursts[nextBurst_].count; ++i) Spawn(here);
            ++nextBurst_;
        }
        // The fraction of a particle carries over between frames: at 10 per second and 0.03 s
        // steps the carry runs 0.3, 0.6, 0.9, 1.2, then one is spawned and 0.2 stays.
        timeCarry_ += rateOverTime * dt;
        distanceCarry_ += rateOverDistance * glm::distance(here, lastPosition_);
        // Particles emitted over distance spread along the path moved this frame.
        const auto byDistance = static_cast<int>(distanceCarry_);
        for (int i = 0; i < byDistance; ++i) {
            // Four particles land at 0.25, 0.5, 0.75 and 1 of the way; the old position is left
            // out because the last frame reached it.
            const float t = (static_cast<float>(i) + 1.0f) / static_cast<float>(byDistance);
            Spawn(glm::mix(lastPosition_, here, t));
        }
        distanceCarry_ -= static_cast<float>(byDistance);
        const auto byTime = static_cast<int>(timeCarry_);
        for (int i = 0; i < byTime; ++i) Spawn(here);
        timeCarry_ -= static_cast<float>(byTime);
        if (cycleTime_ >= duration) {
            if (looping) {
                // Subtracting keeps the overshoot, so cycles do not drift: 5.02 with a duration of
                // 5 restarts at 0.02.
                cycleTime_ -= duration;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    // Followed even while not emitting, so distance covered in a pause releases no particles
    // later.
    lastPosition_ = here;
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Collect(RenderContext& context) const {
    if (particles_.empty()) return;
    const glm::vec4 tint =
        sharedMaterial ? sharedMaterial->color * sharedMaterial->GetColor("_TintColor") : glm::vec4(1.0f);
    const glm::mat4 local = simulateInWorldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * (1.0f + (endSizeFactor - 1.0f) * t);
        if (size <= 0.0f) continue;
        const glm::vec4 color = p.color * glm::mix(glm::vec4(1.0f), endColorFactor, t) * tint;
        if (color.a <= 0.002f) continue;
        // Only the position goes through the matrix; a local particle's size ignores the object's
        // scale.
        const glm::vec3 centre = glm::vec3(local * glm::vec4(p.position, 1.0f));
        const float c = std::cos(glm::radians(p.rotation));
        const float s = std::sin(glm::radians(p.rotation));
        // Turning the camera's own axes keeps the quad facing the view. Half the size each way
        // from the centre makes it `size` across.
        const glm::vec3 right = (context.cameraRight * c + context.cameraUp * s) * (size * 0.5f);
        const glm::vec3 up = (context.cameraUp * c - context.cameraRight * s) * (size * 0.5f);
        SpriteQuad q;
        q.corners[0] = centre - right - up;
        q.corners[1] = centre + right - up;
        q.corners[2] = centre + right + up;
        q.corners[3] = centre - right + up;
        for (glm::vec4& col : q.colors) col = color;
        q.size = glm::vec2(size);
        q.shape = particleShape;
        q.param = size * 0.2f;
        q.additive = additive;
        context.AddWorldSprite(context.ViewDepth(centre), q);
    }
}

}  // namespace engine
