#pragma once
// The shaders of the text reveal effects, registered on first use. Each is
// the canvas shader's twin (same texture, colour, clip rect and stencil
// properties and the same keywords), so a revealed text stays inside its
// masks; on top, each glyph's alpha follows the fade range at its
// character position (the x of the second texture channel). The scale
// variant moves vertices along their normals (offsets from the glyph's
// centre, in world space) by the in and out scales minus one; the slide
// variant moves them up by its gap.
#include <memory>

namespace Engine {
class Shader;
}

namespace Corvane::UI {

class SmartTextFadeShaders {
public:
    static constexpr const char* kFadeName = "Vitrel/UI Text Fade";
    static constexpr const char* kScaleFadeName = "Vitrel/UI Text Scale Fade";
    static constexpr const char* kSlideFadeName = "Vitrel/UI Text Slide Fade";

    static std::shared_ptr<Engine::Shader> Fade();
    static std::shared_ptr<Engine::Shader> ScaleFade();
    static std::shared_ptr<Engine::Shader> SlideFade();
};

}  // namespace Corvane::UI
