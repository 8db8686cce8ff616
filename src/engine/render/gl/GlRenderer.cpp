#include "engine/render/gl/GlRenderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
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
    glm::vec4 outline;  // the layers under the shape (SpriteQuad): outline colour,
    glm::vec4 shadow;   // shadow colour,
    glm::vec4 layers;   // outline width, shadow offset, shadow softness
};

// One instance of the lit pass: the rows of its affine placement, its colour, its texture scale and offset.
struct InstanceData {
    glm::vec4 rows[3];
    glm::vec4 color;
    glm::vec4 uvScaleOffset;
};

// The Frame uniform block of the shaders (std140).
struct FrameBlock {
    glm::mat4 viewProj;
    glm::vec4 cameraPos;
    glm::vec4 lightDir;
    glm::vec4 lightColor;
    glm::vec4 ambientSky;
    glm::vec4 ambientGround;
    glm::vec4 fog;
    glm::vec4 fogColor;
};

constexpr GLuint FRAME_BLOCK_BINDING = 0;
constexpr GLuint FIRST_INSTANCE_ATTRIBUTE = 3;
constexpr GLuint INSTANCE_ATTRIBUTES = 5;  // three rows, colour, texture scale and offset

// Where one draw of the frame stands in the order the lit pass draws in.
struct DrawOrder {
    int order;
    std::uint64_t mesh;
    std::uint64_t texture;
    bool unlit;
    bool mirrored;
    BlendMode blend;
    float depth;
    std::uint32_t index;

    bool SameBatch(const DrawOrder& o) const {
        return order == o.order && mesh == o.mesh && texture == o.texture && unlit == o.unlit && mirrored == o.mirrored &&
               blend == o.blend;
    }
};

// The builds of the lit shader (see GlShaderSources.hpp): a bit each for a texture, no light, fog and
// faces of one normal.
constexpr int LIT_TEXTURED = 1, LIT_UNLIT = 2, LIT_FOG = 4, LIT_FLAT = 8, LIT_VARIANTS = 16;

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei count = 0;
    std::uint32_t version = 0;
    bool flat = false;  // every triangle has the same normal at its three corners
    std::weak_ptr<const Mesh> owner;
};

bool FlatFaces(const Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= n || b >= n || c >= n) return false;
        const glm::vec3& na = mesh.vertices[a].normal;
        if (mesh.vertices[b].normal != na || mesh.vertices[c].normal != na) return false;
    }
    return true;
}

int LitVariant(const MeshDraw& d, const GpuMesh& g, bool fog) {
    return (d.texture ? LIT_TEXTURED : 0) | (d.unlit ? LIT_UNLIT : 0) | (fog ? LIT_FOG : 0) |
           (g.flat && !d.unlit ? LIT_FLAT : 0);
}

struct GpuTexture {
    GLuint handle = 0;
    std::uint32_t version = 0;
    std::weak_ptr<const Texture> owner;
};

// A texture target's GPU side: the picture (a texture with a framebuffer around it) and, when
// multisampled, the buffers drawn into before the resolve; depth is a renderbuffer either way.
struct GpuTarget {
    GLuint texture = 0;
    GLuint fbo = 0;
    GLuint drawFbo = 0;  // the multisampled framebuffer, or fbo itself
    GLuint colorRb = 0;
    GLuint depthRb = 0;
    int samples = 0;
    bool drawn = false;
    std::weak_ptr<const Texture> owner;
};

void VertexAttrib(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));  // NOLINT: GL takes offsets as pointers
}

bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The least power of two at or above v, for v from 1 to 2^30.
int PowerOfTwoAtLeast(int v) {
    int p = 1;
    while (p < v && p < (1 << 30)) p *= 2;
    return p;
}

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

// The builds of the sprite fragment shader (see GlShaderSources.hpp). A run of basic quads takes the
// build with layers when one of them has layers.
enum SpriteProgram {
    SPRITE_FULL = 0,
    SPRITE_BASIC = 1,
    SPRITE_GLYPH = 2,
    SPRITE_LAYERS = 3,
    SPRITE_PROGRAMS = 4,
};

