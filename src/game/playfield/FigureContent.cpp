/*
 * Turns a figure's JSON into a FigureContent, then checks that figure against an animator
 * controller. Parsing gathers its problems in a ContentReader and hands them over at the end, so
 * one pass can report several mistakes, and a single mistake is enough to yield no figure. The
 * second check needs a parsed figure and a loaded controller: it looks up each trigger name in the
 * controller, then searches the clips behind some of them for the events the game waits for. Both
 * functions only append to the caller's error list, so messages from several files can pile up in
 * it.
 */
#include "game/playfield/FigureContent.hpp"

#include <algorithm>

#include "engine/anim/AnimatorController.hpp"
#include "game/playfield/ContentJson.hpp"

namespace huck {

using nlohmann::json;

std::optional<FigureContent> ParseFigureContent(const json& j, const std::string& source,
                                                std::vector<std::string>& errors) {
    FigureContent f;
    // The source stands in as the name until a usable one is found. The name is looked up before
    // the reader exists because the reader's message label contains it.
    f.name = source;
    if (j.is_object())
        if (auto it = j.find("name"); it != j.end() && it->is_string()) f.name = it->get<std::string>();
    ContentReader r("figure template '" + f.name + "' (" + source + ")");
    if (!j.is_object()) {
        r.Error("", "a JSON object is expected");
    } else {
        r.String(j, "name", "", f.name, true);
        r.String(j, "animations", "", f.animationsFile, true);
        r.String(j, "controller", "", f.controller, true);
        const json* keys = nullptr;
        if (r.Object(j, "keys", "", keys, true)) {
            FigureKeys& k = f.keys;
            // Pairs each JSON key with the address of the member it fills. The pointers lead into
            // the local `f`, so the table may not outlive this block.
            const std::pair<const char*, std::string*> single[] = {
                {"runKey", &k.runKey},
                {"hammerThrowKey", &k.hammerThrowKey},
                {"victoryThrowKey", &k.victoryThrowKey},
                {"idleKey", &k.idleKey},
                {"throwKey", &k.throwKey},
                {"throwKeySlow", &k.throwKeySlow},
                {"catchKey", &k.catchKey},
                {"aimKey", &k.aimKey},
                {"dive_l", &k.dive_l},
                {"dive_r", &k.dive_r},
                {"sideStepRight", &k.sideStepRight},
                {"sideStepLeft", &k.sideStepLeft},
            };
            for (const auto& [name, out] : single) r.String(*keys, name, "keys", *out, true);
            // Emptiness is tested only when the list itself was read, so a list that failed to
            // read does not get a second message about being empty.
            if (r.StringList(*keys, "victoryKeys", "keys", k.victoryKeys, true) && k.victoryKeys.empty())
                r.Error("keys.victoryKeys", "is empty; a celebration draws one of its triggers");
            if (r.StringList(*keys, "sadKeys", "keys", k.sadKeys, true) && k.sadKeys.empty())
                r.Error("keys.sadKeys", "is empty; a mourning draws one of its triggers");
        }
        const json* body = nullptr;
        if (r.Object(j, "body", "", body, false)) {
            r.Float(*body, "colliderRadius", "body", f.colliderRadius, false);
            r.Float(*body, "colliderHeight", "body", f.colliderHeight, false);
            r.Float(*body, "riskZoneRadius", "body", f.riskZoneRadius, false);
            r.Float(*body, "riskZoneHeight", "body", f.riskZoneHeight, false);
            r.Float(*body, "mass", "body", f.mass, false);
            // A height equal to the diameter still passes: radius 0.42 needs a height of at least
            // 0.84, which the default of 2.3 meets. When the file has no body section this test is
            // skipped and the defaults stay.
            if (f.colliderRadius <= 0 || f.colliderHeight < 2 * f.colliderRadius)
                r.Error("body", "the collider needs a positive radius and a height of at least its diameter");
            if (f.riskZoneRadius <= 0 || f.mass <= 0)
                r.Error("body", "riskZoneRadius and mass must be positive");
        }
        const json* look = nullptr;
        if (r.Object(j, "look", "", look, false)) {
            r.Color(*look, "playerBodyColor", "look", f.playerBodyColor, false);
            r.Color(*look, "opponentBodyColor", "look", f.opponentBodyColor, false);
            r.Color(*look, "garmentColor", "look", f.garmentColor, false);
        }
    }
    // Messages already in `errors` stay in front, and the half-filled figure is dropped.
    if (!r.ok()) {
        errors.insert(errors.end(), r.errors().begin(), r.errors().end());
        return std::nullopt;
    }
    return f;
}

namespace {

// Finds the state a trigger leads to. The first transition with that trigger decides: if its
// target is unknown the result is null, and later transitions with the same trigger are not tried.
// The pointer leads into the controller's own state list, so it is good only while that list is
// unchanged.
const engine::AnimatorState* StateOf(const engine::AnimatorController& c, const std::string& trigger) {
    for (const auto& t : c.transitions) {
        if (t.trigger != trigger) continue;
        const int s = c.FindState(t.target);
        return s >= 0 ? &c.states[static_cast<std::size_t>(s)] : nullptr;
    }
    return nullptr;
}

}  // namespace

void CheckFigureAnimations(const FigureContent& figure, const engine::AnimatorController& controller,
                           const std::string& source, std::vector<std::string>& errors) {
    const std::string who = "figure template '" + figure.name + "' (" + source + ")";
    // An empty string means the controller is sound. A problem here does not end the function, so
    // the trigger and clip checks below still add their messages.
    if (std::string problem = controller.Validate(); !problem.empty())
        errors.push_back(who + ": controller '" + controller.name + "': " + problem);
    const FigureKeys& k = figure.keys;
    // One flat list lets single keys and list entries share the same test. A trigger name used
    // under two keys is reported twice if it is missing.
    std::vector<std::string> all = {k.runKey,   k.hammerThrowKey, k.victoryThrowKey, k.idleKey,
                                    k.throwKey, k.throwKeySlow,   k.catchKey,        k.aimKey,
                                    k.dive_l,   k.dive_r,         k.sideStepRight,   k.sideStepLeft};
    all.insert(all.end(), k.victoryKeys.begin(), k.victoryKeys.end());
    all.insert(all.end(), k.sadKeys.begin(), k.sadKeys.end());
    for (const auto& key : all)
        if (!controller.HasTrigger(key))
            errors.push_back(who + ": trigger '" + key + "' leads to no state of controller '" +
                             controller.name + "'");

    // Lists the event that each of these triggers' clips must contain. Running, idling, aiming,
    // side steps, celebrations and mourning are not listed, so their clips may lack events.
    const std::pair<std::string, const char*> calls[] = {
        {k.throwKey, "ThrowFrisbee"},
        {k.throwKeySlow, "ThrowFrisbee"},
        {k.hammerThrowKey, "ThrowFrisbee"},
        {k.catchKey, "FrisbeeCatched"},
        {k.dive_l, "StopDiving"},
        {k.dive_r, "StopDiving"},
        {k.victoryThrowKey, "ThrowFrisbeeVictory"},
    };
    for (const auto& [trigger, event] : calls) {
        const engine::AnimatorState* state = StateOf(controller, trigger);
        if (!state || !state->clip) continue;  // reported above
        const auto& events = state->clip->events();
        // The capture gives `event` a new name because C++17 does not let a lambda capture a
        // structured binding directly.
        const bool found =
            std::any_of(events.begin(), events.end(), [&event = event](const auto& e) { return e.name == event; });
        if (!found)
            errors.push_back(who + ": clip '" + state->clip->name + "' of trigger '" + trigger +
                             "' never calls " + event);
    }
}

}  // namespace huck
