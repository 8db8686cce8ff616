#include "engine/render/gl/GlRenderer.hpp"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>
#include <vector>

#include "engine/device/Log.hpp"
#include "engine/platform/GlSurface.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/render/gl/GlProgram.hpp"
#include "engine/render/gl/GlShaderSources.hpp"

namespace engine {
namespace {

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec2 size;
    glm::vec4 shape;
    glm::vec4 fill;
    float additive;
};

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei count = 0;
    std::uint32_t version = 0;
    std::weak_ptr<const Mesh> owner;
};

struct GpuTexture {
    GLuint handle = 0;
    std::uint32_t version = 0;
    std::weak_ptr<const Texture> owner;
};

void VertexAttrib(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));  // NOLINT: GL takes offsets as pointers
}

bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The sprite pass's fragment shader with the library's pictures built in.
std::string SpriteSourceWith(const PictureLibrary& library) {
    std::string functions;
    std::string cases;
    for (std::size_t i = 0; i < library.pictures().size(); ++i) {
        const PictureLibrary::Picture& picture = library.pictures()[i];
        const std::string fn = "picture_" + std::to_string(i);
        functions += "// " + picture.name + "\n" + picture.helpers + "\nfloat " + fn + "(vec2 q) {\n" +
                     picture.body + "\n}\n";
        cases += "    if (shape == " + std::to_string(PictureLibrary::FIRST_SHAPE + static_cast<int>(i)) +
                 ") return " + fn + "(q);\n";
    }
    std::string source = shaders::SPRITE_FS;
    for (const auto& [marker, text] : {std::pair<std::string, std::string>{"// @PICTURE_FUNCTIONS", functions},
                                       std::pair<std::string, std::string>{"    // @PICTURE_CASES", cases}}) {
        const std::size_t at = source.find(marker);
        if (at == std::string::npos) continue;
        const std::size_t end = source.find('\n', at);
        source.replace(at, end - at, text);
    }
    return source;
}

}  // namespace

struct GlRenderer::Impl {
    GlSurface& surface;
    RenderStats stats;
    bool ok = false;
    std::string error;
    GlProgram sky, lit, strip, sprite;
    // The sprite program with the frame's registered pictures, rebuilt when the library changes.
    std::unique_ptr<GlProgram> pictureSprite;
    std::uint64_t pictureLibraryId = 0;
    std::uint64_t pictureVersion = 0;
    GLuint emptyVao = 0;
    GLuint stripVao = 0, stripVbo = 0;
    GLuint spriteVao = 0, spriteVbo = 0, spriteIbo = 0;
    std::size_t spriteQuadCapacity = 0;
    GLuint whiteTexture = 0;
    GLuint atlasTexture = 0;
    std::uint64_t atlasFontId = 0;
    std::uint32_t atlasVersion = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::vector<SpriteVertex> spriteScratch;
    std::vector<StripVertex> stripScratch;
    int frameCounter = 0;

    explicit Impl(GlSurface& s) : surface(s) {}

    void Init();
    void Destroy();
    void Sweep();
    GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
    void BindAtlas(const std::shared_ptr<const Font>& font);
    void DrawSky(const RenderFrame& f);
    void DrawMeshes(const RenderFrame& f, const glm::mat4& viewProj, bool blended);
    void DrawStrips(const RenderFrame& f, const glm::mat4& viewProj);
    void DrawSprites(const std::vector<SpriteQuad>& quads, const glm::mat4& matrix, const RenderFrame& f);
    void SetBlend(BlendMode mode);
    GlProgram& SpriteProgram(const RenderFrame& f);
};

GlProgram& GlRenderer::Impl::SpriteProgram(const RenderFrame& f) {
    const PictureLibrary* library = f.pictures;
    if (!library || library->pictures().empty()) return sprite;
    if (library->id() != pictureLibraryId || library->version() != pictureVersion) {
        pictureLibraryId = library->id();
        pictureVersion = library->version();
        auto program = std::make_unique<GlProgram>();
        std::string err;
        if (program->Build("sprite with pictures", shaders::SPRITE_VS, SpriteSourceWith(*library),
                           surface.IsDesktopGl(), &err)) {
            pictureSprite = std::move(program);
        } else {
            // A picture that does not compile must not take the other sprites with it.
            Log::Error("render", "registered pictures do not build; they draw as circles: " + err);
            pictureSprite.reset();
        }
    }
    return pictureSprite ? *pictureSprite : sprite;
}

void GlRenderer::Impl::Init() {
    const bool desktop = surface.IsDesktopGl();
    std::string err;
    ok = sky.Build("sky", shaders::SKY_VS, shaders::SKY_FS, desktop, &err) &&
         lit.Build("lit", shaders::LIT_VS, shaders::LIT_FS, desktop, &err) &&
         strip.Build("strip", shaders::STRIP_VS, shaders::STRIP_FS, desktop, &err) &&
         sprite.Build("sprite", shaders::SPRITE_VS, shaders::SPRITE_FS, desktop, &err);
    if (!ok) {
        error = err;
        Log::Error("render", "shader build failed: " + err);
    }
    glGenVertexArrays(1, &emptyVao);

    glGenVertexArrays(1, &stripVao);
    glGenBuffers(1, &stripVbo);
    glBindVertexArray(stripVao);
    glBindBuffer(GL_ARRAY_BUFFER, stripVbo);
    constexpr GLsizei STRIP_STRIDE = sizeof(StripVertex);
    VertexAttrib(0, 3, STRIP_STRIDE, offsetof(StripVertex, position));
    VertexAttrib(1, 2, STRIP_STRIDE, offsetof(StripVertex, uv));
    VertexAttrib(2, 4, STRIP_STRIDE, offsetof(StripVertex, color));

    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    glGenBuffers(1, &spriteIbo);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIbo);
    constexpr GLsizei SPRITE_STRIDE = sizeof(SpriteVertex);
    VertexAttrib(0, 3, SPRITE_STRIDE, offsetof(SpriteVertex, position));
    VertexAttrib(1, 2, SPRITE_STRIDE, offsetof(SpriteVertex, uv));
    VertexAttrib(2, 4, SPRITE_STRIDE, offsetof(SpriteVertex, color));
    VertexAttrib(3, 2, SPRITE_STRIDE, offsetof(SpriteVertex, size));
    VertexAttrib(4, 4, SPRITE_STRIDE, offsetof(SpriteVertex, shape));
    VertexAttrib(5, 4, SPRITE_STRIDE, offsetof(SpriteVertex, fill));
    VertexAttrib(6, 1, SPRITE_STRIDE, offsetof(SpriteVertex, additive));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void GlRenderer::Impl::Destroy() {
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.handle);
    meshes.clear();
    textures.clear();
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &stripVao);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &stripVbo);
    glDeleteBuffers(1, &spriteVbo);
    glDeleteBuffers(1, &spriteIbo);
    glDeleteTextures(1, &whiteTexture);
    if (atlasTexture) glDeleteTextures(1, &atlasTexture);
}

// GPU copies whose CPU owners are gone are freed every so often.
void GlRenderer::Impl::Sweep() {
    if (++frameCounter % 120 != 0) return;
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.handle);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

GpuMesh* GlRenderer::Impl::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    GpuMesh& g = meshes[mesh->Id()];
    if (g.vao && g.version == mesh->Version()) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        constexpr GLsizei STRIDE = sizeof(MeshVertex);
        VertexAttrib(0, 3, STRIDE, offsetof(MeshVertex, position));
        VertexAttrib(1, 3, STRIDE, offsetof(MeshVertex, normal));
        VertexAttrib(2, 2, STRIDE, offsetof(MeshVertex, uv));
    } else {
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)), mesh->indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.count = static_cast<GLsizei>(mesh->indices.size());
    g.version = mesh->Version();
    g.owner = mesh;
    return &g;
}

GLuint GlRenderer::Impl::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return whiteTexture;
    GpuTexture& g = textures[texture->Id()];
    if (g.handle && g.version == texture->Version()) return g.handle;
    if (!g.handle) glGenTextures(1, &g.handle);
    glBindTexture(GL_TEXTURE_2D, g.handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    const bool mips = texture->filter && IsPowerOfTwo(texture->width()) && IsPowerOfTwo(texture->height());
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture->filter ? (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture->filter ? GL_LINEAR : GL_NEAREST);
    g.version = texture->Version();
    g.owner = texture;
    return g.handle;
}

