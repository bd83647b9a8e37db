/*
 * Brings SDL up in stages (events, video, window, GL context), then drains the event queue into
 * the application and shows a cleared frame when asked. Each stage sets its member only when it
 * succeeds, so the destructor and the per-frame calls test those members to learn how far start-up
 * got. An application must be attached before events are read; until then PollEvents leaves the
 * queue untouched.
 */
#include "app/DesktopPlatform.h"

#include "engine/render/GLContext.h"

#define SDL_MAIN_HANDLED
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

// Undoes start-up in reverse: the context goes before the window it was made for, and SDL_Quit
// comes last because both still need SDL running. Each test covers a start that stopped part way,
// such as a window without a context.
DesktopPlatform::~DesktopPlatform() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_sdl) SDL_Quit();
}

DesktopPlatform::Start DesktopPlatform::Open(bool headless) {
    SDL_SetMainReady();
    // Starts events alone, so that when video fails below, a headless run still has a working
    // queue and can receive a quit.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return {std::string("cannot start SDL: ") + SDL_GetError()};
    m_sdl = true;

    // Sound belongs to the audio engine, which runs silently without a device.

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!headless) return {std::string("cannot open the display (") + SDL_GetError() + "); run with --headless"};
        std::fprintf(stderr, "vitrel: no offscreen video (%s); running without drawing\n", SDL_GetError());
        return {};
    }
    // With an unreachable display SDL falls back to its offscreen driver; a
    // windowed run would then go on for ever with nothing to see.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!headless && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0))
        return {kNoDisplay};

    // Has to precede SDL_CreateWindow: SDL picks the window's pixel format from the GL attributes
    // set at that moment.
    Engine::GLContext::RequestAttributes();  // what the render device needs
    Uint32 flags = SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    m_window = SDL_CreateWindow("Vitrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        // Copied at once, since SDL_GetError returns a shared buffer that later SDL calls may
        // overwrite. The text covers a failed window as well as a failed context.
        std::string why = SDL_GetError();
        if (!headless) return {"cannot create a GL ES 3.0 context (" + why + ")"};
        std::fprintf(stderr, "vitrel: no GL context offscreen (%s); running without drawing\n", why.c_str());
        return {};
    }
    SDL_GL_SetSwapInterval(1);  // vsync where the driver has it; the loop paces itself too
    return {};
}

void DesktopPlatform::PollEvents() {
    if (!m_sdl || !m_app) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (const auto& listener : m_listeners) listener(&e);
        switch (e.type) {
            case SDL_QUIT:
                m_app->Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                m_app->SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                m_app->SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // Focus is reported apart from pausing: a window that loses focus but stays
                    // visible is not paused here, while a minimised one is.
                    case SDL_WINDOWEVENT_FOCUS_GAINED: m_app->SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: m_app->SetFocused(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED: m_app->SetPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED: m_app->SetPaused(false); break;
                    default: break;
                }
                break;
            default:
                break;
        }
    }
}

void DesktopPlatform::Render() {
    if (!m_context || !m_clearsFrames) return;
    int w = 0, h = 0;
    // Asked again each frame because a windowed run can be resized; the answer is in pixels, the
    // unit glViewport takes.
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(m_window);
}
