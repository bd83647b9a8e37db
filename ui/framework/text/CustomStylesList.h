#pragma once
// Text styles by key for the custom style markup tag: a font style, a size
// scale and a colour. The colour is an HTML colour or a palette key; a
// palette key is resolved once and kept until the palette's active override
// set changes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/runtime/Color.h"
#include "engine/text/FontStyle.h"
#include "ui/framework/text/KeyIndex.h"

namespace Corvane::UI {

class CustomStylesList : public Engine::DataAsset {
public:
    class CustomStyle {
    public:
        const std::string& Key() const { return m_key; }
        Engine::FontStyle FontStyle() const { return m_fontStyle; }
        float FontScale() const { return m_fontScale; }
        // The resolved colour; sets OverrideAlpha as it resolves.
        Engine::Color Colour();
        bool OverrideAlpha() const { return m_overrideAlpha; }
        void SetOverrideAlpha(bool value) { m_overrideAlpha = value; }
        void InvalidateColour() { m_colourCache.reset(); }
        const std::string& ToString() const { return m_key; }

        std::string m_key;
        Engine::FontStyle m_fontStyle = Engine::FontStyle::Normal;
        float m_fontScale = 1.0f;
        std::string m_colour;

    private:
        std::optional<Engine::Color> m_colourCache;
        bool m_overrideAlpha = false;
    };

    struct Style {
        Engine::FontStyle fontStyle;
        float fontScale;
        Engine::Color colour;
        bool overrideAlpha;
    };

    static std::shared_ptr<CustomStylesList> Instance();
    static void ResetInstance();

    const std::vector<CustomStyle>& CustomStyles() const { return m_customStyles; }
    // A missing key gives (Normal, 1, magenta, false), without a warning.
    Style GetStyle(const std::string& key);
    void InvalidateColourCache();
    void InitDictionaryCache(bool forced);

    std::vector<CustomStyle> m_customStyles;

private:
    KeyIndex m_customStylesDictionaryCache;

    static std::shared_ptr<CustomStylesList> s_instance;
    static bool s_tryGetInstance;
};

}  // namespace Corvane::UI
