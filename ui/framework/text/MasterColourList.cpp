/*
 * Answers colour lookups by key and switches the active override set. GetColour makes sure the key
 * indexes exist, then searches them. Accepted switches, including the one back to no set, pass
 * through ApplyActiveOverride, which handles the style cache and the listeners in one place. A
 * rejected index or unknown name leaves the active set as it was.
 */
#include "ui/framework/text/MasterColourList.h"

#include "core/ConfigManager.h"
#include "ui/framework/text/CustomStylesList.h"

namespace Corvane::UI {

std::shared_ptr<MasterColourList> MasterColourList::s_instance;
bool MasterColourList::s_tryGetInstance = true;

std::shared_ptr<MasterColourList> MasterColourList::Instance() {
    if (s_tryGetInstance) {
        s_instance = Core::ConfigManager::Instance()->GetConfig<MasterColourList>();
        s_tryGetInstance = false;
    }
    return s_instance;
}

void MasterColourList::ResetInstance() {
    s_instance.reset();
    s_tryGetInstance = true;
}

MasterColourList::MasterColour MasterColourList::GetColour(const std::string& colourKey) {
    InitDictionaryCache(false);
    // -1 means no active set. The upper bound matters because the list of sets is public and can
    // shrink after a set was activated.
    if (m_activeOverrideIndex >= 0 && m_activeOverrideIndex < OverrideSetsCount()) {
        const auto& set = m_overrideColourSets[static_cast<size_t>(m_activeOverrideIndex)];
        if (const auto* entry = FindByKey(set.m_overrideColourDictionaryCache, set.m_overrideColours, colourKey))
            return *entry;
    }
    if (const auto* entry = FindByKey(m_masterColoursDictionaryCache, m_masterColours, colourKey)) return *entry;
    Core::Log::Warning(LogID::UI(), "Couldn't find Colour: {0}", colourKey);
    return MasterColour({}, Engine::Color(1.0f, 0.0f, 1.0f, 1.0f), true);
}

void MasterColourList::SetActiveOverride(int index) {
    if (index < 0 || index >= OverrideSetsCount()) {
        Core::Log::Warning(LogID::UI(), "Requested colour set override outside bounds.");
        return;
    }
    ApplyActiveOverride(index);
}

void MasterColourList::SetActiveOverride(const std::string& overrideName) {
    for (int i = 0; i < OverrideSetsCount(); ++i) {
        if (m_overrideColourSets[static_cast<size_t>(i)].m_name == overrideName) {
            ApplyActiveOverride(i);
            return;
        }
    }
    Core::Log::Warning(LogID::UI(), "Couldn't find colour override set with name '{0}'", overrideName);
}

void MasterColourList::UnsetActiveOverride() { ApplyActiveOverride(-1); }

void MasterColourList::ApplyActiveOverride(int index) {
    // Stored first, so that a listener asking for a colour during the event already gets it from
    // the new set.
    m_activeOverrideIndex = index;
    if (auto styles = CustomStylesList::Instance()) styles->InvalidateColourCache();
    m_overrideSetChanged.Invoke();
}

void MasterColourList::InitDictionaryCache(bool forced) {
    // An empty palette index counts as not built, so an empty palette is indexed again on each
    // lookup, override sets included. Once the index has entries, added, moved or renamed colours
    // are found correctly only after a call with forced true.
    if (!forced && !m_masterColoursDictionaryCache.empty()) return;
    BuildKeyIndex(m_masterColoursDictionaryCache, m_masterColours, "the colour palette");
    for (auto& set : m_overrideColourSets)
        BuildKeyIndex(set.m_overrideColourDictionaryCache, set.m_overrideColours,
                      "the colour override set '" + set.m_name + "'");
}

}  // namespace Corvane::UI
