#pragma once

// Shader texts of the GL renderer, written for OpenGL ES 3.0 without the version line (GlProgram adds
// the prelude of the context's dialect).
namespace engine::shaders {

// Full-screen gradient behind the scene. One triangle covering the screen, no vertex buffer.
inline constexpr const char* SKY_VS = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

inline constexpr const char* SKY_FS = R"(
in vec2 v_uv;
uniform vec4 u_top;
uniform vec4 u_bottom;
out vec4 o_color;
void main() {
    float t = clamp(v_uv.y, 0.0, 1.0);
    vec3 c = mix(u_bottom.rgb, u_top.rgb, t * t * (3.0 - 2.0 * t) * 0.35 + t * 0.65);
    // A little ordered noise keeps the wide gradient from banding in 8 bits.
    float n = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    o_color = vec4(c + n / 255.0, 1.0);
}
)";

// The frame's shared values, one uniform buffer for the lit and the strip programs (std140); put in
// front of the shaders that read them.
inline constexpr const char* FRAME_BLOCK = R"(
layout(std140) uniform Frame {
    mat4 u_viewProj;
    vec4 u_cameraPos;
    vec4 u_lightDir;       // the way the light travels, unit length
    vec4 u_lightColor;
    vec4 u_ambientSky;
    vec4 u_ambientGround;
    vec4 u_fog;            // start, end
    vec4 u_fogColor;
};
)";

// Lit meshes, drawn instanced: each instance brings its placement (the rows of an affine matrix), its
// colour and its texture scale and offset. One directional light with a soft terminator, a sky/ground
// ambient, a faint rim and distance fog toward the horizon colour. The fragment shader is built for
// each mix of LIT_TEXTURED (most meshes have no texture, and a sample costs), LIT_UNLIT (the flat
// colour, without light), LIT_FOG (only frames with fog pay for it) and LIT_FLAT (meshes whose every
// triangle has one normal at its three corners: the light of a face is worked out once per corner and
// only the rim, which follows the eye, per pixel): a software rasterizer runs both sides of a branch
// for every pixel, even one a uniform decides. Faces turned away are culled, so what is drawn faces
// the camera.
inline constexpr const char* LIT_VS = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_row0;
layout(location = 4) in vec4 i_row1;
layout(location = 5) in vec4 i_row2;
layout(location = 6) in vec4 i_color;
layout(location = 7) in vec4 i_uvST;
#if defined(LIT_FLAT)
flat out vec3 v_normal;  // unit length
flat out vec3 v_light;   // what the light and the ambient make of a white face
#else
out vec3 v_normal;
#endif
out vec3 v_world;
out vec2 v_uv;
flat out vec4 v_color;
void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 world = vec3(dot(i_row0, p), dot(i_row1, p), dot(i_row2, p));
    // Normals go through the inverse transpose of the placement, which is its cofactor matrix (the
    // cross products of its columns) up to a factor; the factor's sign is the determinant's.
    vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
    vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
    vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
    vec3 x12 = cross(c1, c2);
    float s = dot(c0, x12) < 0.0 ? -1.0 : 1.0;
    v_normal = s * (x12 * a_normal.x + cross(c2, c0) * a_normal.y + cross(c0, c1) * a_normal.z);
#if defined(LIT_FLAT)
    v_normal = normalize(v_normal);
    float ndl = dot(v_normal, -u_lightDir.xyz);
    vec3 ambient = mix(u_ambientGround.rgb, u_ambientSky.rgb, v_normal.y * 0.5 + 0.5);
    v_light = mix(ambient, u_lightColor.rgb, smoothstep(-0.25, 0.75, ndl));
#endif
    v_world = world;
    v_uv = a_uv * i_uvST.xy + i_uvST.zw;
    v_color = i_color;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

inline constexpr const char* LIT_FS = R"(
#if defined(LIT_FLAT)
flat in vec3 v_normal;
flat in vec3 v_light;
#else
in vec3 v_normal;
#endif
in vec3 v_world;
in vec2 v_uv;
flat in vec4 v_color;
#if defined(LIT_TEXTURED)
uniform sampler2D u_tex;
#endif
out vec4 o_color;
void main() {
#if defined(LIT_TEXTURED)
    vec4 base = v_color * texture(u_tex, v_uv);
#else
    vec4 base = v_color;
#endif
    vec3 c = base.rgb;
#if !defined(LIT_UNLIT)
    {
#if defined(LIT_FLAT)
        vec3 n = v_normal;
        vec3 light = v_light;
#else
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
        float ndl = dot(n, -u_lightDir.xyz);
        float diffuse = smoothstep(-0.25, 0.75, ndl);
        vec3 ambient = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5);
        vec3 light = mix(ambient, u_lightColor.rgb, diffuse);
#endif
        vec3 v = normalize(u_cameraPos.xyz - v_world);
        float facing = 1.0 - max(dot(n, v), 0.0);
        float rim = facing * facing * facing * facing * 0.12;
        c = base.rgb * light + rim * u_ambientSky.rgb;
    }