SpriteProgram ProgramFor(const SpriteQuad& q) {
    const bool simpleFill = q.fill != FillMethod::Radial360;
    if (q.shape == SpriteShape::Glyph) return simpleFill ? SPRITE_GLYPH : SPRITE_FULL;
    const bool basicShape = q.shape == SpriteShape::Rect || q.shape == SpriteShape::RoundedRect ||
                            q.shape == SpriteShape::Circle || q.shape == SpriteShape::Ring ||
                            q.shape == SpriteShape::Glow;
    return basicShape && simpleFill ? SPRITE_BASIC : SPRITE_FULL;
}

}  // namespace

struct GlRenderer::Impl {
    GlSurface& surface;
    bool ok = false;
    std::string error;
    GlProgram sky, strip;
    // The lit pass's builds by LitVariant, made when a frame first needs one (the plain one up front).
    std::unique_ptr<GlProgram> lit[LIT_VARIANTS];
    bool litFailed[LIT_VARIANTS] = {};
    GlProgram sprites[SPRITE_PROGRAMS];
    // The full build with the frame's registered pictures, rebuilt when the library changes.
    std::unique_ptr<GlProgram> pictureSprite;
    std::uint64_t pictureLibraryId = 0;
    std::uint64_t pictureVersion = 0;
    GLuint emptyVao = 0;
    GLuint stripVao = 0, stripVbo = 0;
    GLuint spriteVao = 0, spriteVbo = 0, spriteIbo = 0;
    std::size_t spriteQuadCapacity = 0;
    GLuint frameUbo = 0;
    GLuint instanceVbo = 0;
    bool instancing = true;
    std::vector<InstanceData> instanceScratch;
    std::vector<DrawOrder> opaqueOrder, blendedOrder;
    GLuint whiteTexture = 0;
    GLuint atlasTexture = 0;
    std::uint64_t atlasFontId = 0;
    std::uint32_t atlasVersion = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::unordered_map<std::uint64_t, GpuTarget> targets;
    GLuint clearTexture = 0;  // what a target not drawn yet shows: nothing
    RenderStats targetStats;
    std::vector<SpriteVertex> spriteScratch;
    std::vector<StripVertex> stripScratch;
    int frameCounter = 0;
    RenderStats stats;

    void Counted(long long triangles) {
        ++stats.drawCalls;
        stats.triangles += triangles;
    }

    explicit Impl(GlSurface& s) : surface(s) {}

    void Init();
    void Destroy();
    void DrawFrame(const RenderFrame& f, bool onSurface);
    GpuTarget* TargetFor(const std::shared_ptr<const Texture>& target);
    static void FreeTarget(GpuTarget& t);
    void Sweep();
    GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
    void BindAtlas(const std::shared_ptr<const Font>& font);
    void DrawSky(const RenderFrame& f, const glm::mat4& viewProj);
    void UploadFrameBlock(const RenderFrame& f, const glm::mat4& viewProj);
    void OrderMeshes(const RenderFrame& f);
    void DrawMeshes(const RenderFrame& f, const std::vector<DrawOrder>& order, bool blended);
    void DrawStrips(const RenderFrame& f);
    void DrawSprites(const std::vector<SpriteQuad>& quads, const glm::mat4& matrix, const RenderFrame& f);
    void SetBlend(BlendMode mode);
    GlProgram& FullSprite(const RenderFrame& f);
    GlProgram* Lit(int variant);
};

