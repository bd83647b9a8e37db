#pragma once
// A text look kept as data (the credits list's lines): font, size, style
// flags and colour.
#include <memory>

#include "engine/content/Asset.h"
#include "engine/runtime/Color.h"
#include "engine/text/Font.h"
#include "engine/ui/MeshTextStyle.h"

namespace Vitrel::UI {

class FontSet : public Engine::DataAsset {
public:
    Engine::Color Color() const { return color; }
    const std::shared_ptr<Engine::Font>& Font() const { return font; }
    float FontSize() const { return fontSize; }
    Engine::MeshTextFontStyles FontStyle() const { return fontStyle; }

    // Authored.
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Engine::Font> font;
    float fontSize = 18.0f;
    Engine::MeshTextFontStyles fontStyle = Engine::MeshTextFontStyles::Normal;
};

}  // namespace Vitrel::UI
