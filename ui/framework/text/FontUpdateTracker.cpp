/*
 * Keeps a map from font to the texts drawing with it, mirrored by each text's own m_trackedFont.
 * TrackText and UntrackText change both sides together, and the map's first and last entries add
 * and remove the font-rebuilt handler.
 */
#include "ui/framework/text/FontUpdateTracker.h"

#include <algorithm>

#include "base/Delegate.h"
#include "core/collections/ListUtils.h"
#include "engine/text/Font.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI {

std::unordered_map<Engine::Font*, std::vector<SmartText*>> FontUpdateTracker::m_Tracked;

namespace {
const Base::Delegate<void(Engine::Font*)>& RebuiltHandler() {
    static const Base::Delegate<void(Engine::Font*)> s_handler(&FontUpdateTracker::RebuildForFont);
    return s_handler;
}
}  // namespace

void FontUpdateTracker::TrackText(SmartText* text) {
    Engine::Font* font = text->activeFont().get();
    // Also covers an untracked text without a font, as both pointers are then null.
    if (text->m_trackedFont == font) return;
    if (text->m_trackedFont) UntrackText(text);
    if (!font) return;
    // Has to come before the insertion, since afterwards the map is no longer empty and the first
    // listing can't be recognised.
    if (m_Tracked.empty()) Engine::Font::textureRebuilt.Add(RebuiltHandler());
    m_Tracked[font].push_back(text);
    text->m_trackedFont = font;
}

void FontUpdateTracker::UntrackText(SmartText* text) {
    Engine::Font* font = text->m_trackedFont;
    if (!font) return;
    // RebuildForFont checks this field while walking its copy, so clearing it makes the walk skip
    // this text.
    text->m_trackedFont = nullptr;
    auto it = m_Tracked.find(font);
    if (it == m_Tracked.end()) return;
    auto& list = it->second;
    Core::ListUtils::FastErase(list, text);
    if (!list.empty()) return;
    // Empty lists are erased so that an empty map means no tracked texts, which adding and
    // removing the handler rely on.
    m_Tracked.erase(it);
    if (m_Tracked.empty()) Engine::Font::textureRebuilt.Remove(RebuiltHandler());
}

void FontUpdateTracker::RebuildForFont(Engine::Font* font) {
    auto it = m_Tracked.find(font);
    if (it == m_Tracked.end()) return;
    // A handler may untrack its text (or others): walk a copy, skipping
    // texts that left the list meanwhile.
    const std::vector<SmartText*> texts = it->second;
    for (SmartText* text : texts)
        if (text->m_trackedFont == font) text->FontTextureChanged();
}

bool FontUpdateTracker::IsTracked(const SmartText* text) { return text->m_trackedFont != nullptr; }

}  // namespace Corvane::UI