// Null when that build does not compile (said once in the log; its meshes are not drawn).
GlProgram* GlRenderer::Impl::Lit(int variant) {
    if (lit[variant] || litFailed[variant]) return lit[variant].get();
    std::string defines;
    if (variant & LIT_TEXTURED) defines += "#define LIT_TEXTURED\n";
    if (variant & LIT_UNLIT) defines += "#define LIT_UNLIT\n";
    if (variant & LIT_FOG) defines += "#define LIT_FOG\n";
    if (variant & LIT_FLAT) defines += "#define LIT_FLAT\n";
    auto program = std::make_unique<GlProgram>();
    std::string err;
    if (!program->Build("lit " + std::to_string(variant), shaders::LIT_VS, shaders::LIT_FS, surface.IsDesktopGl(), &err,
                        defines + shaders::FRAME_BLOCK)) {
        Log::Error("render", "lit shader build " + std::to_string(variant) + " failed: " + err);
        litFailed[variant] = true;
        return nullptr;
    }
    const GLuint block = glGetUniformBlockIndex(program->handle(), "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program->handle(), block, FRAME_BLOCK_BINDING);
    program->Use();
    glUniform1i(program->Uniform("u_tex"), 0);
    lit[variant] = std::move(program);
    return lit[variant].get();
}

GlProgram& GlRenderer::Impl::FullSprite(const RenderFrame& f) {
    const PictureLibrary* library = f.pictures;
    if (!library || library->pictures().empty()) return sprites[SPRITE_FULL];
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
    return pictureSprite ? *pictureSprite : sprites[SPRITE_FULL];
}

void GlRenderer::Impl::Init() {
    const bool desktop = surface.IsDesktopGl();
    std::string err;
    ok = sky.Build("sky", shaders::SKY_VS, shaders::SKY_FS, desktop, &err) &&
         strip.Build("strip", shaders::STRIP_VS, shaders::STRIP_FS, desktop, &err, shaders::FRAME_BLOCK) &&
         sprites[SPRITE_FULL].Build("sprite", shaders::SPRITE_VS, shaders::SPRITE_FS, desktop, &err) &&
         sprites[SPRITE_BASIC].Build("sprite basic", shaders::SPRITE_VS, shaders::SPRITE_FS, desktop, &err,
                                     "#define SPRITE_BASIC\n") &&
         sprites[SPRITE_GLYPH].Build("sprite glyph", shaders::SPRITE_VS, shaders::SPRITE_FS, desktop, &err,
                                     "#define SPRITE_GLYPH\n") &&
         sprites[SPRITE_LAYERS].Build("sprite layers", shaders::SPRITE_VS, shaders::SPRITE_FS, desktop, &err,
                                      "#define SPRITE_BASIC\n#define SPRITE_LAYERS\n");
    if (!ok) {
        error = err;
        Log::Error("render", "shader build failed: " + err);
    }
    if (ok) {
        const GLuint block = glGetUniformBlockIndex(strip.handle(), "Frame");
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(strip.handle(), block, FRAME_BLOCK_BINDING);
        // The build nearly every frame takes; a fault in the shared text shows here.
        ok = Lit(0) != nullptr;
        if (!ok) error = "the lit shader does not build";
    }
    glGenBuffers(1, &frameUbo);
    glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glGenBuffers(1, &instanceVbo);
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
    VertexAttrib(7, 4, SPRITE_STRIDE, offsetof(SpriteVertex, outline));
    VertexAttrib(8, 4, SPRITE_STRIDE, offsetof(SpriteVertex, shadow));
    VertexAttrib(9, 4, SPRITE_STRIDE, offsetof(SpriteVertex, layers));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    const std::uint8_t none[4] = {0, 0, 0, 0};
    for (auto [handle, texel] : {std::pair{&whiteTexture, white}, std::pair{&clearTexture, none}}) {
        glGenTextures(1, handle);
        glBindTexture(GL_TEXTURE_2D, *handle);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

void GlRenderer::Impl::FreeTarget(GpuTarget& t) {
    const GLuint fbos[2] = {t.fbo, t.drawFbo != t.fbo ? t.drawFbo : 0u};
    const GLuint rbs[2] = {t.colorRb, t.depthRb};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(2, rbs);
    glDeleteTextures(1, &t.texture);
    t = GpuTarget{};
}

// Made on the target's first drawing; the caller binds the surface again afterwards.
GpuTarget* GlRenderer::Impl::TargetFor(const std::shared_ptr<const Texture>& target) {
    auto found = targets.find(target->Id());
    if (found != targets.end()) return found->second.texture ? &found->second : nullptr;
    GpuTarget& t = targets[target->Id()];
    t.owner = target;
    const int w = target->width(), h = target->height();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    t.samples = std::clamp(target->samples(), 0, static_cast<int>(maxSamples));
    if (t.samples == 1) t.samples = 0;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    // No mipmaps: making them costs more than drawing the picture on a software rasterizer, and a
    // target is drawn near the size it is shown.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, w, h);
    const GLint wrap = target->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, target->filter ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, target->filter ? GL_LINEAR : GL_NEAREST);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    bool complete = true;
    // The multisampled buffers are drawn into (the viewport at the target's size, in their lower-left
    // corner) and resolved into the texture. A software driver makes the resolve's code once for each
    // kind of source, and a side that is a power of two or not makes another kind (some 30 ms of a
    // frame on llvmpipe, the first time): with both sides rounded up to powers of two every target
    // shares the one the first target made. The picture is the same, pixel for pixel.
    int bufferW = w, bufferH = h;
    if (t.samples > 0) {
        GLint maxSide = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSide);
        if (PowerOfTwoAtLeast(std::max(w, h)) <= maxSide) {
            bufferW = PowerOfTwoAtLeast(w);
            bufferH = PowerOfTwoAtLeast(h);
        }
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glGenFramebuffers(1, &t.drawFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.drawFbo);
        glGenRenderbuffers(1, &t.colorRb);
        glBindRenderbuffer(GL_RENDERBUFFER, t.colorRb);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_RGBA8, bufferW, bufferH);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.colorRb);
    } else {
        t.drawFbo = t.fbo;
    }
    glGenRenderbuffers(1, &t.depthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthRb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_DEPTH_COMPONENT24, bufferW, bufferH);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthRb);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete) {
        // Kept as an empty entry, so the failure is logged once and the target shows as nothing.
        Log::Error("render", "texture target " + std::to_string(w) + "x" + std::to_string(h) +
                                 ": framebuffer incomplete; it shows as nothing");
        FreeTarget(t);
        t.owner = target;
        return nullptr;
    }
    return &t;
}

