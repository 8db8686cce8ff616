/*
 * Compiles and links a shader pair and caches its uniform locations. Build puts prelude, common
 * text and stage source together for each stage, links both and keeps only the program; Use and
 * Uniform then work on that handle. All of it, the destructor included, needs the GL context
 * current.
 */
#include "engine/render/gl/GlProgram.hpp"

#include <GLES3/gl3.h>

#include <string>

namespace engine {
namespace {

// GLSL ES has no default float precision in fragment shaders, so it is declared here.
constexpr std::string_view ES_PRELUDE = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view DESKTOP_PRELUDE = "#version 330 core\n";

GLuint Compile(GLenum type, std::string_view common, std::string_view source, bool desktopGl, std::string* error) {
    // The prelude goes first because the #version line must precede everything but comments and
    // white space.
    const std::string text =
        std::string(desktopGl ? DESKTOP_PRELUDE : ES_PRELUDE) + std::string(common) + std::string(source);
    GLuint shader = glCreateShader(type);
    const char* ptr = text.c_str();
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        if (error) *error = std::string(type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

// Call it once per object: it neither frees an earlier program nor clears cached locations.
bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                      bool desktopGl, std::string* error, std::string_view common) {
    std::string detail;
    GLuint vs = Compile(GL_VERTEX_SHADER, common, vertexSource, desktopGl, &detail);
    // Skipped after a vertex failure, so detail keeps the first error.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, common, fragmentSource, desktopGl, &detail) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (error) *error = std::string(name) + " " + detail;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // GL only marks attached shaders for deletion; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
        if (error) *error = std::string(name) + " link: " + log;
        glDeleteProgram(program_);
        // Keeps the destructor from deleting the handle again.
        program_ = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // An unknown or unused name gives -1, which is cached too; glUniform calls ignore that
    // location.
    const int loc = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace engine
