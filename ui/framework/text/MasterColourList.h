#pragma once
// The UI's colour palette: colours by key, with named override sets that
// replace some of them while a set is active (each world's look). Lookups go
// active set, then base palette, then magenta with a warning. Every change
// of the active set first drops the custom styles' resolved colours, then
// raises OverrideSetChanged, so listeners read fresh colours.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/content/Asset.h"
#include "engine/runtime/Color.h"
#include "ui/framework/text/KeyIndex.h"

namespace Corvane::UI {

class MasterColourList : public Engine::DataAsset {
public:
    class MasterColour {
    public:
        MasterColour() = default;
        MasterColour(std::string key, Engine::Color colour) : m_key(std::move(key)), m_colour(colour) {}
        MasterColour(std::string key, Engine::Color colour, bool overrideAlpha)
            : m_key(std::move(key)), m_colour(colour), m_overrideAlpha(overrideAlpha) {}

        const std::string& Key() const { return m_key; }
        Engine::Color Colour() const { return m_colour; }
        bool OverrideAlpha() const { return m_overrideAlpha; }
        const std::string& ToString() const { return m_key; }

        std::string m_key;
        Engine::Color m_colour;
        bool m_overrideAlpha = true;
    };

    class OverrideColourList {
    public:
        std::string m_name;
        std::vector<MasterColour> m_overrideColours;
        KeyIndex m_overrideColourDictionaryCache;
    };

    // The palette of the configuration registry, asked for once and kept
    // (also when there is none).
    static std::shared_ptr<MasterColourList> Instance();
    // Forgets the kept answer so the next Instance asks the registry again
    // (the registry's contents were replaced).
    static void ResetInstance();

    const std::vector<MasterColour>& MasterColours() const { return m_masterColours; }
    int OverrideSetsCount() const { return static_cast<int>(m_overrideColourSets.size()); }
    int ActiveOverrideIndex() const { return m_activeOverrideIndex; }

    MasterColour GetColour(const std::string& colourKey);
    void SetActiveOverride(int index);
    void SetActiveOverride(const std::string& overrideName);
    void UnsetActiveOverride();
    void InitDictionaryCache(bool forced);

    Base::Event<>& OverrideSetChanged() { return m_overrideSetChanged; }

    std::vector<MasterColour> m_masterColours;
    std::vector<OverrideColourList> m_overrideColourSets;

private:
    void ApplyActiveOverride(int index);

    int m_activeOverrideIndex = -1;
    Base::Event<> m_overrideSetChanged;
    KeyIndex m_masterColoursDictionaryCache;

    static std::shared_ptr<MasterColourList> s_instance;
    static bool s_tryGetInstance;
};

}  // namespace Corvane::UI
