#pragma once
// "Hidden/UI Default (Soft Masked)": the canvas default shader with the
// soft mask chain on top. It reads the same texture, colour, clip rect,
// stencil and colour mask properties and keywords as the canvas default,
// and scales the alpha by the value of up to four masks
// (SOFTMASK_DEPTH_1 .. 4; SOFTMASK_SIMPLE when no mask is sliced or tiled).
//
// The mask matrices are applied in the vertex stage, so the fragment stage
// holds the rectangles, flags and the 3 x 64 segment tables: 214 four-vector
// slots at most, within the 224 that GL ES 3.0 guarantees.
#include <memory>

namespace Engine {
class Shader;
}

namespace Corvane::UI {

class SoftMaskShader {
public:
    static constexpr const char* kName = "Hidden/UI Default (Soft Masked)";
    // Registers the shader once (later calls answer the registered one).
    static std::shared_ptr<Engine::Shader> Register();
};

}  // namespace Corvane::UI
