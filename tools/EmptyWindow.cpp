// The engine's own start-up, as a baseline for the game's: opens the game's kind of window (the same
// options), builds the GL renderer, runs one frame of an empty scene, shows it and exits.
//
//   huck_empty_window [--window WxH]      (default 540x960)
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Scene.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/gl/GlRenderer.hpp"

int main(int argc, char** argv) {
    engine::WindowOptions options;
    if (argc == 3 && std::strcmp(argv[1], "--window") == 0) {
        if (std::sscanf(argv[2], "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
            options.height < 64) {
            std::fprintf(stderr, "--window: expected WIDTHxHEIGHT such as 540x960\n");
            return 2;
        }
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: huck_empty_window [--window WxH]\n");
        return 2;
    }
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Open(options, &error);
    if (!window) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    engine::GlRenderer gl(*window);
    engine::Scene scene;
    scene.GetSystem<engine::RenderSystem>().SetDevice(&gl);
    window->PumpEvents(scene);
    scene.RunFrame(1.0f / 60.0f);
    window->SwapBuffers();
    scene.GetSystem<engine::RenderSystem>().SetDevice(nullptr);
    return 0;
}
