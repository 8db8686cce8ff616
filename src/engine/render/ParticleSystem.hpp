#pragma once
#include <memory>
#include <vector>

#include "engine/device/Random.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A value picked uniformly between two bounds for each particle (equal bounds: a constant).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// Camera-facing particles simulated in game time: emitted over time, over distance moved and in
// bursts, flying with gravity and drag, shrinking and fading over their lifetime.
class ParticleSystem final : public Renderer {
public:
    enum class EmitShape { Point, Sphere, Hemisphere, Cone, Box };
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };

    // Main.
    float duration = 5.0f;  // one cycle, game seconds
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{0.2f};
    FloatRange startRotation{0.0f};  // degrees
    FloatRange rotationSpeed{0.0f};  // degrees per second
    glm::vec4 startColor{1.0f};
    std::vector<glm::vec4> colorChoices;  // when set, each particle takes one of these at random
    float gravityModifier = 0.0f;         // times 9.81 down
    float drag = 0.0f;                    // velocity lost per second, fraction
    int maxParticles = 1000;
    bool simulateInWorldSpace = true;
    std::uint64_t randomSeed = 0;  // 0: taken from the engine's random source at creation

    // Emission.
    float rateOverTime = 10.0f;     // per second
    float rateOverDistance = 0.0f;  // per world unit the emitter moves
    std::vector<Burst> bursts;

    // Shape: where particles start and which way they fly (local axes of the object).
    EmitShape shape = EmitShape::Cone;
    float radius = 0.5f;
    float angle = 25.0f;  // cone half-angle, degrees; the cone opens along +z
    glm::vec3 boxSize{1.0f};

    // Over the lifetime, from 1 at birth to these at death.
    float endSizeFactor = 1.0f;
    glm::vec4 endColorFactor{1.0f, 1.0f, 1.0f, 0.0f};

    // Look.
    SpriteShape particleShape = SpriteShape::Glow;
    bool additive = false;
    std::shared_ptr<Material> sharedMaterial;  // its "_TintColor" tints every particle

    void Play();
    // Stops emitting; living particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Awake() override;
    void OnRendererEnable() override;
    void Update() override;
    void Collect(RenderContext& context) const override;

    struct Particle {
        glm::vec3 position;  // world (or local when not simulating in world space)
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        glm::vec4 color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void Spawn(const glm::vec3& emitterPosition);
    float Pick(const FloatRange& r);

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float timeCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    glm::vec3 lastPosition_{0.0f};
    std::size_t nextBurst_ = 0;
};

}  // namespace engine
