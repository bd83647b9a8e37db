#pragma once
// Fonts by key, with named override sets: a text that names a global font
// takes it from here, so activating a set (a language whose script needs
// other fonts) changes every such text at once. Lookups go active set, then
// the default fonts, then an empty entry with a warning.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/content/Asset.h"
#include "engine/text/Font.h"
#include "ui/framework/text/KeyIndex.h"

namespace Corvane::UI {

class GlobalFontList : public Engine::DataAsset {
public:
    class GlobalFont {
    public:
        GlobalFont() = default;
        GlobalFont(std::string key, std::shared_ptr<Engine::Font> font) : m_key(std::move(key)), m_font(std::move(font)) {}
        const std::string& Key() const { return m_key; }
        const std::shared_ptr<Engine::Font>& Font() const { return m_font; }

        std::string m_key;
        std::shared_ptr<Engine::Font> m_font;
    };

    class OverrideFontSet {
    public:
        std::string m_name;
        std::vector<GlobalFont> m_overrideFonts;
        KeyIndex m_overrideFontDictionaryCache;
    };

    static std::shared_ptr<GlobalFontList> Instance();
    static void ResetInstance();

    const std::vector<GlobalFont>& DefaultFonts() const { return m_defaultFonts; }
    int OverrideSetsCount() const { return static_cast<int>(m_overrideFontSets.size()); }
    int ActiveOverrideIndex() const { return m_activeOverrideIndex; }

    GlobalFont GetFont(const std::string& key);
    void SetActiveOverride(int index);
    void SetActiveOverride(const std::string& overrideName);
    void UnsetActiveOverride();
    void InitDictionaryCache(bool forced);

    Base::Event<>& OverrideSetChanged() { return m_overrideSetChanged; }

    std::vector<GlobalFont> m_defaultFonts;
    std::vector<OverrideFontSet> m_overrideFontSets;

private:
    int m_activeOverrideIndex = -1;
    Base::Event<> m_overrideSetChanged;
    KeyIndex m_globalFontDictionaryCache;

    static std::shared_ptr<GlobalFontList> s_instance;
    static bool s_tryGetInstance;
};

}  // namespace Corvane::UI
