/*
 * Turns JSON text into shared animation clips and animator controllers and keeps them in maps by
 * name. A Node pairs a JSON value with the path that led to it; the parse functions check their
 * members through it and throw ContentError at the first problem. LoadJson parses clips before
 * controllers, because states hold pointers to clips, and gathers both in local lists. Only when
 * everything has parsed are they moved into the library, so a failing load leaves it as it was.
 */
#include "engine/anim/AnimationLibrary.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// ParseProperty compares content only against the properties listed here, so a new TrackProperty
// stays unreadable from JSON until it is added.
constexpr TrackProperty ALL_PROPERTIES[] = {TrackProperty::LocalPosition, TrackProperty::LocalRotation,
                                            TrackProperty::LocalScale, TrackProperty::Color};

struct NamedInterpolation {
    std::string_view name;
    KeyInterpolation value;
};
// These spellings are what content may write, matched with case; ParseInterpolation repeats them
// by hand in its message, so the two change together.
constexpr NamedInterpolation INTERPOLATIONS[] = {{"linear", KeyInterpolation::Linear},
                                                 {"step", KeyInterpolation::Step},
                                                 {"easeInOut", KeyInterpolation::EaseInOut}};

// A problem at a member; thrown inside the parser only, reported by LoadJson.
struct ContentError {
    std::string member;
    std::string what;
};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A JSON value with the member path that leads to it, for messages.
struct Node {
    // Borrowed, not owned: the parsed document must outlive each Node made from it, including
    // those Member and Item return.
    const Json& json;
    std::string path;

    [[noreturn]] void Fail(const std::string& what) const { throw ContentError{path, what}; }

    // The name must be present, so test Has first or go through Required: otherwise at throws a
    // Json exception, not the ContentError that LoadJson turns into a message. At the root the
    // path gets no leading dot, so clips stays clips, while length under clips[2] becomes
    // clips[2].length.
    Node Member(std::string_view name) const {
        return {json.at(std::string(name)),
                path.empty() ? std::string(name) : path + "." + std::string(name)};
    }
    // No bounds check is made, so the index must stay below ArraySize, or below N once Floats has
    // matched the size.
    Node Item(std::size_t index) const { return {json[index], path + "[" + std::to_string(index) + "]"}; }
    bool Has(std::string_view name) const { return json.contains(std::string(name)); }

    // Refuses stray members but not absent ones; Required reports those. The parsers of clips,
    // tracks, events and controllers call this first, because members can be looked up only on an
    // object. A clip with a member lenght fails at clips[0].lenght, as the error is raised from a
    // Node built for that member and not from the object around it.
    void RequireObject(std::initializer_list<std::string_view> allowed) const {
        if (!json.is_object()) Fail("expected an object");
        for (const auto& [key, value] : json.items()) {
            bool known = false;
            for (std::string_view a : allowed) known = known || key == a;
            if (!known) {
                std::string list;
                for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
                Node{value, path.empty() ? key : path + "." + key}.Fail("unknown member (expected one of " +
                                                                        list + ")");
            }
        }
    }
    Node Required(std::string_view name) const {
        if (!Has(name)) Fail("missing member " + Quoted(name));
        return Member(name);
    }
    std::size_t ArraySize() const {
        if (!json.is_array()) Fail("expected an array");
        return json.size();
    }
    std::string String() const {
        if (!json.is_string()) Fail("expected a string");
        return json.get<std::string>();
    }
    std::string NonEmptyString() const {
        std::string s = String();
        if (s.empty()) Fail("must not be empty");
        return s;
    }
    bool Bool() const {
        if (!json.is_boolean()) Fail("expected true or false");
        return json.get<bool>();
    }
    // The test for a finite value comes after narrowing: 1e39 is a valid JSON number but becomes
    // infinite as a float. Later comparisons with lengths and times can thus rely on finite
    // values.
    float Float() const {
        if (!json.is_number()) Fail("expected a number");
        const auto f = json.get<float>();
        if (!std::isfinite(f)) Fail("number out of range");
        return f;
    }
    float FloatAtLeast(float minimum) const {
        const float f = Float();
        if (f < minimum) Fail("must be at least " + Number(minimum) + ", not " + Number(f));
        return f;
    }
    // A value written 2.0 is refused, since it parses as floating point. The range is tested while
    // the value is still a long long, so 2147483648 fails here instead of wrapping to a negative
    // int.
    int Int() const {
        if (!json.is_number_integer()) Fail("expected a whole number");
        const auto v = json.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) Fail("number out of range");
        return static_cast<int>(v);
    }
    template <std::size_t N>
    std::array<float, N> Floats() const {
        if (!json.is_array() || json.size() != N)
            Fail("expected an array of " + std::to_string(N) + " numbers");
        std::array<float, N> out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = Item(i).Float();
        return out;
    }

    static std::string Number(float f) {
        std::ostringstream s;
        s << f;
        return s.str();
    }
};