#endif
#if defined(LIT_FOG)
    {
        float f = clamp((distance(v_world, u_cameraPos.xyz) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0);
        c = mix(c, u_fogColor.rgb, f * f);
    }
#endif
    o_color = vec4(c, base.a);
}
)";

// Lines and trails: ribbons expanded on the CPU, textured and tinted, unlit.
inline constexpr const char* STRIP_VS = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_uvST;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv * u_uvST.xy + u_uvST.zw;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

inline constexpr const char* STRIP_FS = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
uniform vec4 u_tint;
out vec4 o_color;
void main() {
    vec4 c = v_color * u_tint * texture(u_tex, v_uv);
    if (c.a < 0.004) discard;
    o_color = c;
}
)";

// The sprite pass: UI images and text, particles, world text and blob shadows. Shapes are signed
// distances in the quad's own units, antialiased by their screen-space derivative. Output is
// premultiplied, so additive quads (alpha 0) mix freely with blended ones in one draw. The fragment
// shader is built four ways: SPRITE_BASIC (rectangles, circles, rings and glows, filled along x or y),
// SPRITE_BASIC with SPRITE_LAYERS (the same, with the outline and the soft shadow under the shape
// worked out in the same pixel, so a panel is shaded once rather than once per layer), SPRITE_GLYPH
// (text, filled along x or y) and in full (every shape and fill). A software rasterizer runs every
// branch of a shader for every pixel, so most quads take one of the small ones.
inline constexpr const char* SPRITE_VS = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_size;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in vec4 a_fill;
layout(location = 6) in float a_additive;
#if defined(SPRITE_LAYERS)
layout(location = 7) in vec4 a_outline;
layout(location = 8) in vec4 a_shadow;
layout(location = 9) in vec4 a_layers;
flat out vec4 v_outline;
flat out vec4 v_shadow;
flat out vec4 v_layers;
#endif
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_color;
flat out vec2 v_size;
flat out vec4 v_shape;
flat out vec4 v_fill;
flat out float v_additive;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_size = a_size;
    v_shape = a_shape;
    v_fill = a_fill;
    v_additive = a_additive;
#if defined(SPRITE_LAYERS)
    v_outline = a_outline;
    v_shadow = a_shadow;
    v_layers = a_layers;
#endif
    gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

inline constexpr const char* SPRITE_FS = R"(
in vec2 v_uv;
in vec4 v_color;
flat in vec2 v_size;
flat in vec4 v_shape;
flat in vec4 v_fill;
flat in float v_additive;
#if defined(SPRITE_LAYERS)
flat in vec4 v_outline;  // colour of the band `v_layers.x` wide around the shape
flat in vec4 v_shadow;   // colour of the outlined shape's shadow, moved by v_layers.yz, v_layers.w soft
flat in vec4 v_layers;
#endif
uniform sampler2D u_atlas;
uniform float u_sdfUnit;   // atlas value units per atlas pixel of distance
uniform float u_picturePremultiplied;  // 1: the picture holds colours premultiplied (a drawn target)
out vec4 o_color;

const float PI = 3.14159265;

float sdBox(vec2 p, vec2 b) {
    vec2 q = abs(p) - b;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}
