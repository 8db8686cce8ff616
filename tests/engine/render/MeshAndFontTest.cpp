/*
 * Checks the geometry of the built-in meshes, the UTF-8 helpers, and text layout with its glyph
 * atlas. The mesh tests measure bounds and face directions at each level of detail, then the
 * choice of level from a radius in pixels. The font tests go from text to laid-out quads, and from
 * a quad's texture coordinates back to the atlas bytes it draws. Glyphs are baked into the atlas
 * on first use or ahead of time, and the last test holds both ways to the same result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/TempDataFolder.hpp"

#include "engine/render/Font.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Utf8.hpp"

using namespace engine;

TEST(Mesh, PrimitivesHaveTheirUnitSizesAndOutwardFaces) {
    struct Case {
        PrimitiveType type;
        glm::vec3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Cone, {1, 1, 1}},    {PrimitiveType::Plane, {10, 0, 10}},
        {PrimitiveType::Quad, {1, 1, 0}},    {PrimitiveType::Disc, {1, 0.1f, 1}},
    };
    for (int detail = 0; detail < MESH_DETAIL_COUNT; ++detail)
    for (const Case& c : cases) {
        const int d = detail;
        const auto mesh = Mesh::Primitive(c.type, static_cast<MeshDetail>(d));
        const glm::vec3 size = mesh->boundsMax() - mesh->boundsMin();
        int sides = Mesh::Segments(static_cast<MeshDetail>(d));
        // Five quarters of the usual count, rounded up to an even number: 32 sides become 40, and
        // 6 become 7, then 8. The raised count also decides below whether the disc is widened, so
        // 8 sides get no widening.
        if (c.type == PrimitiveType::Disc) sides = (sides * 5 / 4 + 1) / 2 * 2;  // the disc is cut finer
        // The coarse cuts of a round shape lie inside it: the depth across shrinks by up to the
        // cosine of half a segment.
        const float shrink = 1.0f - std::cos(3.14159265f / static_cast<float>(sides));
        // Cuts of fewer than eight sides are widened to keep their width on average (Lathe).
        const float widen = sides < 8 && c.type != PrimitiveType::Box && c.type != PrimitiveType::Plane &&
                                    c.type != PrimitiveType::Quad
                                ? 2.0f / (1.0f + std::cos(3.14159265f / static_cast<float>(sides)))
                                : 1.0f;
        EXPECT_NEAR(size.x, c.size.x * widen, 0.01f) << static_cast<int>(c.type) << " detail " << d;
        EXPECT_NEAR(size.y, c.size.y, 0.01f) << static_cast<int>(c.type) << " detail " << d;
        // Width is held tightly but depth is given slack, since a corner need not fall on the z
        // axis. With 6 sides the depth is 0.866 of the width: widen is 1.072 and shrink 0.134, so
        // 0.928 passes within 0.154 of 1.072.
        EXPECT_NEAR(size.z, c.size.z * widen, c.size.z * widen * shrink + 0.01f) << static_cast<int>(c.type) << " detail " << d;
        // Opposite bounds cancel only when the box is centred on the origin. The face check below
        // relies on this, as it takes a face's position as the direction away from the centre.
        EXPECT_NEAR(glm::length(mesh->boundsMax() + mesh->boundsMin()), 0.0f, 0.01f) << "centred";
        // Closed shapes: every face points away from the centre.
        if (c.type == PrimitiveType::Plane || c.type == PrimitiveType::Quad) continue;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const glm::vec3 a = mesh->vertices[mesh->indices[i]].position;
            const glm::vec3 b = mesh->vertices[mesh->indices[i + 1]].position;
            const glm::vec3 e = mesh->vertices[mesh->indices[i + 2]].position;
            const glm::vec3 n = glm::cross(b - a, e - a);
            // The cross product's length is twice the triangle's area. Triangles without area have
            // no usable normal and are skipped.
            if (glm::length(n) < 1e-7f) continue;
            // The mean of the corners points from the centre to the face, so a negative dot
            // product means the winding is reversed. The small margin absorbs rounding.
            ASSERT_GE(glm::dot(n, (a + b + e) / 3.0f), -1e-6f)
                << static_cast<int>(c.type) << " face " << i / 3;
        }
    }
}

TEST(Mesh, DetailFollowsTheSizeOnScreen) {
    // Triangles grow with the detail; boxes have one cut for every detail.
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                               PrimitiveType::Cone, PrimitiveType::Disc}) {
        // Starting from 0 also requires the first detail to have triangles. The strict growth
        // relies on the MeshDetail values running from coarsest to finest.
        std::size_t previous = 0;
        for (int d = 0; d < MESH_DETAIL_COUNT; ++d) {
            const std::size_t n = Mesh::Primitive(type, static_cast<MeshDetail>(d))->indices.size();
            EXPECT_GT(n, previous) << static_cast<int>(type) << " detail " << d;
            previous = n;
        }
    }
    // This compares the returned pointers, not the vertices: both calls must hand out the same
    // shared box.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Box, MeshDetail::Coarse), Mesh::Primitive(PrimitiveType::Box));
    // The full cut of a sphere is the 32 x 16 one; a coarse one is a small fraction of it.
    EXPECT_LE(Mesh::Primitive(PrimitiveType::Sphere, MeshDetail::Coarse)->indices.size() * 10,
              Mesh::Primitive(PrimitiveType::Sphere)->indices.size());
    struct Case {
        float radiusPixels;
        MeshDetail detail;
    };
    // The pairs 4 and 5, and 9 and 10, pin two of the switches to within a pixel; the other radii
    // sample their ranges, with 0 as the lower limit.
    const Case cases[] = {{0.0f, MeshDetail::Least},    {4.0f, MeshDetail::Least},   {5.0f, MeshDetail::Lesser},
                          {9.0f, MeshDetail::Lesser},   {10.0f, MeshDetail::Coarse},
                          {25.0f, MeshDetail::Low},
                          {60.0f, MeshDetail::Medium}, {150.0f, MeshDetail::Full},  {4000.0f, MeshDetail::Full}};
    for (const Case& c : cases)
        EXPECT_EQ(Mesh::DetailForPixelRadius(c.radiusPixels), c.detail) << c.radiusPixels;
}

TEST(Utf8, DecodesEncodesAndSurvivesBadBytes) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), U"a\u00E9\u20AC");
    EXPECT_EQ(EncodeUtf8(U"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Each bad byte gives one U+FFFD: 0xFF can never occur in UTF-8, and the final 0xC3 lacks its
    // second byte. Decoding resumes at the y between them.
    EXPECT_EQ(DecodeUtf8("x\xFFy\xC3"), U"x\uFFFDy\uFFFD");
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));  // overlong
    EXPECT_TRUE(IsValidUtf8("h\xC3\xA9"));
    EXPECT_EQ(CodepointCount("h\xC3\xA9\xE2\x82\xAC"), 3u);
    std::string s = "h\xC3\xA9";
    EXPECT_TRUE(PopLastCodepoint(s));
    EXPECT_EQ(s, "h");
    // 0x82 is a continuation byte with no lead byte before it. Popping must remove it alone and
    // leave the b.
    std::string bad = "ab\x82";
    EXPECT_TRUE(PopLastCodepoint(bad));
    EXPECT_EQ(bad, "ab");
    std::string empty;
    EXPECT_FALSE(PopLastCodepoint(empty));
}

TEST(Font, LayoutAlignsAndWrapsInsideTheBox) {
    huck_test::ScratchServices services;
    const auto font = services->font();
    ASSERT_FALSE(font->empty());
    TextLayoutSettings s;
    s.fontSize = 50.0f;
    s.box = {400.0f, 300.0f};
    s.alignment = TextAnchor::UpperLeft;
    s.wrap = true;
    const TextLayout wrapped = font->Layout("THE QUICK BROWN FOX JUMPS", s);
    EXPECT_GT(wrapped.lineCount, 1);
    for (const GlyphQuad& q : wrapped.quads) {
        EXPECT_GE(q.min.x, -8.0f);  // quads carry the distance field's padding
        EXPECT_LE(q.max.x, 408.0f);
        EXPECT_LE(q.max.y, 308.0f);
    }
    s.alignment = TextAnchor::MiddleCenter;
    s.wrap = false;
    const TextLayout one = font->Layout("HI", s);
    EXPECT_EQ(one.lineCount, 1);
    float lo = 1e9f, hi = -1e9f;
    for (const GlyphQuad& q : one.quads) {
        lo = std::min(lo, q.min.x);
        hi = std::max(hi, q.max.x);
    }
    // Half of the 400 wide box is 200. The middle is taken from the outer edges of the quads, so a
    // few pixels of slack are allowed.
    EXPECT_NEAR((lo + hi) * 0.5f, 200.0f, 6.0f);
    // Characters the font lacks take the question mark's place rather than vanishing.
    EXPECT_EQ(font->Layout("\xE4\xB8\xAD", s).quads.size(), 1u);
    EXPECT_EQ(font->Layout("", s).quads.size(), 0u);
    EXPECT_GT(font->MeasureWidth("WWW", 50.0f), font->MeasureWidth("iii", 50.0f));
}

namespace {

// The atlas bytes under a glyph quad's corners, row by row.
std::vector<std::uint8_t> AtlasUnder(const Font& font, const GlyphQuad& q) {
    // Texture coordinates are fractions of the atlas size. Rounding matters because the product
    // may land just under a whole texel, where a plain cast would drop to the one before. The
    // maximum corner is exclusive in the loops below.
    const int x0 = static_cast<int>(std::lround(q.uvMin.x * static_cast<float>(font.atlasWidth())));
    const int y0 = static_cast<int>(std::lround(q.uvMin.y * static_cast<float>(font.atlasHeight())));
    const int x1 = static_cast<int>(std::lround(q.uvMax.x * static_cast<float>(font.atlasWidth())));
    const int y1 = static_cast<int>(std::lround(q.uvMax.y * static_cast<float>(font.atlasHeight())));
    std::vector<std::uint8_t> bytes;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) bytes.push_back(font.atlas()[static_cast<std::size_t>(y * font.atlasWidth() + x)]);
    return bytes;
}

}  // namespace

// Glyphs baked ahead (on one thread or several, with repeats, a character the font lacks and one
// baked already) lay out and draw exactly as glyphs baked at their first layout.
TEST(Font, PrebakedGlyphsDrawAsLazilyBakedOnes) {
    const std::string file = Font::FindDefaultFile();
    ASSERT_FALSE(file.empty());
    const std::string text = "Huck! LEVEL 12 \xE4\xB8\xAD wq";
    const std::shared_ptr<const Font> lazy = Font::Load(file);
    ASSERT_TRUE(lazy);
    TextLayoutSettings s;
    s.fontSize = 40.0f;
    const TextLayout expected = lazy->Layout(text, s);
    ASSERT_FALSE(expected.quads.empty());

    std::vector<std::uint8_t> firstAtlas;
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const std::shared_ptr<const Font> font = Font::Load(file);
        ASSERT_TRUE(font);
        // Baking q first gives it an earlier place in the atlas than Prebake alone would, so the
        // later comparison also covers a glyph that was there before.
        font->GetGlyph(U'q');  // baked already: kept where it is
        font->Prebake(Font::PrintableAscii() + "\xE4\xB8\xAD" + "HHH", threads);
        const std::uint32_t version = font->atlasVersion();
        // The version rises as glyphs are baked, so the printable ASCII set, 95 characters with
        // the space, must carry it to 90 or more.
        EXPECT_GE(version, 90u);
        font->Prebake(Font::PrintableAscii(), threads);
        EXPECT_EQ(font->atlasVersion(), version) << "nothing new to bake";

        const TextLayout laid = font->Layout(text, s);
        EXPECT_EQ(font->atlasVersion(), version) << "the layout found every glyph baked";
        ASSERT_EQ(laid.quads.size(), expected.quads.size());
        for (std::size_t i = 0; i < laid.quads.size(); ++i) {
            EXPECT_EQ(laid.quads[i].min, expected.quads[i].min) << i;
            EXPECT_EQ(laid.quads[i].max, expected.quads[i].max) << i;
            // The bytes are compared rather than the texture coordinates, because the two fonts
            // bake in different orders and the same glyph may sit elsewhere in each atlas.
            EXPECT_EQ(AtlasUnder(*font, laid.quads[i]), AtlasUnder(*lazy, expected.quads[i])) << i;
        }
        EXPECT_EQ(laid.caret, expected.caret);
        // However many threads made the fields, the atlas comes out the same.
        if (firstAtlas.empty())
            firstAtlas = font->atlas();
        else
            EXPECT_TRUE(font->atlas() == firstAtlas);
    }
    // A font without glyphs has nothing to bake, even when several threads are asked for, so its
    // version stays at 0.
    Font::Empty()->Prebake(Font::PrintableAscii(), 4);
    EXPECT_EQ(Font::Empty()->atlasVersion(), 0u);
}