void GlRenderer::Impl::BindAtlas(const std::shared_ptr<const Font>& font) {
    glActiveTexture(GL_TEXTURE0);
    if (!font) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        return;
    }
    if (!atlasTexture) glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    if (atlasFontId != font->Id() || atlasVersion != font->atlasVersion()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->atlasWidth(), font->atlasHeight(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, font->atlas().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlasFontId = font->Id();
        atlasVersion = font->atlasVersion();
    }
}

void GlRenderer::Impl::SetBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

void GlRenderer::Impl::DrawSky(const RenderFrame& f) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky.Use();
    glUniform4fv(sky.Uniform("u_top"), 1, glm::value_ptr(f.sky.top));
    glUniform4fv(sky.Uniform("u_bottom"), 1, glm::value_ptr(f.sky.bottom));
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    stats.triangles += 1;
}

void GlRenderer::Impl::DrawMeshes(const RenderFrame& f, const glm::mat4& viewProj, bool blended) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    lit.Use();
    glUniformMatrix4fv(lit.Uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(lit.Uniform("u_lightDir"), 1, glm::value_ptr(f.light.direction));
    glUniform3fv(lit.Uniform("u_lightColor"), 1, glm::value_ptr(f.light.color));
    glUniform3fv(lit.Uniform("u_ambientSky"), 1, glm::value_ptr(f.light.ambientSky));
    glUniform3fv(lit.Uniform("u_ambientGround"), 1, glm::value_ptr(f.light.ambientGround));
    glUniform3fv(lit.Uniform("u_cameraPos"), 1, glm::value_ptr(f.cameraPosition));
    glUniform3fv(lit.Uniform("u_fogColor"), 1, glm::value_ptr(f.fog.color));
    glUniform1i(lit.Uniform("u_tex"), 0);
    glActiveTexture(GL_TEXTURE0);
    const int modelLoc = lit.Uniform("u_model");
    const int normalLoc = lit.Uniform("u_normalMatrix");
    const int colorLoc = lit.Uniform("u_color");
    const int stLoc = lit.Uniform("u_uvST");
    const int fogLoc = lit.Uniform("u_fog");
    for (const MeshDraw& d : f.meshes) {
        if ((d.blend != BlendMode::Opaque) != blended) continue;
        GpuMesh* g = MeshFor(d.mesh);
        if (!g) continue;
        SetBlend(d.blend);
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
        // A mirrored placement turns the faces inside out.
        glFrontFace(glm::determinant(glm::mat3(d.model)) < 0.0f ? GL_CCW : GL_CW);
        glUniformMatrix4fv(modelLoc, 1, GL_FALSE, glm::value_ptr(d.model));
        glUniformMatrix3fv(normalLoc, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4fv(colorLoc, 1, glm::value_ptr(d.color));
        glUniform4fv(stLoc, 1, glm::value_ptr(d.uvScaleOffset));
        glUniform4f(fogLoc, f.fog.start, f.fog.end, f.fog.enabled ? 1.0f : 0.0f, d.unlit ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, TextureFor(d.texture));
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += g->count / 3;
    }
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

void GlRenderer::Impl::DrawStrips(const RenderFrame& f, const glm::mat4& viewProj) {
    if (f.strips.empty()) return;
    stripScratch.clear();
    for (const StripDraw& s : f.strips)
        stripScratch.insert(stripScratch.end(), s.vertices.begin(), s.vertices.end());
    if (stripScratch.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    strip.Use();
    glUniformMatrix4fv(strip.Uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(strip.Uniform("u_tex"), 0);
    glBindVertexArray(stripVao);
    glBindBuffer(GL_ARRAY_BUFFER, stripVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stripScratch.size() * sizeof(StripVertex)),
                 stripScratch.data(), GL_STREAM_DRAW);
    GLint first = 0;
    glActiveTexture(GL_TEXTURE0);
    for (const StripDraw& s : f.strips) {
        const auto count = static_cast<GLsizei>(s.vertices.size());
        if (count >= 3) {
            SetBlend(s.blend == BlendMode::Opaque ? BlendMode::Alpha : s.blend);
            glUniform4fv(strip.Uniform("u_uvST"), 1, glm::value_ptr(s.uvScaleOffset));
            glUniform4fv(strip.Uniform("u_tint"), 1, glm::value_ptr(s.tint));
            glBindTexture(GL_TEXTURE_2D, TextureFor(s.texture));
            glDrawArrays(GL_TRIANGLE_STRIP, first, count);
            ++stats.drawCalls;
            stats.triangles += count - 2;
        }
        first += count;
    }
}

void GlRenderer::Impl::DrawSprites(const std::vector<SpriteQuad>& quads, const glm::mat4& matrix,
                                   const RenderFrame& f) {
    if (quads.empty()) return;
    spriteScratch.clear();
    spriteScratch.reserve(quads.size() * 4);
    static constexpr int CORNER_U[4] = {0, 1, 1, 0};
    static constexpr int CORNER_V[4] = {0, 0, 1, 1};
    for (const SpriteQuad& q : quads) {
        const glm::vec4 shape(static_cast<float>(q.shape), q.param, q.grow, q.softness);
        const glm::vec4 fill(static_cast<float>(q.fill), q.fillAmount, static_cast<float>(q.fillOrigin),
                             q.fillClockwise ? 1.0f : 0.0f);
        for (int c = 0; c < 4; ++c) {
            SpriteVertex v;
            v.position = q.corners[c];
            v.uv = {CORNER_U[c] ? q.uvMax.x : q.uvMin.x, CORNER_V[c] ? q.uvMax.y : q.uvMin.y};
            v.color = q.colors[c];
            v.size = q.size;
            v.shape = shape;
            v.fill = fill;
            v.additive = q.additive ? 1.0f : 0.0f;
            spriteScratch.push_back(v);
        }
    }
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteScratch.size() * sizeof(SpriteVertex)),
                 spriteScratch.data(), GL_STREAM_DRAW);
    if (quads.size() > spriteQuadCapacity) {
        spriteQuadCapacity = std::max<std::size_t>(quads.size(), spriteQuadCapacity * 2);
        std::vector<std::uint32_t> idx;
        idx.reserve(spriteQuadCapacity * 6);
        for (std::uint32_t i = 0; i < spriteQuadCapacity; ++i) {
            const std::uint32_t b = i * 4;
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)),
                     idx.data(), GL_STATIC_DRAW);
    }
    GlProgram& program = SpriteProgram(f);
    program.Use();
    glUniformMatrix4fv(program.Uniform("u_matrix"), 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(program.Uniform("u_atlas"), 0);
    glUniform1f(program.Uniform("u_sdfUnit"), 255.0f / (128.0f / static_cast<float>(Font::SDF_PADDING)));
    BindAtlas(f.font);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(quads.size()) * 2;
}

