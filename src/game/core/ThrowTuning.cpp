/*
 * Reads throw tuning from JSON, checks it and copies it into the live components. One table per
 * component ties each JSON name to a float field and its range, and both reading and applying go
 * through it, so a name means the same field in both. Parse turns the four sections into maps
 * holding just the accepted values the file gave, and returns no tuning once an error has been
 * reported. The Apply overloads then write those values and leave the other fields as they are.
 */
#include "game/core/ThrowTuning.hpp"

#include <cmath>
#include <cstdio>

#include "game/core/GameInput.hpp"
#include "game/playfield/ContentJson.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/SlowMotionManager.hpp"

namespace huck {

using nlohmann::json;

namespace {

// The name is both the JSON key and the key in the parsed map. The member pointer lets one table
// serve any object of type T, and both bounds are themselves allowed values.
template <class T>
struct TunedFloat {
    const char* name;
    float T::*field;
    float min;
    float max;
};

constexpr float MAX_PAUSE_SECONDS = 5.0f;

// Targets and increments have minimums above zero, so no target can ask for stopped time. Whether
// a ramp would pass zero on its way depends on target and increment together, which
// CheckSlowMotion tests.
const std::vector<TunedFloat<SlowMotionManager>>& SlowMotionFields() {
    using S = SlowMotionManager;
    static const std::vector<TunedFloat<S>> fields{
        {"slowMotionTimeScale", &S::slowMotionTimeScale, 0.001f, 1.0f},
        {"slowMotionPause", &S::slowMotionPause, 0.0f, MAX_PAUSE_SECONDS},
        {"slowMotionTimeScaleIncrement", &S::slowMotionTimeScaleIncrement, 0.0001f, 1.0f},
        {"feverSlowMotionTimeScale", &S::feverSlowMotionTimeScale, 0.001f, 1.0f},
        {"feverSlowMotionPause", &S::feverSlowMotionPause, 0.0f, MAX_PAUSE_SECONDS},
        {"feverSlowMotionTimeScaleIncrement", &S::feverSlowMotionTimeScaleIncrement, 0.0001f, 1.0f},
        {"slowMotionAimingTimeScale", &S::slowMotionAimingTimeScale, 0.001f, 1.0f},
        {"slowMotionAimingPause", &S::slowMotionAimingPause, 0.0f, MAX_PAUSE_SECONDS},
        {"slowMotionAimingTimeScaleIncrement", &S::slowMotionAimingTimeScaleIncrement, 0.0001f, 1.0f},
        {"normalTimeScale", &S::normalTimeScale, 0.001f, 1.0f},
        {"normalTimePause", &S::normalTimePause, 0.0f, MAX_PAUSE_SECONDS},
        {"normalTimeScaleIncrement", &S::normalTimeScaleIncrement, 0.0001f, 1.0f},
    };
    return fields;
}

// The lower bound of maxDistanceBetweenBoys keeps it above zero, since GameInput divides by it.
const std::vector<TunedFloat<GameInput>>& TouchFields() {
    using G = GameInput;
    static const std::vector<TunedFloat<G>> fields{
        {"inputMagnitudeModifierMin", &G::inputMagnitudeModifierMin, 0.0f, 10.0f},
        {"inputMagnitudeModifierMax", &G::inputMagnitudeModifierMax, 0.0f, 10.0f},
        {"maxDistanceBetweenBoys", &G::maxDistanceBetweenBoys, 0.01f, 1000.0f},
        {"modifier", &G::modifier, 0.001f, 1000.0f},
        {"limit", &G::limit, 0.001f, 100000.0f},
    };
    return fields;
}

const std::vector<TunedFloat<LineManager>>& AimLineFields() {
    using L = LineManager;
    // The JSON key materialOffxetSpeed is spelled differently from the field materialOffsetSpeed.
    // Files must use the key as it stands here, or ReadSection reports an unknown value.
    static const std::vector<TunedFloat<L>> fields{
        {"yOffset", &L::yOffset, -10.0f, 10.0f},
        {"materialOffxetSpeed", &L::materialOffsetSpeed, -10.0f, 10.0f},
    };
    return fields;
}

const std::vector<TunedFloat<Frisbee>>& FrisbeeFields() {
    using F = Frisbee;
    static const std::vector<TunedFloat<F>> fields{
        {"pushOnCollisionPower", &F::pushOnCollisionPower, 0.0f, 100.0f},
        {"rotationSpeed", &F::rotationSpeed, 0.0f, 1000.0f},
        {"victoryThrowPowerMin", &F::victoryThrowPowerMin, 0.0f, 100.0f},
        {"victoryThrowPowerMax", &F::victoryThrowPowerMax, 0.0f, 100.0f},
    };
    return fields;
}

template <class T>
void ReadSection(ContentReader& reader, const json& root, const std::string& key,
                 const std::vector<TunedFloat<T>>& fields, std::map<std::string, float>& out) {
    const json* section = nullptr;
    if (!reader.Object(root, key, "", section, false)) return;
    for (const auto& [name, value] : section->items()) {
        // Names outside the table are errors, so a misspelt value is reported instead of being
        // silently left out.
        bool known = false;
        for (const auto& f : fields) known = known || name == f.name;
        if (!known) reader.Error(key + "." + name, "is not a tuning value of this section");
    }
    for (const auto& f : fields) {
        float v = 0.0f;
        if (!reader.Float(*section, f.name, key, v, false)) continue;
        // Both comparisons are false for NaN, so without the isfinite test it would be accepted.
        if (!std::isfinite(v) || v < f.min || v > f.max) {
            reader.Error(key + "." + f.name, "must lie from " + std::to_string(f.min) + " to " + std::to_string(f.max));
            continue;
        }
        out[f.name] = v;
    }
}

template <class T>
void ApplySection(const std::map<std::string, float>& values, const std::vector<TunedFloat<T>>& fields, T& target) {
    for (const auto& f : fields) {
        auto it = values.find(f.name);
        if (it != values.end()) target.*(f.field) = it->second;
    }
}

// The ramps of slow motion step once per frame by increment + scale / 50, so a ramp down can pass
// its target by one step; the values must keep that last step above zero, and the return target
// must not lie below a slowed target (the return would slow time further).
void CheckSlowMotion(ContentReader& reader, const SlowMotionManager& s) {
    struct Down {
        const char* name;
        float target;
        float increment;
    };
    // Each ramp is walked with RampStep itself. With the step stated above, target 0.3 and
    // increment 0.5 go from 1 to 0.48 and then to about -0.03, which is refused.
    for (Down d : {Down{"slowMotionAimingTimeScale", s.slowMotionAimingTimeScale, s.slowMotionAimingTimeScaleIncrement},
                   Down{"slowMotionTimeScale", s.slowMotionTimeScale, s.slowMotionTimeScaleIncrement},
                   Down{"feverSlowMotionTimeScale", s.feverSlowMotionTimeScale, s.feverSlowMotionTimeScaleIncrement}}) {
        float scale = 1.0f;
        while (scale > d.target) {
            const float next = SlowMotionManager::RampStep(scale, d.target, d.increment);
            if (next <= 0.0f) {
                reader.Error(std::string("slowMotion.") + d.name,
                             "the ramp toward it would set a time scale of zero or less; raise the target or lower "
                             "its increment");
                break;
            }
            scale = next;
        }
        if (d.target > s.normalTimeScale)
            reader.Error(std::string("slowMotion.") + d.name, "lies above normalTimeScale, so the return would slow time");
    }
}

}  // namespace

// Range errors of all four sections are collected before giving up, so one run reports them
// together. They are added to the caller's list, which is not cleared first.
std::optional<ThrowTuning> ThrowTuning::Parse(const json& root, const std::string& source,
                                              std::vector<std::string>& errors) {
    ContentReader reader(source);
    if (!root.is_object()) {
        reader.Error("", "a JSON object of tuning sections is expected");
        errors.insert(errors.end(), reader.errors().begin(), reader.errors().end());
        return std::nullopt;
    }
    ThrowTuning tuning;
    ReadSection(reader, root, "slowMotion", SlowMotionFields(), tuning.slowMotion);
    ReadSection(reader, root, "touch", TouchFields(), tuning.touch);
    ReadSection(reader, root, "aimLine", AimLineFields(), tuning.aimLine);
    ReadSection(reader, root, "frisbee", FrisbeeFields(), tuning.frisbee);
    // A pair is checked even when the file gives only one half; the fallback stands for the other
    // and must equal the component's own default. A lone inputMagnitudeModifierMin of 0.2 is held
    // against 0.12 and refused.
    auto value = [](const std::map<std::string, float>& m, const char* key, float fallback) {
        auto it = m.find(key);
        return it == m.end() ? fallback : it->second;
    };
    if (value(tuning.touch, "inputMagnitudeModifierMin", 0.055f) > value(tuning.touch, "inputMagnitudeModifierMax", 0.12f))
        reader.Error("touch.inputMagnitudeModifierMin", "lies above inputMagnitudeModifierMax");
    if (value(tuning.frisbee, "victoryThrowPowerMin", 4.0f) > value(tuning.frisbee, "victoryThrowPowerMax", 10.0f))
        reader.Error("frisbee.victoryThrowPowerMin", "lies above victoryThrowPowerMax");
    // The probe starts from SlowMotionManager's defaults and takes the file's values on top, so
    // the ramps are checked with the mix that results. This waits until the earlier checks pass,
    // since refused values are missing from the map and defaults would stand in for them.
    if (reader.ok()) {
        SlowMotionManager probe;
        tuning.Apply(probe);
        CheckSlowMotion(reader, probe);
    }
    if (!reader.ok()) {
        errors.insert(errors.end(), reader.errors().begin(), reader.errors().end());
        return std::nullopt;
    }
    return tuning;
}

std::optional<ThrowTuning> ThrowTuning::Load(const std::string& path, std::vector<std::string>& errors) {
    return LoadJsonFile<ThrowTuning>(path, path, Parse, errors);
}

// The separator is added here, so assets is expected without a trailing slash.
std::string ThrowTuning::DefaultPath(const std::string& assets) { return assets + "/" + FILE_NAME; }

// Applying a second tuning does not undo the first: fields that only the first one named keep its
// values.
void ThrowTuning::Apply(SlowMotionManager& slowMotionManager) const {
    ApplySection(slowMotion, SlowMotionFields(), slowMotionManager);
}

void ThrowTuning::Apply(GameInput& gameInput) const { ApplySection(touch, TouchFields(), gameInput); }

void ThrowTuning::Apply(LineManager& lineManager) const { ApplySection(aimLine, AimLineFields(), lineManager); }

void ThrowTuning::Apply(Frisbee& disc) const { ApplySection(frisbee, FrisbeeFields(), disc); }

}  // namespace huck
