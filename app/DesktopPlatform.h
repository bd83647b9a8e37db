#pragma once
// The desktop platform under the engine: SDL video, a GL ES 3.0 context
// cleared every frame, and SDL events turned into application events.
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/FrameSystem.h"

struct SDL_Window;
typedef void* SDL_GLContext;

class DesktopPlatform final : public Engine::IFrameSystem {
public:
    // Result of start-up: an empty error means the platform is usable.
    struct Start {
        std::string error;
    };

    DesktopPlatform() = default;
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // Headless runs never fail: without video or a GL context the frame loop
    // simply draws nothing. A windowed run needs both.
    Start Open(bool headless);
    void Attach(Engine::Application* app) { m_app = app; }

    void PollEvents() override;
    void Render() override;

    bool drawing() const { return m_context != nullptr; }

private:
    Engine::Application* m_app = nullptr;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_sdl = false;
};
