/*
 * Finds a font entry by key, looking in the active override set before the default fonts.
 * m_activeOverrideIndex selects the set, and switching or unsetting it fires m_overrideSetChanged
 * so listeners can look their fonts up again. Lookups go through key indexes built on first use.
 */
#include "ui/framework/text/GlobalFontList.h"

#include "core/ConfigManager.h"

namespace Corvane::UI {

std::shared_ptr<GlobalFontList> GlobalFontList::s_instance;
bool GlobalFontList::s_tryGetInstance = true;

std::shared_ptr<GlobalFontList> GlobalFontList::Instance() {
    // The flag, not the pointer, records that the lookup was made, so a null result is kept too.
    if (s_tryGetInstance) {
        s_instance = Core::ConfigManager::Instance()->GetConfig<GlobalFontList>();
        s_tryGetInstance = false;
    }
    return s_instance;
}

void GlobalFontList::ResetInstance() {
    s_instance.reset();
    s_tryGetInstance = true;
}

GlobalFontList::GlobalFont GlobalFontList::GetFont(const std::string& key) {
    InitDictionaryCache(false);
    if (m_activeOverrideIndex >= 0 && m_activeOverrideIndex < OverrideSetsCount()) {
        const auto& set = m_overrideFontSets[static_cast<size_t>(m_activeOverrideIndex)];
        // A key missing from the override set falls through to the defaults, so a set need list
        // only the fonts it replaces.
        if (const auto* entry = FindByKey(set.m_overrideFontDictionaryCache, set.m_overrideFonts, key)) return *entry;
    }
    if (const auto* entry = FindByKey(m_globalFontDictionaryCache, m_defaultFonts, key)) return *entry;
    Core::Log::Warning(LogID::UI(), "Couldn't find global font: {0}", key);
    return {};
}

void GlobalFontList::SetActiveOverride(int index) {
    if (index < 0 || index >= OverrideSetsCount()) {
        Core::Log::Warning(LogID::UI(), "Requested font set override {0} outside bounds.", index);
        return;
    }
    m_activeOverrideIndex = index;
    // The index is stored first, so a listener that calls GetFont from here already gets the new
    // set. It fires even if the index is unchanged.
    m_overrideSetChanged.Invoke();
}

void GlobalFontList::SetActiveOverride(const std::string& overrideName) {
    for (int i = 0; i < OverrideSetsCount(); ++i) {
        // When names repeat, the first matching set wins.
        if (m_overrideFontSets[static_cast<size_t>(i)].m_name == overrideName) {
            SetActiveOverride(i);
            return;
        }
    }
    Core::Log::Warning(LogID::UI(), "Couldn't find font override set with name '{0}'", overrideName);
}

void GlobalFontList::UnsetActiveOverride() {
    m_activeOverrideIndex = -1;
    m_overrideSetChanged.Invoke();
}

void GlobalFontList::InitDictionaryCache(bool forced) {
    // Only the default fonts' index is tested, so once it is filled, changes to the override sets
    // also need a forced call to be indexed.
    if (!forced && !m_globalFontDictionaryCache.empty()) return;
    BuildKeyIndex(m_globalFontDictionaryCache, m_defaultFonts, "the global fonts");
    for (auto& set : m_overrideFontSets)
        BuildKeyIndex(set.m_overrideFontDictionaryCache, set.m_overrideFonts,
                      "the font override set '" + set.m_name + "'");
}

}  // namespace Corvane::UI
