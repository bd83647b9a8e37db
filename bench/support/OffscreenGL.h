#pragma once
// The GL set-up every drawing benchmark shares: Mesa's software renderer on
// an offscreen context, the engine's render system attached to a fresh
// application, and the screen facts the cameras and canvases read.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"

namespace Vitrel::Bench {

struct OffscreenGL {
    std::unique_ptr<Engine::GLContext> context;
    std::unique_ptr<Engine::GLRenderDevice> device;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> system;

    // False (with the reason on stderr) when no GL context can be made.
    // `beforeApp` runs after the screen facts are set and before the
    // application exists (content registration, for one).
    bool Open(int width, int height, int dpi = 160, const std::function<void()>& beforeApp = {}) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("GALLIUM_DRIVER", "llvmpipe", 0);
        std::string error;
        context = Engine::GLContext::CreateOffscreen(width, height, &error);
        if (!context) {
            std::fprintf(stderr, "no GL context: %s\n", error.c_str());
            return false;
        }
        device = std::make_unique<Engine::GLRenderDevice>(*context);
        Engine::Screen::SetNativeFacts(width, height, dpi, {});
        if (beforeApp) beforeApp();
        app = std::make_unique<Engine::Application>();
        system = std::make_unique<Engine::RenderSystem>(*device);
        system->Attach(*app);
        return true;
    }
};

}  // namespace Vitrel::Bench
