/*
 * Keeps the pictures in a player's text in step with the device that player last used. LateUpdate
 * walks the players in index order; UpdatePlayerGlyphs looks up a player's layout name, compares
 * it with the remembered one, and on a change finds the matching set and swaps it in the group.
 * The remembered layout and the active set form a pair, so Reset clears both. Player 0 must have
 * an input source, or the walk stops for that frame.
 */
#include "ui/menus/glyphs/InputGlyphHandler.h"

#include <unicode/regex.h>

#include "core/Log.h"
#include "input/InputManager.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

InputGlyphHandler::DeviceGlyphSet::DeviceGlyphSet() = default;
InputGlyphHandler::DeviceGlyphSet::DeviceGlyphSet(std::string layoutName,
                                                  std::shared_ptr<Corvane::UI::InlineImageSet> imageSet)
    : LayoutName(std::move(layoutName)), ImageSet(std::move(imageSet)) {}
InputGlyphHandler::DeviceGlyphSet::DeviceGlyphSet(const DeviceGlyphSet& other)
    : LayoutName(other.LayoutName), ImageSet(other.ImageSet) {}
InputGlyphHandler::DeviceGlyphSet& InputGlyphHandler::DeviceGlyphSet::operator=(const DeviceGlyphSet& other) {
    if (this == &other) return *this;
    LayoutName = other.LayoutName;
    ImageSet = other.ImageSet;
    // The pattern belongs to the old expression, so it goes and the next Matches compiles the new
    // one. Self-assignment has returned above and keeps its pattern.
    m_layoutNameRegex.reset();
    m_compiled = false;
    return *this;
}
InputGlyphHandler::DeviceGlyphSet::~DeviceGlyphSet() = default;

bool InputGlyphHandler::DeviceGlyphSet::Matches(const std::string& layout) {
    if (!m_compiled) {
        // Set before the compile, so a broken expression is tried and logged once; after that the
        // null pattern answers false.
        m_compiled = true;
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        m_layoutNameRegex.reset(
            icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(LayoutName), 0, where, status));
        if (U_FAILURE(status)) {
            m_layoutNameRegex.reset();
            Corvane::Core::Log::Error(LogID::InputSystem(), "Glyph set layout expression does not compile: {0}",
                                      LayoutName);
        }
    }
    if (!m_layoutNameRegex) return false;
    UErrorCode status = U_ZERO_ERROR;
    // The ICU matcher refers to this string without copying it, so it needs a named variable that
    // outlives the matcher.
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(layout);
    std::unique_ptr<icu::RegexMatcher> matcher(m_layoutNameRegex->matcher(input, status));
    if (U_FAILURE(status)) return false;
    const bool found = matcher->find(status);
    return U_SUCCESS(status) && found;
}

void InputGlyphHandler::PlayerGlyphInfo::Reset() {
    if (m_activeImageSet && m_imageSetGroup) m_imageSetGroup->RemoveRealtimeInlineImageSet(m_activeImageSet);
    m_activeImageSet.reset();
    // With the layout forgotten, the next UpdatePlayerGlyphs looks the set up again even if the
    // device is the same.
    m_lastControllerLayoutName.clear();
}

void InputGlyphHandler::Initialise(Mirel::Common::IUpdateProvider& updateProvider) {
    updateProvider.SubscribeLateUpdate(Base::Action(this, &InputGlyphHandler::LateUpdate));
}

std::shared_ptr<Corvane::UI::InlineImageSet> InputGlyphHandler::FindGlyphSet(const std::string& layoutName) {
    // Order decides: with "Gamepad" listed before "DualShock", the layout "DualShock4GamepadHID"
    // gets the first one's set. A matching entry without an image set returns null, not the
    // fallback.
    for (DeviceGlyphSet& set : m_deviceGlyphSets)
        if (set.Matches(layoutName)) return set.ImageSet;
    return m_fallbackImageSet;
}

bool InputGlyphHandler::GetPlayerLayout(int playerIndex, std::string& layout) {
    const auto& recorded = Input::InputManager::LastActiveDeviceLayout;
    if (auto it = recorded.find(playerIndex); it != recorded.end()) {
        layout = it->second;
        return true;
    }
    const auto& variants = Input::InputManager::ActiveInputVariants;
    if (auto it = variants.find(playerIndex); it != variants.end() && it->second) {
        layout = it->second->PhysicalDeviceLayoutName();
        return true;
    }
    layout.clear();
    return false;
}

bool InputGlyphHandler::UpdatePlayerGlyphs(int playerIndex) {
    const auto& variants = Input::InputManager::ActiveInputVariants;
    if (auto it = variants.find(0); it == variants.end() || !it->second) return false;
    if (playerIndex < 0 || static_cast<size_t>(playerIndex) >= m_playerImageSet.size()) return false;
    std::string layout;
    // A player without a device of their own shows player one's pictures.
    if (!GetPlayerLayout(playerIndex, layout) && (playerIndex == 0 || !GetPlayerLayout(0, layout))) return false;
    PlayerGlyphInfo& info = m_playerImageSet[static_cast<size_t>(playerIndex)];
    // Keeps the regex search off frames where the device is unchanged. Edits to the glyph sets
    // therefore show after a layout change or a Reset.
    if (layout == info.m_lastControllerLayoutName) return true;
    info.m_lastControllerLayoutName = layout;
    if (info.m_activeImageSet) {
        if (info.m_imageSetGroup) info.m_imageSetGroup->RemoveRealtimeInlineImageSet(info.m_activeImageSet);
        info.m_activeImageSet.reset();
    }
    // The fallback set is authored into the groups; it is never added here.
    std::shared_ptr<Corvane::UI::InlineImageSet> set = FindGlyphSet(layout);
    // With the fallback, m_activeImageSet stays null, so the next change has nothing to remove.
    if (set && set != m_fallbackImageSet) {
        if (info.m_imageSetGroup) info.m_imageSetGroup->AddRealtimeInlineImageSet(set);
        info.m_activeImageSet = std::move(set);
    }
    return true;
}

void InputGlyphHandler::LateUpdate() {
    for (size_t p = 0; p < m_playerImageSet.size(); ++p)
        if (!UpdatePlayerGlyphs(static_cast<int>(p))) break;
}

}  // namespace Vitrel::UI
