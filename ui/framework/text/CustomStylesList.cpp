/*
 * Turns a style key into a font style, scale and colour through two lazy caches: a key index over
 * m_customStyles and a resolved colour inside each style. GetStyle builds the index if needed,
 * then has the style resolve its colour through the HTML parser or, failing that, the master
 * palette.
 */
#include "ui/framework/text/CustomStylesList.h"

#include "core/ConfigManager.h"
#include "engine/runtime/ColorUtility.h"
#include "ui/framework/text/MasterColourList.h"

namespace Corvane::UI {

namespace {
constexpr Engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
}

std::shared_ptr<CustomStylesList> CustomStylesList::s_instance;
bool CustomStylesList::s_tryGetInstance = true;

std::shared_ptr<CustomStylesList> CustomStylesList::Instance() {
    // Whatever comes back is kept, null included, so the config manager is not asked again until
    // ResetInstance.
    if (s_tryGetInstance) {
        s_instance = Core::ConfigManager::Instance()->GetConfig<CustomStylesList>();
        s_tryGetInstance = false;
    }
    return s_instance;
}

void CustomStylesList::ResetInstance() {
    s_instance.reset();
    s_tryGetInstance = true;
}

Engine::Color CustomStylesList::CustomStyle::Colour() {
    if (m_colourCache) return *m_colourCache;
    Engine::Color parsed;
    // HTML parsing comes first, so a palette key that also parses as an HTML colour never reaches
    // the palette.
    if (Engine::ColorUtility::TryParseHtmlString(m_colour, parsed)) {
        m_colourCache = parsed;
        m_overrideAlpha = false;
    } else if (auto palette = MasterColourList::Instance()) {
        const auto entry = palette->GetColour(m_colour);
        m_colourCache = entry.Colour();
        m_overrideAlpha = entry.OverrideAlpha();
    } else {
        m_colourCache = kMagenta;
        m_overrideAlpha = false;
    }
    return *m_colourCache;
}

CustomStylesList::Style CustomStylesList::GetStyle(const std::string& key) {
    InitDictionaryCache(false);
    auto it = m_customStylesDictionaryCache.find(key);
    if (it == m_customStylesDictionaryCache.end()) return {Engine::FontStyle::Normal, 1.0f, kMagenta, false};
    // A reference, not a copy, so the colour resolved below stays cached in the list.
    CustomStyle& style = m_customStyles[it->second];
    const Engine::Color colour = style.Colour();  // before OverrideAlpha: resolving sets it
    return {style.m_fontStyle, style.m_fontScale, colour, style.OverrideAlpha()};
}

void CustomStylesList::InvalidateColourCache() {
    InitDictionaryCache(false);
    for (auto& style : m_customStyles) style.InvalidateColour();
}

void CustomStylesList::InitDictionaryCache(bool forced) {
    // The index holds positions in m_customStyles, so once it is filled, adding, removing or
    // reordering styles needs a forced call.
    if (!forced && !m_customStylesDictionaryCache.empty()) return;
    BuildKeyIndex(m_customStylesDictionaryCache, m_customStyles, "the custom styles");
}

}  // namespace Corvane::UI