float sdSegment(vec2 p, vec2 a, vec2 b, float r) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - r;
}
float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
float sdUnevenCapsule(vec2 p, float r1, float r2, float h) {
    p.x = abs(p.x);
    float b = (r1 - r2) / h;
    float a = sqrt(1.0 - b * b);
    float k = dot(p, vec2(-b, a));
    if (k < 0.0) return length(p) - r1;
    if (k > a * h) return length(p - vec2(0.0, h)) - r2;
    return dot(p, vec2(a, b)) - r1;
}
float sdStar5(vec2 p, float r, float rf) {
    const vec2 k1 = vec2(0.809016994375, -0.587785252292);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float sdEllipse(vec2 p, vec2 r) {
    // First-order distance: exact enough for antialiasing at icon sizes.
    float k = length(p / r);
    return (k - 1.0) * k / max(length(p / (r * r)), 1e-5);
}

// Rectangle, rounded rectangle, circle and ring (shapes 0 to 3) in the quad's box, all as one rounded
// box: a circle is a box of the shorter side rounded all through, a ring the band around one. One
// distance for the four rather than four worked out and three thrown away.
float basicShape(int shape, vec2 p, float param, float m) {
    bool round = shape >= 2;
    float t = shape == 3 ? clamp(param, 0.0, m * 0.5) : 0.0;
    float r = shape == 1 ? clamp(param, 0.0, m * 0.5) : round ? m * 0.5 - t * 0.5 : 0.0;
    vec2 extent = round ? vec2(r) : v_size * 0.5;
    float d = sdBox(p, extent - r) - r;
    return shape == 3 ? abs(d) - t * 0.5 : d;
}

// Coverage of a distance: antialiased over a pixel, or faded over `soft` units (shadows, glows).
float coverageOf(float d, float soft) {
    float aa = max(fwidth(d), 1e-5);
    float w = max(soft, 0.5 * aa);
    float a = clamp(0.5 - d / (2.0 * w), 0.0, 1.0);
    if (soft > 0.5 * aa) a = a * a * (3.0 - 2.0 * a);
    return a;
}

#if defined(SPRITE_LAYERS)
// A fill along x or y cuts the layers as it cuts the shape, each at its own place (uv).
float cutAlong(float d, vec2 uv) {
    int method = int(v_fill.x + 0.5);
    bool fromEnd = int(v_fill.z + 0.5) == 1;
    if (method == 1) return max(d, ((fromEnd ? 1.0 - uv.x : uv.x) - v_fill.y) * v_size.x);
    if (method == 2) return max(d, ((fromEnd ? 1.0 - uv.y : uv.y) - v_fill.y) * v_size.y);
    return d;
}
#endif

// @PICTURE_FUNCTIONS (the registered pictures' helpers and bodies go here)

// Pictures, in a unit box [-0.5, 0.5]^2 (y up); returns a distance in the same units.
float picture(int shape, vec2 q) {
    // @PICTURE_CASES (the registered pictures' shapes go here)
    if (shape == 6) {  // Flame
        float wave = sin(q.y * 7.0 + 1.3) * 0.035 * (q.y + 0.25);
        return sdUnevenCapsule(vec2(q.x + wave, q.y + 0.17), 0.31, 0.015, 0.64);
    }
    if (shape == 7) {  // Hand
        float d = sdSegment(q, vec2(-0.02, -0.02), vec2(-0.02, 0.36), 0.085);
        d = min(d, sdBox(q - vec2(0.05, -0.2), vec2(0.13, 0.1)) - 0.09);
        d = min(d, sdSegment(q, vec2(0.13, -0.06), vec2(0.13, 0.02), 0.075));
        d = min(d, sdSegment(q, vec2(0.26, -0.1), vec2(0.26, -0.04), 0.07));
        d = min(d, sdSegment(q, vec2(-0.13, -0.16), vec2(-0.27, 0.0), 0.07));
        d = min(d, sdBox(q - vec2(0.05, -0.43), vec2(0.17, 0.05)) - 0.02);
        return d;
    }
    if (shape == 9) {  // Gear
        float a = atan(q.y, q.x);
        float r = 0.37 + 0.08 * clamp(cos(a * 8.0) * 2.5, -1.0, 1.0);
        float d = (length(q) - r) * 0.8;
        return max(d, -(length(q) - 0.14));
    }
    if (shape == 11) {  // Check
        return min(sdSegment(q, vec2(-0.32, 0.02), vec2(-0.1, -0.22), 0.08),
                   sdSegment(q, vec2(-0.1, -0.22), vec2(0.34, 0.26), 0.08));
    }
    if (shape == 12) return sdStar5(q - vec2(0.0, -0.03), 0.5, 0.45) - 0.015;  // Star
    if (shape == 13) {  // Cross
        return min(sdSegment(q, vec2(-0.3, -0.3), vec2(0.3, 0.3), 0.09),
                   sdSegment(q, vec2(-0.3, 0.3), vec2(0.3, -0.3), 0.09));
    }
    if (shape == 14) return sdTriangle(q, vec2(-0.26, -0.36), vec2(0.38, 0.0), vec2(-0.26, 0.36)) - 0.05;
    if (shape == 15) {  // Lock
        float body = sdBox(q - vec2(0.0, -0.14), vec2(0.27, 0.2)) - 0.07;
        float shackle = abs(length(q - vec2(0.0, 0.13)) - 0.18) - 0.055;
        shackle = max(shackle, -(q.y - 0.1));
        float hole = min(length(q - vec2(0.0, -0.09)) - 0.055, sdBox(q - vec2(0.0, -0.19), vec2(0.025, 0.08)));
        return max(min(body, shackle), -hole);
    }
    return length(q) - 0.5;
}

void main() {
    int shape = int(v_shape.x + 0.5);
    float param = v_shape.y;
    float grow = v_shape.z;
    float soft = v_shape.w;
    vec2 p = (v_uv - 0.5) * v_size;
    float m = min(v_size.x, v_size.y);
    float d;
    float coverage = -1.0;
    vec4 texel = vec4(1.0);
#if defined(SPRITE_GLYPH)
    d = -(texture(u_atlas, v_uv).r - 0.5) * u_sdfUnit * param;
#else
    if (shape <= 3) {
        d = basicShape(shape, p, param, m);
#if !defined(SPRITE_BASIC)
    } else if (shape == 4) {
        float s = texture(u_atlas, v_uv).r;
        d = -(s - 0.5) * u_sdfUnit * param;
#endif
    } else if (shape == 5) {
        float r = clamp(length(p) / (m * 0.5), 0.0, 1.0);
        coverage = (1.0 - r) * (1.0 - r);
        d = 0.0;
#if !defined(SPRITE_BASIC)
    } else if (shape == 18) {  // Picture: the quad's own texture is bound in the atlas's place
        texel = texture(u_atlas, v_uv);
        if (u_picturePremultiplied > 0.5) texel.rgb /= max(texel.a, 1.0 / 255.0);
        d = sdBox(p, v_size * 0.5);
#endif
    } else {
#if defined(SPRITE_BASIC)
        d = 0.0;
#else
        d = picture(shape, p / m) * m;
#endif
    }
#endif
#if defined(SPRITE_LAYERS)
    float shapeD = d;
#endif
    d -= grow;

    int method = int(v_fill.x + 0.5);
    float amount = v_fill.y;
    int origin = int(v_fill.z + 0.5);
    if (method == 1) {
        float u = origin == 1 ? 1.0 - v_uv.x : v_uv.x;
        d = max(d, (u - amount) * v_size.x);
    } else if (method == 2) {
        float u = origin == 1 ? 1.0 - v_uv.y : v_uv.y;
        d = max(d, (u - amount) * v_size.y);
#if !defined(SPRITE_BASIC) && !defined(SPRITE_GLYPH)
    } else if (method == 3) {
        if (amount <= 0.0) {
            d = max(d, m);
        } else if (amount < 1.0) {
            vec2 o = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0) : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
            float ang = atan(p.x * o.y - p.y * o.x, dot(p, o));
            if (v_fill.w < 0.5) ang = -ang;
            if (ang < 0.0) ang += 2.0 * PI;
            d = max(d, (ang - amount * 2.0 * PI) * length(p));
        }
#endif
    }

    float a = coverageOf(d, soft);
    if (coverage >= 0.0) a = coverage;
    a *= v_color.a * texel.a;
    if (a < 0.002) a = 0.0;
    vec4 c = vec4(v_color.rgb * texel.rgb * a, a);
#if defined(SPRITE_LAYERS)
    {
        // The shadow, then the outline over it, then the shape over both: what drawing them one over
        // another makes, premultiplied, each layer left out where it would not have been drawn.
        float outlineD = cutAlong(shapeD - v_layers.x, v_uv);
        vec2 shadowAt = v_layers.yz;
        float shadowD =
            cutAlong(basicShape(shape, p - shadowAt, param, m) - v_layers.x, v_uv - shadowAt / v_size);
        float outlineA = coverageOf(outlineD, 0.0) * v_outline.a;
        float shadowA = coverageOf(shadowD, v_layers.w) * v_shadow.a;
        if (outlineA < 0.002) outlineA = 0.0;
        if (shadowA < 0.002) shadowA = 0.0;
        vec4 under = vec4(v_outline.rgb * outlineA, outlineA) +
                     vec4(v_shadow.rgb * shadowA, shadowA) * (1.0 - outlineA);
        // Drawn by itself, the shape's quad ends at its box, so the pixels on that edge are only partly
        // covered; so they are here, in the quad grown past it.
        float boxD = sdBox(p, v_size * 0.5);
        float inBox = clamp(0.5 - boxD / max(fwidth(boxD), 1e-5), 0.0, 1.0);
        if (v_outline.a + v_shadow.a > 0.0) c *= inBox;
        c += under * (1.0 - c.a);
    }
#endif
    if (c.a < 0.002) discard;
    o_color = vec4(c.rgb, c.a * (1.0 - v_additive));
}
)";

}  // namespace engine::shaders