GlRenderer::GlRenderer(GlSurface& surface) : impl_(std::make_unique<Impl>(surface)) {
    surface.BindForDrawing();
    impl_->Init();
}

GlRenderer::~GlRenderer() {
    impl_->surface.BindForDrawing();
    impl_->Destroy();
}

bool GlRenderer::ok() const { return impl_->ok; }
const std::string& GlRenderer::error() const { return impl_->error; }
glm::ivec2 GlRenderer::TargetSize() const { return impl_->surface.DrawableSize(); }

const RenderStats& GlRenderer::LastFrameStats() const { return impl_->stats; }

void GlRenderer::Render(const RenderFrame& f) {
    Impl& m = *impl_;
    m.stats = {};
    m.surface.BindForDrawing();
    glViewport(0, 0, f.width, f.height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const glm::vec4 clear = f.hasCamera && f.clearToSky ? f.sky.bottom : f.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m.ok) return;

    if (f.hasCamera) {
        const glm::mat4 viewProj = f.projection * f.view;
        if (f.clearToSky) m.DrawSky(f);
        m.DrawMeshes(f, viewProj, false);
        if (!f.shadows.empty()) {
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.0f, -4.0f);
            m.DrawSprites(f.shadows, viewProj, f);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        m.DrawMeshes(f, viewProj, true);
        m.DrawStrips(f, viewProj);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        m.DrawSprites(f.worldSprites, viewProj, f);
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    const glm::mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(f.width), 0.0f, static_cast<float>(f.height), -1.0f, 1.0f);
    m.DrawSprites(f.ui, ortho, f);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    m.Sweep();
}

}  // namespace engine
