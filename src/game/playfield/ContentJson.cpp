/*
 * Checks and converts members of a parsed JSON object, turning problems into messages. The member
 * readers share one pattern: look the key up, report a wrong type or a missing required member,
 * and write `out` only once the value is accepted. Their result tells whether `out` was set, while
 * messages gather in errors_, so a caller can read on after a failure and ask ok() at the end.
 * ReadJsonFile supplies the parsed document and reports through its own error string.
 */
#include "game/playfield/ContentJson.hpp"

#include <fstream>
#include <sstream>

namespace huck {

using nlohmann::json;

namespace {

// An empty path means the top level: "" with "themes" gives "themes", while "themes[0]" with
// "disk1" gives "themes[0].disk1".
std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

const char* TypeName(const json& v) { return v.type_name(); }

}  // namespace

void ContentReader::Error(const std::string& path, const std::string& what) {
    // Without a path the message is just the source and the problem, for faults of the document as
    // a whole.
    errors_.push_back(source_ + ": " + (path.empty() ? std::string() : path + ": ") + what);
}

bool ContentReader::Object(const json& parent, const std::string& key, const std::string& path,
                           const json*& out, bool required) {
    const std::string p = Join(path, key);
    auto it = parent.find(key);
    // False alone does not tell an absent optional member from a bad one; only the bad one adds a
    // message.
    if (it == parent.end()) {
        if (required) Error(p, "missing (an object is expected)");
        return false;
    }
    if (!it->is_object()) {
        Error(p, std::string("is ") + TypeName(*it) + ", an object is expected");
        return false;
    }
    // Points into `parent` and copies nothing, so it holds only while that JSON value lives and is
    // not changed.
    out = &*it;
    return true;
}

bool ContentReader::Array(const json& parent, const std::string& key, const std::string& path,
                          const json*& out, bool required) {
    const std::string p = Join(path, key);
    auto it = parent.find(key);
    if (it == parent.end()) {
        if (required) Error(p, "missing (an array is expected)");
        return false;
    }
    if (!it->is_array()) {
        Error(p, std::string("is ") + TypeName(*it) + ", an array is expected");
        return false;
    }
    out = &*it;
    return true;
}

bool ContentReader::String(const json& parent, const std::string& key, const std::string& path,
                           std::string& out, bool required) {
    const std::string p = Join(path, key);
    auto it = parent.find(key);
    if (it == parent.end()) {
        if (required) Error(p, "missing (a string is expected)");
        return false;
    }
    if (!it->is_string()) {
        Error(p, std::string("is ") + TypeName(*it) + ", a string is expected");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// There is no `required` flag: a missing member is silent and leaves the caller's default in
// `out`.
bool ContentReader::Bool(const json& parent, const std::string& key, const std::string& path, bool& out) {
    auto it = parent.find(key);
    if (it == parent.end()) return false;
    if (!it->is_boolean()) {
        Error(Join(path, key), std::string("is ") + TypeName(*it) + ", true or false is expected");
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool ContentReader::Float(const json& parent, const std::string& key, const std::string& path, float& out,
                          bool required) {
    const std::string p = Join(path, key);
    auto it = parent.find(key);
    if (it == parent.end()) {
        if (required) Error(p, "missing (a number is expected)");
        return false;
    }
    // Integers count as numbers too, so 3 and 3.0 both give 3.0f.
    if (!it->is_number()) {
        Error(p, std::string("is ") + TypeName(*it) + ", a number is expected");
        return false;
    }
    out = it->get<float>();
    return true;
}

bool ContentReader::Vec3Value(const json& v, const std::string& path, glm::vec3& out) {
    // The order matters: the elements may be indexed only after the value is known to be an array
    // of exactly three.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        Error(path, "three numbers [x, y, z] are expected");
        return false;
    }
    out = glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    return true;
}

bool ContentReader::Vec3(const json& parent, const std::string& key, const std::string& path, glm::vec3& out,
                         bool required) {
    const std::string p = Join(path, key);
    auto it = parent.find(key);
    if (it == parent.end()) {
        if (required) Error(p, "missing (three numbers [x, y, z] are expected)");
        return false;
    }
    // The joined path goes along, so a malformed vector is reported under its own member name.
    return Vec3Value(*it, p, out);
}

bool ContentReader::Color(const json& parent, const std::string& key, const std::string& path, glm::vec4& out,
                          bool required) {
    const std::string p = Join(path, key);
    auto it = parent.find(key);
    if (it == parent.end()) {
        if (required) Error(p, "missing (a colour [r, g, b, a] is expected)");
        return false;
    }
    const json& v = *it;
    const bool sized = v.is_array() && (v.size() == 3 || v.size() == 4);
    // Starting from `sized` keeps the loop from indexing a value that is not an array or has the
    // wrong length.
    bool numbers = sized;
    for (std::size_t i = 0; numbers && i < v.size(); ++i) numbers = v[i].is_number();
    if (!numbers) {
        Error(p, "a colour of three or four numbers from 0 to 1 is expected");
        return false;
    }
    // Alpha is optional: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1).
    glm::vec4 c(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                v.size() == 4 ? v[3].get<float>() : 1.0f);
    for (int i = 0; i < 4; ++i) {
        // The bounds 0 and 1 are themselves allowed; the first component outside them ends the
        // check, so a colour gives one message at most.
        if (c[i] < 0.0f || c[i] > 1.0f) {
            Error(p, "colour components must lie from 0 to 1");
            return false;
        }
    }
    out = c;
    return true;
}

bool ContentReader::StringList(const json& parent, const std::string& key, const std::string& path,
                               std::vector<std::string>& out, bool required) {
    const json* arr = nullptr;
    if (!Array(parent, key, path, arr, required)) return false;
    // Gathered apart from `out`, so a bad element halfway leaves the caller's list whole. An empty
    // array is accepted and empties that list.
    std::vector<std::string> values;
    for (std::size_t i = 0; i < arr->size(); ++i) {
        const json& e = (*arr)[i];
        if (!e.is_string()) {
            Error(Join(path, key) + "[" + std::to_string(i) + "]", "a string is expected");
            return false;
        }
        values.push_back(e.get<std::string>());
    }
    out = std::move(values);
    return true;
}

bool ReadJsonFile(const std::string& path, json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The parser throws on malformed text, an empty file included; catching it here turns that
    // into an error string, and `out` keeps its old value.
    try {
        out = json::parse(text.str());
    } catch (const json::exception& e) {
        error = path + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    return true;
}

}  // namespace huck