void GlRenderer::Impl::Destroy() {
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.handle);
    for (auto& [id, t] : targets) FreeTarget(t);
    meshes.clear();
    textures.clear();
    targets.clear();
    glDeleteTextures(1, &clearTexture);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &stripVao);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &stripVbo);
    glDeleteBuffers(1, &spriteVbo);
    glDeleteBuffers(1, &spriteIbo);
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &frameUbo);
    glDeleteBuffers(1, &instanceVbo);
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
    for (auto it = targets.begin(); it != targets.end();) {
        if (it->second.owner.expired()) {
            FreeTarget(it->second);
            it = targets.erase(it);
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
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        for (GLuint a = 0; a < INSTANCE_ATTRIBUTES; ++a) {
            VertexAttrib(FIRST_INSTANCE_ATTRIBUTE + a, 4, sizeof(InstanceData), a * sizeof(glm::vec4));
            glVertexAttribDivisor(FIRST_INSTANCE_ATTRIBUTE + a, 1);
        }
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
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
    g.flat = FlatFaces(*mesh);
    g.version = mesh->Version();
    g.owner = mesh;
    return &g;
}

GLuint GlRenderer::Impl::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return whiteTexture;
    if (texture->isTarget()) {
        const auto t = targets.find(texture->Id());
        return t != targets.end() && t->second.drawn ? t->second.texture : clearTexture;
    }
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

// Drawn after the opaque meshes at the far end of the depth range: only the pixels nothing covers
// are shaded.
void GlRenderer::Impl::DrawSky(const RenderFrame& f, const glm::mat4& viewProj) {
    // Rows the ground covers from side to side show no sky: the gradient is drawn only above them (or
    // below), with two pixels to spare at the cut for the edge's rounding and its samples. The image
    // is clipped to the screen, so a side it reaches ends there, give or take a rounding.
    const CoveredRows covered = RowsCoveredByGround(f.ground, viewProj);
    constexpr float EDGE = 1e-4f;
    const bool fromBottom = covered.low <= -1.0f + EDGE, toTop = covered.high >= 1.0f - EDGE;
    bool scissor = false;
    if (!covered.Empty() && (fromBottom || toTop)) {
        if (fromBottom && toTop) return;
        const auto row = [&](float ndcY) { return (ndcY + 1.0f) * 0.5f * static_cast<float>(f.height); };
        constexpr int SPARE = 2;
        int y0 = 0, y1 = f.height;
        if (fromBottom)
            y0 = std::max(0, static_cast<int>(std::floor(row(covered.high))) - SPARE);
        else
            y1 = std::min(f.height, static_cast<int>(std::ceil(row(covered.low))) + SPARE);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, y0, f.width, y1 - y0);
        scissor = true;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky.Use();
    glUniform4fv(sky.Uniform("u_top"), 1, glm::value_ptr(f.sky.top));
    glUniform4fv(sky.Uniform("u_bottom"), 1, glm::value_ptr(f.sky.bottom));
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Counted(1);
    if (scissor) glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Impl::UploadFrameBlock(const RenderFrame& f, const glm::mat4& viewProj) {
    FrameBlock b;
    b.viewProj = viewProj;
    b.cameraPos = glm::vec4(f.cameraPosition, 1.0f);
    const float lightLength = glm::length(f.light.direction);
    b.lightDir = glm::vec4(lightLength > 0.0f ? f.light.direction / lightLength : glm::vec3(0, -1, 0), 0.0f);
    b.lightColor = glm::vec4(f.light.color, 1.0f);
    b.ambientSky = glm::vec4(f.light.ambientSky, 1.0f);
    b.ambientGround = glm::vec4(f.light.ambientGround, 1.0f);
    b.fog = {f.fog.start, f.fog.end, 0.0f, 0.0f};
    b.fogColor = glm::vec4(f.fog.color, 1.0f);
    glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &b);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, FRAME_BLOCK_BINDING, frameUbo);
}

