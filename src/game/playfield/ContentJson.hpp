#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace huck {

// Reads members of a content JSON object and collects what is wrong with them. Every message names
// the source (template or file), the member path and the problem, so a bad file is found at once.
class ContentReader {
public:
    explicit ContentReader(std::string source) : source_(std::move(source)) {}

    const std::string& source() const { return source_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

    void Error(const std::string& path, const std::string& what);

    // Each reader leaves `out` unchanged when the member is missing and not `required`, and reports
    // a member of the wrong type (or a missing required one).
    bool Object(const nlohmann::json& parent, const std::string& key, const std::string& path,
                const nlohmann::json*& out, bool required);
    bool Array(const nlohmann::json& parent, const std::string& key, const std::string& path,
               const nlohmann::json*& out, bool required);
    bool String(const nlohmann::json& parent, const std::string& key, const std::string& path,
                std::string& out, bool required);
    bool Bool(const nlohmann::json& parent, const std::string& key, const std::string& path, bool& out);
    bool Float(const nlohmann::json& parent, const std::string& key, const std::string& path, float& out,
               bool required);
    bool Vec3(const nlohmann::json& parent, const std::string& key, const std::string& path, glm::vec3& out,
              bool required);
    bool Color(const nlohmann::json& parent, const std::string& key, const std::string& path, glm::vec4& out,
               bool required);
    bool StringList(const nlohmann::json& parent, const std::string& key, const std::string& path,
                    std::vector<std::string>& out, bool required);

    // A JSON value read as a 3-vector ([x, y, z] of numbers).
    bool Vec3Value(const nlohmann::json& value, const std::string& path, glm::vec3& out);

private:
    std::string source_;
    std::vector<std::string> errors_;
};

// Reads a whole JSON file; on failure fills `error` with a message naming the file.
bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error);

// Reads a whole JSON file and hands it to `parse(json, source, errors)`, which names its messages
// after `source`. A file that cannot be read adds its message to `errors` and gives nothing.
template <class T, class Parse>
std::optional<T> LoadJsonFile(const std::string& path, const std::string& source, Parse parse,
                              std::vector<std::string>& errors) {
    nlohmann::json j;
    std::string error;
    if (!ReadJsonFile(path, j, error)) {
        errors.push_back(error);
        return std::nullopt;
    }
    return parse(j, source, errors);
}

}  // namespace huck