float OptionalFloatAtLeast(const Node& n, std::string_view name, float fallback, float minimum) {
    return n.Has(name) ? n.Member(name).FloatAtLeast(minimum) : fallback;
}

TrackProperty ParseProperty(const Node& n) {
    const std::string s = n.String();
    for (TrackProperty p : ALL_PROPERTIES)
        if (AnimationClip::PropertyName(p) == s) return p;
    n.Fail("unknown property " + Quoted(s) + " (expected position, rotation, scale or color)");
}

KeyInterpolation ParseInterpolation(const Node& n) {
    const std::string s = n.String();
    for (const NamedInterpolation& i : INTERPOLATIONS)
        if (i.name == s) return i.value;
    n.Fail("unknown interpolation " + Quoted(s) + " (expected linear, step or easeInOut)");
}

// An empty path is valid and means the animator's own object. Only the form is checked here, so
// Hips/ArmR passes and Hips//ArmR fails; whether such children exist shows when an Animator binds
// the clip to an object.
void CheckPath(const Node& n, const std::string& path) {
    if (path.empty()) return;
    if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)
        n.Fail("child path " + Quoted(path) + " has an empty name between slashes");
}

// Needs the clip's length to be set already, as key times are checked against it. The property is
// read before the keys because it decides whether a value has four numbers or three, and so which
// of the two key lists fills up; the other stays empty.
void ParseTrack(const Node& n, AnimationClip& clip) {
    n.RequireObject({"path", "property", "keys"});
    const Node pathNode = n.Required("path");
    const std::string path = pathNode.String();
    CheckPath(pathNode, path);
    const TrackProperty property = ParseProperty(n.Required("property"));
    const Node keys = n.Required("keys");
    const std::size_t count = keys.ArraySize();
    if (count == 0) keys.Fail("a track needs at least one key");
    std::vector<Vector3Key> vectorKeys;
    std::vector<ColorKey> colorKeys;
    float previous = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const Node key = keys.Item(i);
        key.RequireObject({"time", "value", "interpolation"});
        const Node timeNode = key.Required("time");
        const float time = timeNode.FloatAtLeast(0.0f);
        if (time > clip.lengthSeconds)
            timeNode.Fail(Node::Number(time) + " is past the clip's length " +
                          Node::Number(clip.lengthSeconds));
        // Content out of order is refused, not sorted. Times 0, 0.3, 0.3 pass, since equal times
        // are allowed, while 0, 0.3, 0.2 fails at keys[2].time.
        if (i > 0 && time < previous)
            timeNode.Fail("keys must be in time order (" + Node::Number(time) + " comes after " +
                          Node::Number(previous) + ")");
        previous = time;
        const KeyInterpolation interpolation = key.Has("interpolation")
                                                   ? ParseInterpolation(key.Member("interpolation"))
                                                   : KeyInterpolation::Linear;
        const Node value = key.Required("value");
        if (property == TrackProperty::Color) {
            const auto c = value.Floats<4>();
            colorKeys.push_back({time, glm::vec4(c[0], c[1], c[2], c[3]), interpolation});
        } else {
            const auto v = value.Floats<3>();
            vectorKeys.push_back({time, glm::vec3(v[0], v[1], v[2]), interpolation});
        }
    }
    switch (property) {
        case TrackProperty::LocalPosition:
            clip.AddPositionTrack(path, std::move(vectorKeys));
            break;
        case TrackProperty::LocalRotation:
            clip.AddRotationTrack(path, std::move(vectorKeys));
            break;
        case TrackProperty::LocalScale:
            clip.AddScaleTrack(path, std::move(vectorKeys));
            break;
        case TrackProperty::Color:
            clip.AddColorTrack(path, std::move(colorKeys));
            break;
    }
}

// Unlike keys, events may be listed in any time order. The three argument members are independent:
// one that is absent leaves the default in arg, and no check ties them to what the named operation
// reads.
void ParseEvent(const Node& n, AnimationClip& clip) {
    n.RequireObject({"time", "name", "string", "float", "int"});
    const Node timeNode = n.Required("time");
    const float time = timeNode.FloatAtLeast(0.0f);
    if (time > clip.lengthSeconds)
        timeNode.Fail(Node::Number(time) + " is past the clip's length " + Node::Number(clip.lengthSeconds));
    AnimationEventArg arg;
    if (n.Has("string")) arg.stringValue = n.Member("string").String();
    if (n.Has("float")) arg.floatValue = n.Member("float").Float();
    if (n.Has("int")) arg.intValue = n.Member("int").Int();
    clip.AddEvent(time, n.Required("name").NonEmptyString(), std::move(arg));
}

// Length is read before tracks and events, which are checked against it, whatever order the text
// lists them in.
std::shared_ptr<AnimationClip> ParseClip(const Node& n) {
    n.RequireObject({"name", "length", "loop", "tracks", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = n.Required("name").NonEmptyString();
    const Node length = n.Required("length");
    clip->lengthSeconds = length.FloatAtLeast(0.0f);
    clip->loop = n.Has("loop") && n.Member("loop").Bool();
    // With length 0 a looping pass would use up no time: in Animator::Run a step of 0.016 s at
    // speed 1 leaves end - length = 0.016 s again, pass after pass.
    if (clip->loop && clip->lengthSeconds <= 0.0f) length.Fail("a looping clip needs a length above 0");
    if (n.Has("tracks")) {
        const Node tracks = n.Member("tracks");
        for (std::size_t i = 0, count = tracks.ArraySize(); i < count; ++i) ParseTrack(tracks.Item(i), *clip);
    }
    if (n.Has("events")) {
        const Node events = n.Member("events");
        for (std::size_t i = 0, count = events.ArraySize(); i < count; ++i) ParseEvent(events.Item(i), *clip);
    }
    return clip;
}

using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(std::string_view)>;

// Works in passes because members refer to states by name: first all states are added, then next,
// entry and transitions are looked up among them. Clips come from findClip and must exist by now.
// Speed may be 0, which holds the state at its start, but not negative.
std::shared_ptr<AnimatorController> ParseController(const Node& n, const ClipLookup& findClip) {
    n.RequireObject({"name", "entry", "states", "transitions"});
    auto c = std::make_shared<AnimatorController>(n.Required("name").NonEmptyString());
    const Node states = n.Required("states");
    const std::size_t stateCount = states.ArraySize();
    if (stateCount == 0) states.Fail("a controller needs at least one state");
    for (std::size_t i = 0; i < stateCount; ++i) {
        const Node s = states.Item(i);
        s.RequireObject({"name", "clip", "speed", "next"});
        const Node nameNode = s.Required("name");
        std::string name = nameNode.NonEmptyString();
        if (c->FindState(name) >= 0) nameNode.Fail("state " + Quoted(name) + " is named twice");
        const Node clipNode = s.Required("clip");
        const std::string clipName = clipNode.NonEmptyString();
        std::shared_ptr<const AnimationClip> clip = findClip(clipName);
        if (!clip) clipNode.Fail("no clip named " + Quoted(clipName));
        AnimatorState& state =
            c->AddState(std::move(name), std::move(clip), OptionalFloatAtLeast(s, "speed", 1.0f, 0.0f));
        if (s.Has("next")) state.next = s.Member("next").String();
    }
    // Names of later states may be used, so `next` is checked once all states are in.
    for (std::size_t i = 0; i < stateCount; ++i) {
        // States were added in file order, so index i is the same state in both lists. A next
        // given as an empty string counts as none.
        const AnimatorState& state = c->states[i];
        if (state.next.empty()) continue;
        const Node next = states.Item(i).Member("next");
        if (c->FindState(state.next) < 0) next.Fail("no state named " + Quoted(state.next));
        if (state.clip->loop)
            next.Fail("clip " + Quoted(state.clip->name) + " loops, so it never goes on to " +
                      Quoted(state.next));
    }
    if (n.Has("entry")) {
        const Node entry = n.Member("entry");
        c->entryState = entry.NonEmptyString();
        if (c->FindState(c->entryState) < 0) entry.Fail("no state named " + Quoted(c->entryState));
    }
    if (n.Has("transitions")) {
        const Node transitions = n.Member("transitions");
        for (std::size_t i = 0, count = transitions.ArraySize(); i < count; ++i) {
            const Node t = transitions.Item(i);
            t.RequireObject({"trigger", "target", "blend", "from"});
            std::string trigger = t.Required("trigger").NonEmptyString();
            const Node targetNode = t.Required("target");
            std::string target = targetNode.NonEmptyString();
            if (c->FindState(target) < 0) targetNode.Fail("no state named " + Quoted(target));
            // Left empty, by a missing from or an empty array, this leaves the transition open to
            // any state.
            std::vector<std::string> from;
            if (t.Has("from")) {
                const Node fromNode = t.Member("from");
                for (std::size_t k = 0, fromCount = fromNode.ArraySize(); k < fromCount; ++k) {
                    const Node f = fromNode.Item(k);
                    std::string source = f.NonEmptyString();
                    if (c->FindState(source) < 0) f.Fail("no state named " + Quoted(source));
                    from.push_back(std::move(source));
                }
            }
            c->AddTransition(std::move(trigger), std::move(target),
                             OptionalFloatAtLeast(t, "blend", 0.0f, 0.0f), std::move(from));
        }
    }
    // Runs last as a check on the whole, reported at the controller itself; the checks above come
    // earlier so they can point to the exact member.
    if (const std::string problem = c->Validate(); !problem.empty()) n.Fail(problem);
    return c;
}

}  // namespace

// Reads the whole file into memory and passes its path on as the source name, so messages from
// LoadJson begin with it. An empty file opens fine and then fails as invalid JSON.
bool AnimationLibrary::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadJson(text.str(), path, error);
}