// Opaque draws are sorted by their drawing order, then by what they share (light, texture, mesh,
// facing) so that each run becomes one instanced draw; blended ones go far to near, and neighbours that share everything draw together.
// The instances of the whole frame go to the GPU in one upload, in that order.
void GlRenderer::Impl::OrderMeshes(const RenderFrame& f) {
    opaqueOrder.clear();
    blendedOrder.clear();
    for (std::size_t i = 0; i < f.meshes.size(); ++i) {
        const MeshDraw& d = f.meshes[i];
        if (!d.mesh || d.mesh->indices.empty()) continue;
        DrawOrder o{d.drawOrder, d.mesh->Id(), d.texture ? d.texture->Id() : 0, d.unlit,
                    glm::determinant(glm::mat3(d.model)) < 0.0f, d.blend, d.sortDepth, static_cast<std::uint32_t>(i)};
        (d.blend == BlendMode::Opaque ? opaqueOrder : blendedOrder).push_back(o);
    }
    std::sort(opaqueOrder.begin(), opaqueOrder.end(), [](const DrawOrder& a, const DrawOrder& b) {
        return std::tie(a.order, a.unlit, a.texture, a.mesh, a.mirrored, a.index) <
               std::tie(b.order, b.unlit, b.texture, b.mesh, b.mirrored, b.index);
    });
    std::sort(blendedOrder.begin(), blendedOrder.end(), [](const DrawOrder& a, const DrawOrder& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
    });
    instanceScratch.clear();
    for (const auto* order : {&opaqueOrder, &blendedOrder}) {
        for (const DrawOrder& o : *order) {
            const MeshDraw& d = f.meshes[o.index];
            const glm::mat4 rows = glm::transpose(d.model);
            instanceScratch.push_back({{rows[0], rows[1], rows[2]}, d.color, d.uvScaleOffset});
        }
    }
    if (instanceScratch.empty()) return;
    // A fresh store each frame, so the driver need not wait for the last frame's draws to let go of it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceScratch.size() * sizeof(InstanceData)),
                 instanceScratch.data(), GL_STREAM_DRAW);
}

