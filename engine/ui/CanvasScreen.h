#pragma once
// The screen the canvases fill: its size in pixels and its density. The
// platform layer (or a test) sets them; until then a 1280 x 720 screen of
// unknown density is assumed.
namespace Engine {

class CanvasScreen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    // Dots per inch; 0 when the platform does not know it.
    static float dpi() { return s_dpi; }
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { s_dpi = dpi < 0.0f ? 0.0f : dpi; }

private:
    static inline int s_width = 1280;
    static inline int s_height = 720;
    static inline float s_dpi = 0.0f;
};

inline void CanvasScreen::SetSize(int width, int height) {
    s_width = width > 0 ? width : 1;
    s_height = height > 0 ? height : 1;
}

}  // namespace Engine