bool AnimationLibrary::LoadJson(std::string_view text, const std::string& sourceName, std::string& error) {
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        error = sourceName + ": not valid JSON: " + e.what();
        return false;
    }
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::vector<std::shared_ptr<AnimatorController>> controllers;
    try {
        const Node root{doc, ""};
        root.RequireObject({"clips", "controllers"});
        if (root.Has("clips")) {
            const Node list = root.Member("clips");
            for (std::size_t i = 0, count = list.ArraySize(); i < count; ++i) {
                const Node item = list.Item(i);
                auto clip = ParseClip(item);
                // Only a repeat within this text is an error; a name the library already holds is
                // replaced at the end.
                for (const auto& other : clips)
                    if (other->name == clip->name)
                        item.Member("name").Fail("clip " + Quoted(clip->name) + " is named twice");
                clips.push_back(std::move(clip));
            }
        }
        // This text's clips are searched before the library's, so a controller gets the new Throw
        // when both have one, matching what the library will hold after the load.
        const ClipLookup findClip = [&](std::string_view name) -> std::shared_ptr<const AnimationClip> {
            for (const auto& clip : clips)
                if (clip->name == name) return clip;
            return FindClip(name);
        };
        if (root.Has("controllers")) {
            const Node list = root.Member("controllers");
            for (std::size_t i = 0, count = list.ArraySize(); i < count; ++i) {
                const Node item = list.Item(i);
                auto controller = ParseController(item, findClip);
                for (const auto& other : controllers)
                    if (other->name == controller->name)
                        item.Member("name").Fail("controller " + Quoted(controller->name) +
                                                 " is named twice");
                controllers.push_back(std::move(controller));
            }
        }
    } catch (const ContentError& e) {
        error = sourceName + ": " + (e.member.empty() ? std::string() : e.member + ": ") + e.what;
        return false;
    }
    for (auto& clip : clips) AddClip(std::move(clip));
    for (auto& controller : controllers) AddController(std::move(controller));
    return true;
}

// The pointer must not be null, as its name is read. Replacing a clip does not touch controllers
// already built: their states hold the older clip and go on playing it.
void AnimationLibrary::AddClip(std::shared_ptr<const AnimationClip> clip) {
    const std::string name = clip->name;
    clips_[name] = std::move(clip);
}

void AnimationLibrary::AddController(std::shared_ptr<const AnimatorController> controller) {
    const std::string name = controller->name;
    controllers_[name] = std::move(controller);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::FindClip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::FindController(std::string_view name) const {
    const auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

}  // namespace engine
