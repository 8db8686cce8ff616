/*
 * Builds one busy scene in code, runs it for a moment, draws it offscreen and checks a few pixels
 * of the result. BuildShowcase places the world and the HUD, using Figure for the people and Flyer
 * to move the disc; the test then steps the scene so that motion, trail and particles have
 * developed before the single frame is drawn. The picture is also written as a PNG to look at. The
 * pixel checks project world points through the scene's camera, so they depend on positions set in
 * BuildShowcase.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTestUtil.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/render/gl/OffscreenRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "support/TempDataFolder.hpp"

using namespace engine;

namespace {

// Colour channels are given as 0 to 255 but alpha as 0 to 1: Rgb(255, 107, 97, 0.5f) gives about
// (1.0, 0.42, 0.38, 0.5).
glm::vec4 Rgb(float r, float g, float b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Flies along a curve, carrying a trail.
struct Flyer final : Component {
    glm::vec3 from{0.0f}, to{0.0f};
    float seconds = 1.0f;
    float t = 0.0f;
    void Update() override {
        // Progress grows by the share of the flight that this frame covers and stops at 1, so the
        // flyer rests at its end point instead of overshooting.
        t = std::min(1.0f, t + Time().deltaTime / seconds);
        glm::vec3 p = glm::mix(from, to, t);
        // The sine is zero at t = 0 and practically zero at t = 1, so the path still starts at
        // `from` and ends at `to`; halfway it bulges 1.6 sideways and 0.8 upwards.
        p.x += std::sin(t * 3.14159f) * 1.6f;
        p.y += std::sin(t * 3.14159f) * 0.8f;
        transform().SetPosition(p);
        // Two turns a second, independent of t: the spin goes on after the flight has ended.
        transform().Rotate({0.0f, 720.0f * Time().deltaTime, 0.0f});
    }
};

GameObject& Figure(Scene& scene, const glm::vec3& at, const glm::vec4& shirt, float yaw) {
    GameObject& root = scene.CreateGameObject("Figure");
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    GameObject& body = scene.CreateGameObject("Body", &root.transform());
    // The root stands at the feet and keeps its scale, so the parts are placed in plain units
    // above the ground, and one yaw on the root turns the whole figure.
    body.transform().SetLocalPosition({0.0f, 0.85f, 0.0f});
    body.transform().SetLocalScale({0.55f, 0.55f, 0.55f});
    auto& b = body.AddComponent<MeshRenderer>();
    b.primitive = PrimitiveType::Capsule;
    b.color = shirt;
    b.castShadow = true;
    b.shadowRadius = 0.55f;
    GameObject& head = scene.CreateGameObject("Head", &root.transform());
    head.transform().SetLocalPosition({0.0f, 1.78f, 0.0f});
    head.transform().SetLocalScale(glm::vec3(0.5f));
    auto& h = head.AddComponent<MeshRenderer>();
    h.primitive = PrimitiveType::Sphere;
    h.color = Rgb(255, 222, 196);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& arm = scene.CreateGameObject("Arm", &root.transform());
        // `side` mirrors both the offset and the tilt, which makes the left and right arms
        // symmetrical.
        arm.transform().SetLocalPosition({side * 0.36f, 1.0f, 0.0f});
        arm.transform().SetLocalEulerAngles({0.0f, 0.0f, side * 25.0f});
        arm.transform().SetLocalScale({0.16f, 0.3f, 0.16f});
        auto& a = arm.AddComponent<MeshRenderer>();
        a.primitive = PrimitiveType::Capsule;
        // Slightly darker than the body so the arms stand out against it; the fourth factor is 1
        // to leave alpha alone.
        a.color = shirt * glm::vec4(0.9f, 0.9f, 0.9f, 1.0f);
    }
    return root;
}

// The field, a few figures with blob shadows, the dashed aim line, a flying disc with its trail,
// confetti, a floating word and a HUD: what the game's screens are made of.
void BuildShowcase(Scene& scene) {
    RenderSystem& rs = scene.GetSystem<RenderSystem>();
    rs.settings.skybox = SkyMaterial::Create(Rgb(92, 160, 245), Rgb(214, 236, 255));
    rs.settings.fog.enabled = true;
    rs.settings.fog.color = {0.84f, 0.93f, 1.0f};
    rs.settings.fog.start = 25.0f;
    rs.settings.fog.end = 90.0f;

    GameObject& cam = scene.CreateGameObject("Camera");
    cam.AddComponent<Camera>().fieldOfView = 52.0f;
    cam.transform().SetPosition({0.0f, 7.5f, -8.5f});
    cam.transform().LookAt(glm::vec3(0.0f, 0.0f, 7.0f));
    GameObject& sun = scene.CreateGameObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({55.0f, -35.0f, 0.0f});

    GameObject& groundObj = scene.CreateGameObject("Ground");
    groundObj.transform().SetLocalScale({20.0f, 1.0f, 20.0f});
    auto& ground = groundObj.AddComponent<MeshRenderer>();
    ground.primitive = PrimitiveType::Plane;
    ground.color = Rgb(120, 196, 108);
    // Mowing stripes across the field.
    for (int i = 0; i < 12; ++i) {
        GameObject& stripe = scene.CreateGameObject("Stripe");
        // The stripes' centres run from z = -6 to z = 38. They are lifted 0.004 above the ground,
        // and the sidelines 0.008, because flat surfaces at equal height would fight for the same
        // depth and flicker; keep the three heights distinct.
        stripe.transform().SetPosition({0.0f, 0.004f, -6.0f + static_cast<float>(i) * 4.0f});
        stripe.transform().SetLocalScale({1.6f, 1.0f, 0.2f});
        auto& m = stripe.AddComponent<MeshRenderer>();
        m.primitive = PrimitiveType::Plane;
        m.color = Rgb(134, 208, 120);
    }
    for (float side : {-1.0f, 1.0f}) {
        GameObject& line = scene.CreateGameObject("Sideline");
        line.transform().SetPosition({side * 8.0f, 0.008f, 20.0f});
        line.transform().SetLocalScale({0.02f, 1.0f, 6.0f});
        auto& m = line.AddComponent<MeshRenderer>();
        m.primitive = PrimitiveType::Plane;
        m.color = Rgb(245, 250, 240);
    }

    // The first figure is the thrower at the origin, where the test looks for a shadow. The
    // second, in the same shirt, is the receiver, turned to face him; the three in blue are
    // opponents.
    Figure(scene, {0.0f, 0.0f, 0.0f}, Rgb(255, 107, 97), 0.0f);
    Figure(scene, {1.5f, 0.0f, 11.0f}, Rgb(255, 107, 97), 180.0f);
    Figure(scene, {-2.6f, 0.0f, 6.0f}, Rgb(72, 132, 255), 150.0f);
    Figure(scene, {3.4f, 0.0f, 5.0f}, Rgb(72, 132, 255), 210.0f);
    Figure(scene, {-1.0f, 0.0f, 17.0f}, Rgb(72, 132, 255), 170.0f);

    // The aim line: a bent curve of 29 points with a scrolling dash texture.
    auto dashes = Material::Create(Rgb(255, 255, 255, 0.95f));
    dashes->SetMainTexture(Texture::Dashes());
    dashes->mainTextureScale = {0.75f, 1.0f};
    dashes->mainTextureOffset = {0.3f, 0.0f};
    LineRenderer& aim = scene.CreateGameObject("AimLine").AddComponent<LineRenderer>();
    aim.sharedMaterial = dashes;
    aim.textureMode = LineRenderer::TextureMode::Tile;
    aim.SetWidth(0.32f);
    std::vector<glm::vec3> points;
    // A cubic Bezier curve from s, by the thrower, to f, just before the receiver, pulled to the
    // left by p1 and p2. Halfway, at u = 0.5, the weights are 1/8, 3/8, 3/8 and 1/8, which gives x
    // = -1.125 and z = 5.875. The weights sum to 1, so the line stays at height 1.3 throughout.
    const glm::vec3 s(0.0f, 1.3f, 0.4f), f(1.5f, 1.3f, 10.6f), p1(-2.5f, 1.3f, 3.5f), p2(-1.0f, 1.3f, 8.5f);
    for (int i = 0; i < 29; ++i) {
        // Dividing by 28, one less than the number of points, makes the last point land exactly on
        // f.
        const float u = static_cast<float>(i) / 28.0f, v = 1.0f - u;
        points.push_back(v * v * v * s + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * f);
    }
    aim.SetPositions(points);

    // The disc in flight with its trail.
    GameObject& disc = scene.CreateGameObject("Disc");
    auto& dr = disc.AddComponent<MeshRenderer>();
    dr.primitive = PrimitiveType::Disc;
    dr.color = Rgb(255, 214, 64);
    dr.castShadow = true;
    disc.transform().SetLocalScale(glm::vec3(0.7f));
    // The disc gets no position of its own here: Flyer sets it at every Update. The flight lasts
    // 1.4 s, longer than the test runs, so the disc is still in the air when the picture is drawn.
    auto& fly = disc.AddComponent<Flyer>();
    fly.from = {-1.0f, 1.4f, 4.0f};
    fly.to = {-1.0f, 1.6f, 16.5f};
    fly.seconds = 1.4f;
    auto& trail = disc.AddComponent<TrailRenderer>();
    trail.time = 0.45f;
    trail.startWidth = 0.45f;
    trail.startColor = Rgb(255, 236, 150, 0.9f);
    trail.endColor = Rgb(255, 160, 60, 0.0f);
    trail.minVertexDistance = 0.05f;

    // Confetti over the receiver and a soft sparkle at the thrower's hand.
    GameObject& confetti = scene.CreateGameObject("Confetti");
    confetti.transform().SetPosition({1.5f, 3.4f, 11.0f});
    // A turn of -90 about x takes the local +z axis to straight up.
    confetti.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& c = confetti.AddComponent<ParticleSystem>();
    // A fixed seed keeps the random speeds, sizes and colours the same from run to run.
    c.randomSeed = 7;
    c.rateOverTime = 0.0f;
    c.bursts = {{0.0f, 70}};
    c.angle = 50.0f;
    c.startSpeed = FloatRange(2.0f, 4.5f);
    // All 70 pieces come from the burst at time zero, so they must live longer than the test's run
    // of under a second to be in the picture.
    c.startLifetime = 3.0f;
    c.startSize = FloatRange(0.14f, 0.24f);
    c.startRotation = FloatRange(0.0f, 360.0f);
    c.rotationSpeed = FloatRange(-200.0f, 200.0f);
    c.gravityModifier = 0.45f;
    c.drag = 0.6f;
    c.particleShape = SpriteShape::RoundedRect;
    c.colorChoices = {Rgb(255, 95, 110), Rgb(255, 210, 60), Rgb(90, 200, 255), Rgb(140, 230, 120),
                      Rgb(250, 250, 255)};
    c.endColorFactor = glm::vec4(1.0f);
    GameObject& sparkle = scene.CreateGameObject("Sparkle");
    sparkle.transform().SetPosition({0.0f, 1.3f, 0.3f});
    auto& sp = sparkle.AddComponent<ParticleSystem>();
    sp.randomSeed = 3;
    sp.shape = ParticleSystem::EmitShape::Sphere;
    sp.radius = 0.3f;
    sp.rateOverTime = 40.0f;
    sp.startSpeed = FloatRange(0.2f, 0.8f);
    // The mean life is 0.65 s, so at 40 a second about 26 sparkles are alive once emission has
    // settled.
    sp.startLifetime = FloatRange(0.4f, 0.9f);
    sp.startSize = FloatRange(0.25f, 0.5f);
    sp.startColor = Rgb(255, 240, 170, 0.9f);
    sp.additive = true;
    sp.endSizeFactor = 0.2f;

    // A floating word over an opponent.
    GameObject& word = scene.CreateGameObject("Word");
    // Same x and z as the first opponent, a metre or so above the centre of his head at 1.78.
    word.transform().SetPosition({-2.6f, 2.8f, 6.0f});
    auto& tm = word.AddComponent<TextMesh>();
    tm.text = "PERFECT!";
    tm.fontSize = 0.55f;
    tm.color = Rgb(255, 226, 70);
    tm.outlineColor = Rgb(214, 80, 40);
    tm.outlineWidth = 0.08f;

    // The HUD.
    Canvas& canvas = UiFactory::CreateCanvas(scene, "HUD");
    Transform& root = canvas.transform();
    Image& bar =
        UiFactory::CreateImage(scene, "LevelBar", root, Rgb(255, 255, 255, 0.55f), SpriteShape::RoundedRect);
    bar.rectTransform()->AnchorAt({0.5f, 1.0f});
    // Anchored to the top edge, so a negative y moves down into the screen; elements anchored to
    // the bottom edge use a positive y to move up.
    bar.rectTransform()->anchoredPosition = {0.0f, -150.0f};
    bar.rectTransform()->sizeDelta = {640.0f, 44.0f};
    bar.cornerRadius = 22.0f;
    Image& fill =
        UiFactory::CreateImage(scene, "Fill", bar.transform(), Rgb(255, 196, 40), SpriteShape::RoundedRect);
    fill.rectTransform()->Stretch(6.0f);
    // Half the fill's height, for fully round ends: the bar is 44 high and the stretch leaves 6 on
    // each side, so 32 remain. The bar's own 22 follows from its 44 in the same way.
    fill.cornerRadius = 16.0f;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.62f;
    fill.useGradient = true;
    fill.gradientTopColor = Rgb(255, 226, 100);
    Text& level = UiFactory::CreateText(scene, "Level", root, "LEVEL 7", 64.0f);
    level.rectTransform()->AnchorAt({0.5f, 1.0f});
    level.rectTransform()->anchoredPosition = {0.0f, -50.0f};
    level.rectTransform()->sizeDelta = {600.0f, 90.0f};
    level.shadowColor = {0.1f, 0.2f, 0.45f, 0.35f};
    level.shadowOffset = {0.0f, -5.0f};
    level.shadowSoftness = 3.0f;

    // The fever gauge: a ring with a radial fill and a flame in the middle.
    Image& gaugeBack =
        UiFactory::CreateImage(scene, "Gauge", root, Rgb(30, 50, 100, 0.35f), SpriteShape::Circle);
    gaugeBack.rectTransform()->AnchorAt({1.0f, 1.0f});
    gaugeBack.rectTransform()->anchoredPosition = {-40.0f, -230.0f};
    gaugeBack.rectTransform()->sizeDelta = {180.0f, 180.0f};
    Image& gauge = UiFactory::CreateImage(scene, "GaugeFill", gaugeBack.transform(), Rgb(64, 170, 255),
                                          SpriteShape::Ring);
    gauge.rectTransform()->Stretch(6.0f);
    gauge.ringThickness = 22.0f;
    gauge.fillMethod = FillMethod::Radial360;
    gauge.fillOrigin = 2;
    gauge.fillAmount = 0.68f;
    // Created after the ring so that it is drawn later, on top of the gauge's background.
    Image& flame =
        UiFactory::CreateImage(scene, "Flame", gaugeBack.transform(), Rgb(255, 120, 60), SpriteShape::Flame);
    flame.rectTransform()->sizeDelta = {90.0f, 100.0f};
    flame.useGradient = true;
    flame.gradientTopColor = Rgb(255, 210, 80);

    // Money counter.
    Image& pill =
        UiFactory::CreateImage(scene, "Money", root, Rgb(20, 40, 90, 0.35f), SpriteShape::RoundedRect);
    pill.rectTransform()->AnchorAt({0.0f, 1.0f});
    pill.rectTransform()->anchoredPosition = {40.0f, -250.0f};
    pill.rectTransform()->sizeDelta = {270.0f, 96.0f};
    pill.cornerRadius = 48.0f;
    // A picture of the showcase's own, registered with the scene as a game registers its icons.
    const SpriteShape coinShape = scene.GetSystem<RenderSystem>().pictures().Register(
        "showcase.coin", "", "    return max(length(q) - 0.47, -(abs(length(q) - 0.36) - 0.025));");
    // The registered expression is a signed distance, negative inside the shape: a disc of radius
    // 0.47 with a groove cut out between 0.335 and 0.385. At radius 0.36 it gives max(-0.11,
    // 0.025) = 0.025, which is outside, so the pill shows through; at 0.45 it gives -0.02, which
    // is inside.
    Image& coin = UiFactory::CreateImage(scene, "Coin", pill.transform(), Rgb(255, 200, 40), coinShape);
    coin.rectTransform()->AnchorAt({0.0f, 0.5f});
    coin.rectTransform()->anchoredPosition = {10.0f, 0.0f};
    coin.rectTransform()->sizeDelta = {76.0f, 76.0f};
    Text& money = UiFactory::CreateText(scene, "Amount", pill.transform(), "1 250", 54.0f);
    money.rectTransform()->Stretch();
    money.rectTransform()->anchoredPosition = {40.0f, 0.0f};
    // With stretched anchors this is relative to the parent: 270 - 90 leaves 180 for the text, and
    // the shift of 40 to the right makes room for the coin. Both values must follow Stretch, which
    // sets the rectangle itself.
    money.rectTransform()->sizeDelta = {-90.0f, 0.0f};

    // The call to action.
    Button& play = UiFactory::CreateButton(scene, "Play", root, "TAP TO PLAY", Rgb(255, 122, 77), 64.0f);
    play.GetComponent<RectTransform>()->AnchorAt({0.5f, 0.0f});
    play.GetComponent<RectTransform>()->anchoredPosition = {0.0f, 200.0f};
    play.GetComponent<RectTransform>()->sizeDelta = {640.0f, 170.0f};
    // The button's background is an Image on the same object. The pointer is used unchecked, so
    // this relies on CreateButton having added one.
    Image& playImage = *play.GetComponent<Image>();
    playImage.useGradient = true;
    playImage.gradientTopColor = Rgb(255, 160, 90);
    playImage.cornerRadius = 85.0f;
    playImage.shadowColor = Rgb(150, 50, 20, 0.35f);
    Image& hand = UiFactory::CreateImage(scene, "Hand", root, Rgb(255, 255, 255, 0.95f), SpriteShape::Hand);
    hand.rectTransform()->AnchorAt({0.5f, 0.0f});
    hand.rectTransform()->anchoredPosition = {250.0f, 330.0f};
    hand.rectTransform()->sizeDelta = {150.0f, 150.0f};
    hand.transform().SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
    hand.shadowColor = {0.0f, 0.0f, 0.0f, 0.25f};
}

}  // namespace

TEST(Showcase, TheTestSceneLooksLikeAGame) {
    std::string error;
    auto offscreen = OffscreenRenderer::Create(540, 960, 4, &error);
    ASSERT_TRUE(offscreen) << error;
    // Declared before the scene, so it is destroyed after it, and attached before any text is
    // built.
    huck_test::ScratchServices services;  // the UI font
    Scene scene;
    services->Attach(scene);
    // Must equal the size of the offscreen renderer and of the picture: the projected screen
    // points below are used directly as pixel indices.
    scene.SetScreenSize(540, 960);
    BuildShowcase(scene);
    HeadlessRunner runner(scene);
    // Fifty steps are about 0.83 s, which puts the disc some 60% along its path.
    runner.Step(50);
    offscreen->Render(scene);
    const Picture pic{540, 960, offscreen->ReadPixels()};
    const std::string path = ::testing::TempDir() + "huck_showcase.png";
    EXPECT_TRUE(WritePng(path, 540, 960, pic.rgba));
    std::printf("showcase written to %s\n", path.c_str());

    // The thrower's blob shadow darkens the grass beside his feet.
    Camera* cam = Camera::Main(scene);
    // Both points lie 0.45 towards the camera from the thrower, so his body does not hide them.
    // The first is inside his shadow radius of 0.55, the second, 1.4 to the side, well outside.
    // Sharing one z puts them on the same band of grass, so a stripe cannot cause the difference.
    const glm::vec3 under = cam->WorldToScreenPoint({0.0f, 0.0f, -0.45f});
    const glm::vec3 beside = cam->WorldToScreenPoint({1.4f, 0.0f, -0.45f});
    const float dark = glm::length(glm::vec3(pic.At(static_cast<int>(under.x), static_cast<int>(under.y))));
    const float lit = glm::length(glm::vec3(pic.At(static_cast<int>(beside.x), static_cast<int>(beside.y))));
    EXPECT_LT(dark, lit * 0.92f);
    // The dashed aim line shows white dashes with grass between them along its path.
    int white = 0, gaps = 0;
    const LineRenderer& aim = *scene.FindObjectOfType<LineRenderer>();
    // Skips two of the 28 segments at each end, near the two players, and samples the other 24 at
    // eight points each.
    for (int i = 2; i < 26; ++i) {
        for (int j = 0; j < 8; ++j) {
            const glm::vec3 w =
                glm::mix(aim.GetPosition(i), aim.GetPosition(i + 1), static_cast<float>(j) / 8.0f);
            const glm::vec3 p = cam->WorldToScreenPoint(w);
            const glm::vec4 c = pic.At(static_cast<int>(p.x), static_cast<int>(p.y));
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f)
                ++white;
            else
                ++gaps;
        }
    }
    // Of 192 samples, more than 38 must be white and more than 38 not: a solid line fails the
    // second check and a missing one the first.
    EXPECT_GT(white, 24 * 8 / 5);
    EXPECT_GT(gaps, 24 * 8 / 5);
}
