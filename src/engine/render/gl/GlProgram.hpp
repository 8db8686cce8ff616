#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A linked vertex + fragment shader pair. Sources are written for OpenGL ES 3.0 without their
// version line; the dialect's prelude is put in front, so the same text runs on desktop GL 3.3.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False (and `error` filled) when compiling or linking fails. `common` (declarations both stages
    // share, such as a uniform block) goes in front of both sources.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               bool desktopGl, std::string* error, std::string_view common = {});
    void Use() const;
    int Uniform(const char* name);
    unsigned handle() const { return program_; }

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
