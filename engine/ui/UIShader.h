#pragma once
// The canvas's default shader: texture times vertex colour times _Color,
// stencil and colour mask from the material (so masks can write the stencil
// and masked graphics test it), and two keywords: UI_ALPHA_CLIP discards
// fully transparent pixels (so a mask writes the stencil only where its
// graphic shows) and UI_CLIP_RECT keeps only pixels inside _ClipRect (world
// x min, y min, x max, y max).
#include <memory>
#include <string>

namespace Engine {

class Material;
class Shader;
class Texture2D;
struct ShaderDefinition;

class UIShader {
public:
    static constexpr const char* kName = "Vitrel/UI";
    static constexpr const char* kAlphaClipKeyword = "UI_ALPHA_CLIP";
    static constexpr const char* kClipRectKeyword = "UI_CLIP_RECT";

    // Registered on first use.
    static std::shared_ptr<Shader> shader();
    // The UI shader's properties, keywords, tags and render state under
    // another name and program: the start of a shader that has to draw
    // wherever the UI shader does (inside masks and clip rects). Its
    // programs see the same inputs; vertex positions are in world space.
    static ShaderDefinition TwinDefinition(std::string name, const char* vertex, const char* fragment);
    // The material every graphic draws with unless it has its own.
    static const std::shared_ptr<Material>& defaultMaterial();
    // A plain white texture for graphics without one.
    static const std::shared_ptr<Texture2D>& whiteTexture();
};

}  // namespace Engine
