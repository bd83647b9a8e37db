#pragma once
// The desktop platform under the engine: SDL video, a GL ES 3.0 context
// cleared every frame, and SDL events turned into application events.
#include <functional>
#include <string>
#include <vector>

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

    // What a windowed run says when there is no display to open a window on.
    static constexpr const char* kNoDisplay =
        "no display found (DISPLAY/WAYLAND_DISPLAY unset or unreachable); run with --headless";

    DesktopPlatform() = default;
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // Headless runs never fail: without video or a GL context the frame loop
    // simply draws nothing. A windowed run needs both, on a real display:
    // SDL's offscreen and dummy drivers are refused.
    Start Open(bool headless);
    void Attach(Engine::Application* app) { m_app = app; }
    // Every SDL event (an SDL_Event*, untyped) is offered to each listener in
    // turn (input, text entry) before the platform handles it.
    void AddEventListener(std::function<void(const void*)> listener) { m_listeners.push_back(std::move(listener)); }

    void PollEvents() override;
    void Render() override;

    bool drawing() const { return m_context != nullptr; }
    SDL_Window* window() const { return m_window; }
    SDL_GLContext glContext() const { return m_context; }
    // Until a render system draws the frames, the platform clears and shows
    // an empty one itself.
    void SetClearsFrames(bool clears) { m_clearsFrames = clears; }

private:
    Engine::Application* m_app = nullptr;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_sdl = false;
    bool m_clearsFrames = true;
    std::vector<std::function<void(const void*)>> m_listeners;
};
