#pragma once
// A window with an OpenGL ES 3.0 context made current on the calling thread.
// The application makes the real window and hands it over with Attach; tests
// and tools make their own with CreateOffscreen, which under
// SDL_VIDEODRIVER=offscreen is an EGL surface over Mesa's software GL.
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class GLContext {
public:
    // A hidden window of the given size with its own context, or null with
    // the reason in `error`.
    static std::unique_ptr<GLContext> CreateOffscreen(int width, int height, std::string* error = nullptr);
    // Wraps a window and context made elsewhere (not owned, not destroyed).
    static std::unique_ptr<GLContext> Attach(SDL_Window* window, void* context);
    // The window and context attributes the device needs; call before the
    // application creates its window and context.
    static void RequestAttributes();

    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    SDL_Window* window() const { return m_window; }
    void MakeCurrent() const;
    void SwapBuffers() const;
    bool SetSwapInterval(int interval) const;
    // Size of the drawable in pixels.
    int drawableWidth() const;
    int drawableHeight() const;

private:
    GLContext() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_owned = false;
};

}  // namespace Engine