void GlRenderer::Impl::DrawMeshes(const RenderFrame& f, const std::vector<DrawOrder>& order, bool blended) {
    if (order.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    GlProgram* current = nullptr;
    // The instances of the blended draws follow those of the opaque ones in the frame's buffer.
    std::size_t instance = blended ? opaqueOrder.size() : 0;
    for (std::size_t begin = 0; begin < order.size();) {
        std::size_t end = begin + 1;
        if (instancing)
            while (end < order.size() && order[end].SameBatch(order[begin])) ++end;
        const MeshDraw& d = f.meshes[order[begin].index];
        const GpuMesh* g = MeshFor(d.mesh);
        const auto count = static_cast<GLsizei>(end - begin);
        if (g) {
            SetBlend(d.blend);
            // A mirrored placement turns the faces inside out.
            glFrontFace(order[begin].mirrored ? GL_CCW : GL_CW);
            GlProgram* program = Lit(LitVariant(d, *g, f.fog.enabled));
            if (!program) {
                instance += static_cast<std::size_t>(count);
                begin = end;
                continue;
            }
            if (current != program) {
                current = program;
                program->Use();
            }
            if (d.texture) glBindTexture(GL_TEXTURE_2D, TextureFor(d.texture));
            glBindVertexArray(g->vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            // ES 3.0 has no base instance: the run's instances are found by pointing at them.
            for (GLuint a = 0; a < INSTANCE_ATTRIBUTES; ++a)
                VertexAttrib(FIRST_INSTANCE_ATTRIBUTE + a, 4, sizeof(InstanceData),
                             instance * sizeof(InstanceData) + a * sizeof(glm::vec4));
            glDrawElementsInstanced(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr, count);
            Counted(static_cast<long long>(g->count / 3) * count);
        }
        instance += static_cast<std::size_t>(count);
        begin = end;
    }
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

void GlRenderer::Impl::DrawStrips(const RenderFrame& f) {
    if (f.strips.empty()) return;
    stripScratch.clear();
    for (const StripDraw& s : f.strips)
        stripScratch.insert(stripScratch.end(), s.vertices.begin(), s.vertices.end());
    if (stripScratch.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    strip.Use();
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
            Counted(count - 2);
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
        const bool layered = q.HasLayers();
        const glm::vec4 outline = layered ? q.outlineColor : glm::vec4(0.0f);
        const glm::vec4 shadow = layered ? q.shadowColor : glm::vec4(0.0f);
        const glm::vec4 layers =
            layered ? glm::vec4(q.outlineWidth, q.shadowOffset, q.shadowSoftness) : glm::vec4(0.0f);
        for (int c = 0; c < 4; ++c) {
            SpriteVertex v;
            v.position = q.corners[c];
            v.uv = {CORNER_U[c] ? q.uvMax.x : q.uvMin.x, CORNER_V[c] ? q.uvMax.y : q.uvMin.y};
            v.color = q.colors[c];
            v.size = q.size;
            v.shape = shape;
            v.fill = fill;
            v.additive = q.additive ? 1.0f : 0.0f;
            v.outline = outline;
            v.shadow = shadow;
            v.layers = layers;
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
    BindAtlas(f.font);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Runs of quads that take the same build of the shader and the same texture, in the quads' order.
    // A picture is bound where the font atlas goes, so the atlas comes back after one.
    const float sdfUnit = 255.0f / (128.0f / static_cast<float>(Font::SDF_PADDING));
    auto pictureOf = [](const SpriteQuad& q) {
        return q.shape == SpriteShape::Picture ? q.picture.get() : nullptr;
    };
    const Texture* bound = nullptr;
    for (std::size_t begin = 0; begin < quads.size();) {
        SpriteProgram program = ProgramFor(quads[begin]);
        const Texture* picture = pictureOf(quads[begin]);
        bool layered = quads[begin].HasLayers();
        std::size_t end = begin + 1;
        while (end < quads.size() && ProgramFor(quads[end]) == program && pictureOf(quads[end]) == picture) {
            layered = layered || quads[end].HasLayers();
            ++end;
        }
        if (program == SPRITE_BASIC && layered) program = SPRITE_LAYERS;
        if (picture != bound) {
            if (picture)
                glBindTexture(GL_TEXTURE_2D, TextureFor(quads[begin].picture));
            else
                BindAtlas(f.font);
            bound = picture;
        }
        // Registered pictures are never basic shapes: they take the full build.
        GlProgram& p = program == SPRITE_FULL ? FullSprite(f) : sprites[program];
        p.Use();
        glUniformMatrix4fv(p.Uniform("u_matrix"), 1, GL_FALSE, glm::value_ptr(matrix));
        glUniform1i(p.Uniform("u_atlas"), 0);
        glUniform1f(p.Uniform("u_sdfUnit"), sdfUnit);
        // A drawn target holds its colours premultiplied; a picture from the CPU holds them straight.
        glUniform1f(p.Uniform("u_picturePremultiplied"), picture && picture->isTarget() ? 1.0f : 0.0f);
        const auto count = static_cast<GLsizei>((end - begin) * 6);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(begin * 6 * sizeof(std::uint32_t)));  // NOLINT: an offset
        Counted(static_cast<long long>(end - begin) * 2);
        begin = end;
    }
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
void GlRenderer::SetInstancing(bool on) { impl_->instancing = on; }
bool GlRenderer::instancing() const { return impl_->instancing; }

void GlRenderer::Render(const RenderFrame& f) {
    Impl& m = *impl_;
    m.surface.BeginFrame();
    m.surface.BindForDrawing();
    m.stats = RenderStats{};
    m.DrawFrame(f, true);
    m.surface.FrameDrawn();
    m.Sweep();
}

bool GlRenderer::RenderInto(const RenderFrame& f, const std::shared_ptr<const Texture>& target) {
    Impl& m = *impl_;
    if (!target || !target->isTarget()) return false;
    m.surface.BindForDrawing();
    GpuTarget* t = m.TargetFor(target);
    if (!t) {
        m.surface.BindForDrawing();
        return false;
    }
    const RenderStats frameStats = m.stats;
    m.stats = RenderStats{};
    glBindFramebuffer(GL_FRAMEBUFFER, t->drawFbo);
    m.DrawFrame(f, false);
    const int w = target->width(), h = target->height();
    if (t->samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t->drawFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t->fbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Neither the samples nor the depth are needed again: a tiled GPU need not write them out.
        glBindFramebuffer(GL_FRAMEBUFFER, t->drawFbo);
        const GLenum spent[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, spent);
    } else {
        const GLenum spent = GL_DEPTH_ATTACHMENT;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &spent);
    }
    t->drawn = true;
    m.targetStats = m.stats;
    m.stats = frameStats;
    m.surface.BindForDrawing();
    return true;
}

bool GlRenderer::Holds(const Texture& target) const {
    const auto t = impl_->targets.find(target.Id());
    return t != impl_->targets.end() && t->second.drawn;
}

std::vector<std::uint8_t> GlRenderer::ReadTarget(const Texture& target) {
    Impl& m = *impl_;
    const auto t = m.targets.find(target.Id());
    if (t == m.targets.end() || !t->second.drawn) return {};
    m.surface.BindForDrawing();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(target.width()) *
                                     static_cast<std::size_t>(target.height()) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->second.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    m.surface.BindForDrawing();
    return pixels;
}

const RenderStats& GlRenderer::LastTargetStats() const { return impl_->targetStats; }

// One frame into whatever framebuffer is bound; on the surface, the UI goes over the resolved scene.
void GlRenderer::Impl::DrawFrame(const RenderFrame& f, bool onSurface) {
    Impl& m = *this;
    glViewport(0, 0, f.width, f.height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const glm::vec4 clear = f.hasCamera && f.clearToSky ? f.sky.bottom : f.clearColor;
    // A frame cleared to its own colour keeps that colour's alpha, so a picture can be cut out.
    glClearColor(clear.r, clear.g, clear.b, f.hasCamera && f.clearToSky ? 1.0f : clear.a);
    glClearDepthf(1.0f);
    // Stencil goes with depth although nothing reads it: they share one buffer, and clearing only the
    // depth bits costs a read-modify-write of every sample where the whole value could just be stored.
    glClearStencil(0);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!m.ok) return;

    if (f.hasCamera) {
        const glm::mat4 viewProj = f.projection * f.view;
        m.UploadFrameBlock(f, viewProj);
        m.OrderMeshes(f);
        m.DrawMeshes(f, m.opaqueOrder, false);
        if (f.clearToSky) m.DrawSky(f, viewProj);
        if (!f.shadows.empty()) {
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.0f, -4.0f);
            m.DrawSprites(f.shadows, viewProj, f);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        m.DrawMeshes(f, m.blendedOrder, true);
        m.DrawStrips(f);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        m.DrawSprites(f.worldSprites, viewProj, f);
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (onSurface && !f.ui.empty()) surface.ResolveForOverlay();
    const glm::mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(f.width), 0.0f, static_cast<float>(f.height), -1.0f, 1.0f);
    m.DrawSprites(f.ui, ortho, f);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine
