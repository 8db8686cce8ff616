#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Scene.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/gl/GlRenderer.hpp"

using namespace engine;

namespace {

// SDL's offscreen video driver makes real windows with EGL contexts and no display server.
std::unique_ptr<Window> OpenOffscreenWindow(bool desktopGl) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.preferDesktopGl = desktopGl;
    return Window::Open(options);
}

struct PointerLog final : Component {
    int downs = 0, ups = 0;
    glm::vec2 downAt{-1.0f}, upAt{-1.0f};
    void Update() override {
        if (Input().GetPointerDown()) {
            ++downs;
            downAt = Input().pointerPosition();
        }
        if (Input().GetPointerUp()) {
            ++ups;
            upAt = Input().pointerPosition();
        }
    }
};

}  // namespace

TEST(Window, DrawsFramesAndFeedsInjectedMouseToThePointerOnce) {
    std::unique_ptr<Window> window = OpenOffscreenWindow(false);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(540, 960));
    GlRenderer renderer(*window);
    ASSERT_TRUE(renderer.ok()) << renderer.error();

    Scene scene;
    RenderSystem& rs = scene.GetSystem<RenderSystem>();
    rs.SetDevice(&renderer);
    GameObject& cam = scene.CreateGameObject("Camera");
    cam.AddComponent<Camera>();
    GameObject& box = scene.CreateGameObject("Box");
    box.transform().SetPosition({0, 0, 5});
    box.AddComponent<MeshRenderer>();
    PointerLog& log = scene.CreateGameObject("Log").AddComponent<PointerLog>();

    for (int frame = 0; frame < 30 && !window->quitRequested(); ++frame) {
        if (frame == 10) window->PushMouseButton(100, 200, true);
        if (frame == 12) window->PushMouseButton(110, 210, false);
        window->PumpEvents(scene);
        scene.RunFrame(1.0f / 60.0f);
        window->SwapBuffers();
    }
    EXPECT_EQ(rs.framesDrawn(), 30);
    EXPECT_EQ(log.downs, 1);
    EXPECT_EQ(log.ups, 1);
    // Window points from the top-left become pixels from the bottom-left.
    EXPECT_EQ(log.downAt, glm::vec2(100, 960 - 200));
    EXPECT_EQ(log.upAt, glm::vec2(110, 960 - 210));
    // And back: a screen pixel pushed at its window point arrives at the same pixel.
    const glm::ivec2 point = window->ToWindowPoint(log.upAt);
    EXPECT_EQ(point, glm::ivec2(110, 210));
    window->PushMouseButton(point.x, point.y, true);
    window->PumpEvents(scene);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(log.downAt, log.upAt);

    window->PushQuit();
    window->PumpEvents(scene);
    EXPECT_TRUE(window->quitRequested());
    rs.SetDevice(nullptr);
}

TEST(Window, TypedTextReachesTheInput) {
    std::unique_ptr<Window> window = OpenOffscreenWindow(false);
    ASSERT_TRUE(window);
    Scene scene;
    window->PushText("Hé");
    window->PumpEvents(scene);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(scene.input().inputString(), "Hé");
}

// The shaders are written once for OpenGL ES 3; on a desktop GL 3.3 core context the prelude swap
// must make every one of them build.
TEST(Window, ShadersBuildOnBothDialects) {
    for (bool desktop : {false, true}) {
        std::unique_ptr<Window> window = OpenOffscreenWindow(desktop);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->IsDesktopGl(), desktop) << window->GlVersion();
        GlRenderer renderer(*window);
        EXPECT_TRUE(renderer.ok()) << window->GlVersion() << ": " << renderer.error();
    }
}
