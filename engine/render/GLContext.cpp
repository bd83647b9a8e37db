#include "engine/render/GLContext.h"

#include <SDL.h>
#include <stdlib.h>
#include <dlfcn.h>
#include <link.h>

namespace Engine {
namespace {
// Keeps every library loaded so far (the GL driver among them) resident
// until exit. Without it the driver is unloaded and loaded again with each
// offscreen context, which is slow, and the memory it keeps for the process
// shows up at exit as leaks from an unknown module.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
}  // namespace

void GLContext::RequestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<GLContext> GLContext::CreateOffscreen(int width, int height, std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<GLContext> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    // Offscreen contexts serve tests and tools: keep the driver's shader
    // cache out of the user's home, and without its writer thread, which
    // outlives the context and trips leak checkers at exit.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("video could not start");
    RequestAttributes();
    std::unique_ptr<GLContext> ctx(new GLContext());
    ctx->m_owned = true;
    ctx->m_window = SDL_CreateWindow("vitrel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!ctx->m_window) {
        auto r = fail("window could not be created");
        ctx.reset();
        return r;
    }
    ctx->m_context = SDL_GL_CreateContext(ctx->m_window);
    if (!ctx->m_context) {
        auto r = fail("OpenGL ES 3.0 context could not be created");
        ctx.reset();
        return r;
    }
    SDL_GL_MakeCurrent(ctx->m_window, ctx->m_context);
    PinLoadedLibraries();
    return ctx;
}

std::unique_ptr<GLContext> GLContext::Attach(SDL_Window* window, void* context) {
    std::unique_ptr<GLContext> ctx(new GLContext());
    ctx->m_window = window;
    ctx->m_context = context;
    return ctx;
}

GLContext::~GLContext() {
    if (!m_owned) return;
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GLContext::MakeCurrent() const {
    if (m_window && m_context) SDL_GL_MakeCurrent(m_window, m_context);
}

void GLContext::SwapBuffers() const {
    if (m_window) SDL_GL_SwapWindow(m_window);
}

bool GLContext::SetSwapInterval(int interval) const { return SDL_GL_SetSwapInterval(interval) == 0; }

int GLContext::drawableWidth() const {
    int w = 0, h = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &w, &h);
    return w;
}

int GLContext::drawableHeight() const {
    int w = 0, h = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &w, &h);
    return h;
}

}  // namespace Engine
